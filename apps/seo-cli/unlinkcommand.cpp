/*
 * Implements unlink, which removes the link between the SEO document the list stands on and its
 * host document. It is allowed only when the detail form's clear action would be enabled. The
 * change is posted and a confirmation naming both numbers is printed.
 */
#include "unlinkcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/domain/actionstate.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/currentrowsnapshot.h>

#include <host/error.h>

namespace {

void Unlink(const ModuleSession &session, const QList<qint64> &)
{
    // Checked first, so that without a user nothing is evaluated or changed.
    session.RequireUser();
    seo::TSEODM &dm = *seo::SEODM();
    seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    const seo::TActionState state =
        seo::ActionAvailability(seo::TActionId::ClearDocumentAction, seo::CurrentRowSnapshot(list));
    // A disabled action ends the command with the rule's own reason.
    if (!state.Enabled)
        throw host::Error(state.Reason);
    // A linked row shows the host document's number.
    const QString hostNumber = list.Value(QStringLiteral("DocumentNumber")).toString();
    dm.UnlinkDocument();
    // Writes the edited row of the list.
    list.Post();
    PrintLine(QStringLiteral("Veza SEO dokumenta %1 sa dokumentom %2 je raskinuta.")
                  .arg(list.Value(QStringLiteral("number")).toString(), hostNumber));
}

int Run(const QStringList &arguments)
{
    return RunOnDocument(QStringLiteral("unlink"), arguments, 1, &Unlink);
}

} // namespace

TCliCommand UnlinkCommand()
{
    return {QStringLiteral("unlink"), QStringLiteral("ID --user USERID [database options]"),
            QStringLiteral("removes the SEO document's link to its host document"), &Run};
}
