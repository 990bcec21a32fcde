#pragma once

#include <host/customnavigatorform.h>

namespace seo {

// The search panel beside the document list.
class TSEONavigatorForm : public host::TCustomNavigatorForm {
    Q_OBJECT

public:
    explicit TSEONavigatorForm(QWidget *parent = nullptr);

    // The keys are built once, on the first show on a connected data module.
    bool SearchKeysBuilt() const { return m_searchKeysBuilt; }
    void MarkSearchKeysBuilt() { m_searchKeysBuilt = true; }

private:
    bool m_searchKeysBuilt = false;
};

} // namespace seo
