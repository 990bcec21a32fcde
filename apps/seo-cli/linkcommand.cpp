/*
 * Implements link. RunOnDocument is given two ids and calls Link. Link requires a user and checks
 * the getDocumentAction state of the current row. It then looks up the host document, applies the
 * data module's link refusal, links the document, posts the row and prints both numbers.
 */
#include "linkcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/domain/actionstate.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/currentrowsnapshot.h>

#include <host/documentservice.h>
#include <host/error.h>

namespace {

void Link(const ModuleSession &session, const QList<qint64> &ids)
{
    session.RequireUser();
    seo::TSEODM &dm = *seo::SEODM();
    seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    // The form offers the pick only for a document without a link.
    const seo::TActionState state =
        seo::ActionAvailability(seo::TActionId::getDocumentAction, seo::CurrentRowSnapshot(list));
    if (!state.Enabled)
        throw host::Error(state.Reason);
    // The second positional id is HOSTDOC; the first one selects the SEO document.
    const qint64 hostId = ids.at(1);
    host::TDocumentDesc picked;
    if (!host::DocumentService(list.Connection(), nullptr).FindDocument(hostId, picked))
        throw host::Error(QStringLiteral("Dokument %1 ne postoji.").arg(hostId));
    const QString refusal = dm.LinkRefusal(picked);
    if (!refusal.isEmpty())
        throw host::Error(refusal);
    dm.LinkDocument(picked);
    // The row is posted right after linking, so the change is written before the confirmation is
    // printed.
    list.Post();
    PrintLine(QStringLiteral("SEO dokument %1 je povezan sa dokumentom %2.")
                  .arg(list.Value(QStringLiteral("number")).toString(), picked.Number));
}

int Run(const QStringList &arguments)
{
    return RunOnDocument(QStringLiteral("link"), arguments, 2, &Link);
}

} // namespace

TCliCommand LinkCommand()
{
    return {QStringLiteral("link"),
            QStringLiteral("ID HOSTDOC --user USERID [database options]"),
            QStringLiteral("links the SEO document to the host document of id HOSTDOC"), &Run};
}
