#pragma once

#include <host/customsnapin.h>
#include <host/ioptionspage.h>

namespace seo {

class TSEOViewer;
class TSEONavigator;

// The module in the host: its name, picture and document list, its viewer and navigator, and
// its page in the host's options dialog.
class TSEOSnapin : public host::TCustomSnapin, public host::IOptionsPage {
public:
    static constexpr int SnapinType = 2077;

    explicit TSEOSnapin(std::shared_ptr<host::IConsole> console);
    ~TSEOSnapin() override;

    host::IViewer *Viewer() const override;
    host::INavigable *Navigator() const override;

    QWidget *CreateFrame() override;
    void DestroyFrame() override;
    bool CheckValues() override;
    void Update() override;
    QString GetTabCaption() const override;

private:
    std::unique_ptr<TSEOViewer> m_viewer;
    std::unique_ptr<TSEONavigator> m_navigator;
};

} // namespace seo
