/*
 * Drives the module's document list. The first load connects the data module through the host's
 * security service and loads its options. Each show hands the form's grid to the console and opens
 * the document query on a connected module, and each hide takes the grid back from the console.
 */
#include "seoviewer.h"

#include <seo/module/moduleobjects.h>
#include "seosnapin.h"

#include <seo/store/seodm.h>
#include <seo/ui/seoviewerform.h>
#include <seo/ui/waitcursor.h>

#include <host/hosttexts.h>
#include <host/iconsole.h>
#include <host/isecurityservice.h>
#include <host/iuserinteraction.h>

#include <QTableView>

namespace seo {

TSEOViewer::TSEOViewer(std::shared_ptr<host::IConsole> console)
    : TCustomViewer(std::move(console))
{
    m_viewerType = TSEOSnapin::SnapinType;
}

TSEOViewerForm *TSEOViewer::Form() const
{
    return qobject_cast<TSEOViewerForm *>(m_frame.data());
}

void TSEOViewer::InternalCreateFrame()
{
    auto *form = new TSEOViewerForm(nullptr);
    m_frame = form;
    // The viewer exposes the form's action list as its own.
    m_actionList = form->ActionList();
}

void TSEOViewer::Load(host::ISnapin *)
{
    TSEODM *dm = SEODM();
    // Once the module is connected, later loads do nothing, including the one the snap-in's
    // options frame makes.
    if (dm->IsConnected())
        return;
    auto *security = Console()->Find<host::ISecurityService>();
    if (!security) {
        UserInteraction().Message(host::IUserInteraction::Kind::Error,
                                  host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME),
                                  host::IUserInteraction::Ok);
        return;
    }
    // An existing connection is kept, and only a data module without one takes the security
    // service's connection.
    if (!dm->HasConnection())
        dm->SetZConnection(security->Connection());
    security->Prepare();
    dm->LoadOptions();
}

void TSEOViewer::Show()
{
    TCustomViewer::Show();
    Console()->SetGrid(Form()->DBG());
    // The query is opened once, under a wait cursor, and only on a connected module; an
    // unconnected show leaves the list closed.
    if (SEODM()->IsConnected() && !SEODM()->SeoDocumentZQ->IsOpen()) {
        const WaitCursor hourglass;
        SEODM()->SeoDocumentZQ->Open();
    }
}

void TSEOViewer::Hide()
{
    TCustomViewer::Hide();
    Console()->SetGrid(nullptr);
}

} // namespace seo
