/*
 * Builds the module's snap-in from the data module's document query, its image, texts, viewer and
 * navigator, and serves the host's options page through an options tab frame that is made and
 * freed on request.
 */
#include "seosnapin.h"

#include <seo/module/moduleobjects.h>
#include "seonavigator.h"
#include "seoviewer.h"

#include <seo/domain/resourcestrings.h>
#include <seo/store/seodm.h>
#include <seo/ui/seoimages.h>
#include <seo/ui/seooptionstabframe.h>

namespace seo {

TSEOSnapin::TSEOSnapin(std::shared_ptr<host::IConsole> console)
    : TCustomSnapin(console)
{
    // The listed documents come from the data module's seodocument query, which the viewer opens
    // when it is shown.
    m_dataSet = SEODM()->SeoDocumentZQ;
    m_image = images::ModuleImage();
    m_name = res::SEO_MOD_NAME;
    m_description = res::SEO_MOD_DESC;
    m_snapinType = SnapinType;
    m_viewer = std::make_unique<TSEOViewer>(console);
    m_navigator = std::make_unique<TSEONavigator>(console);
}

TSEOSnapin::~TSEOSnapin()
{
    // The viewer is released before the navigator, and both go before the base class is destroyed.
    m_viewer.reset();
    m_navigator.reset();
}

host::IViewer *TSEOSnapin::Viewer() const
{
    return m_viewer.get();
}

host::INavigable *TSEOSnapin::Navigator() const
{
    return m_navigator.get();
}

QWidget *TSEOSnapin::CreateFrame()
{
    auto *frame = new TSEOOptionsTabFrame(nullptr);
    // OptionTab keeps the frame until DestroyFrame deletes it and clears the pointer.
    OptionTab() = frame;
    // The frame reads the options of a connected data module, which the viewer's load makes.
    m_viewer->Load(nullptr);
    frame->OptionsToControls();
    return frame;
}

void TSEOSnapin::DestroyFrame()
{
    delete OptionTab();
    OptionTab() = nullptr;
}

bool TSEOSnapin::CheckValues()
{
    // With no frame open there is nothing to check, so the values pass.
    return !OptionTab() || OptionTab()->CheckFolders();
}

void TSEOSnapin::Update()
{
    if (OptionTab())
        OptionTab()->ControlsToOptions();
}

QString TSEOSnapin::GetTabCaption() const
{
    return res::SEO_MOD_NAME;
}

} // namespace seo
