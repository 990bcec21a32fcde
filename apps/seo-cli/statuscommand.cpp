/*
 * Implements the status command. On the document the list stands on, it asks the service for the
 * current state and prints every line it gets back. Nothing is written to the database, so no user
 * is required.
 */
#include "statuscommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/actions/documentstate.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/iedispatchnote.h>

namespace {

void Status(const ModuleSession &session, const QList<qint64> &)
{
    const seo::SqlDataSet &list = *seo::SEODM()->SeoDocumentZQ;
    const auto service = seo::MakeService(session.ServiceSettings());
    // The direction is passed as the field's raw value, while type and seoid go as text. ApiKey
    // raises host::Error when the only stored key belongs to another service, and RunOnDocument
    // reports that as ExitIncomplete.
    const QStringList lines = seo::DocumentStateLines(
        *service, session.ApiKey(), list.Value(QStringLiteral("seodirection")),
        list.Value(QStringLiteral("type")).toString(),
        list.Value(QStringLiteral("seoid")).toString());
    for (const QString &line : lines)
        PrintLine(line);
}

int Run(const QStringList &arguments)
{
    return RunOnDocument(QStringLiteral("status"), arguments, 1, &Status);
}

} // namespace

TCliCommand StatusCommand()
{
    return {QStringLiteral("status"), QStringLiteral("ID [database and service options]"),
            QStringLiteral("asks the service for the SEO document's current state"), &Run};
}
