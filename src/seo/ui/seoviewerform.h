#pragma once

#include <host/customviewerform.h>

namespace seo {

class DataSetModel;

// The document list: every SEO document with direction, type, number, addresses, partner,
// dates and status.
class TSEOViewerForm : public host::TCustomViewerForm {
    Q_OBJECT

public:
    explicit TSEOViewerForm(QWidget *parent = nullptr);

private:
    DataSetModel *m_model;
};

} // namespace seo
