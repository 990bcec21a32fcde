#pragma once

#include <host/customviewer.h>

namespace seo {

class TSEOViewerForm;

// The module's main view: the document list. Its first load connects the data module to the
// host's database.
class TSEOViewer : public host::TCustomViewer {
public:
    explicit TSEOViewer(std::shared_ptr<host::IConsole> console);

    void Load(host::ISnapin *snapin) override;
    void Show() override;
    void Hide() override;

    TSEOViewerForm *Form() const;

protected:
    void InternalCreateFrame() override;
};

} // namespace seo
