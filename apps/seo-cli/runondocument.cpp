/*
 * Drives every command that acts on one SEO document. It parses the arguments, checks the ids and
 * the command's own options, and starts the module session. It then puts the document list on the
 * first id and runs the command's work. Each stage that fails maps to its own exit code.
 */
#include "runondocument.h"

#include "clicommand.h"
#include "clioutput.h"
#include "modulesession.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>

#include <QCommandLineParser>

#include <memory>

int RunOnDocument(const QString &name, const QStringList &arguments, int idCount,
                  const DocumentWork &work, const QList<QCommandLineOption> &options,
                  const OptionReader &readOptions)
{
    QCommandLineParser parser;
    parser.addOptions(options);
    ModuleSession::AddOptions(parser);
    // The number of positionals must match exactly, so a missing or extra id is a usage error.
    if (!ModuleSession::Parse(parser, name, arguments)
        || parser.positionalArguments().size() != idCount)
        return ExitUsage;
    QList<qint64> ids;
    for (const QString &text : parser.positionalArguments()) {
        bool isNumber = false;
        const qint64 id = text.toLongLong(&isNumber);
        // "0", "-5", "12a" and a number too large for qint64 are all refused.
        if (!isNumber || id <= 0) {
            PrintError(QStringLiteral("%1 is not an id: a whole number above 0 is expected")
                           .arg(text));
            return ExitUsage;
        }
        ids << id;
    }
    // Read only after the ids pass and before the session starts, so wrong options never open a
    // database connection.
    if (readOptions) {
        const QString wrong = readOptions(parser);
        if (!wrong.isEmpty()) {
            PrintError(wrong);
            return ExitUsage;
        }
    }
    const std::unique_ptr<ModuleSession> session = ModuleSession::Start(parser);
    if (!session)
        return ExitNoStart;
    try {
        seo::SqlDataSet &list = *seo::SEODM()->SeoDocumentZQ;
        list.Open();
        // Only the first id positions the list; the other ids reach work as given.
        if (!list.Locate(QStringLiteral("seodocumentid"), ids.first()))
            throw host::Error(
                QStringLiteral("Na listi SEO dokumenata nema dokumenta %1.").arg(ids.first()));
        work(*session, ids);
        return ExitComplete;
    } catch (const host::Error &error) {
        PrintError(error.Text());
        return ExitIncomplete;
    }
}
