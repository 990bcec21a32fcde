// seo-cli: headless commands over the module's code, one subcommand per task.
#include "clicommand.h"
#include "clioutput.h"
#include "downloadcommand.h"
#include "downloadmissingcommand.h"
#include "fetchchangescommand.h"
#include "importcommand.h"
#include "linkcommand.h"
#include "listcommand.h"
#include "parsexmlcommand.h"
#include "requestcommand.h"
#include "showcommand.h"
#include "statuscommand.h"
#include "unlinkcommand.h"

#include <host/coreapplication.h>

#include <QByteArrayView>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The subcommands in the order the usage text lists them; main runs the first whose name equals
// the first argument.
QList<TCliCommand> Commands()
{
    return {ParseXmlCommand(), FetchChangesCommand(), ListCommand(), ShowCommand(),
            StatusCommand(), LinkCommand(), UnlinkCommand(), RequestCommand(),
            DownloadCommand(), DownloadMissingCommand(), ImportCommand()};
}

// The exit status text written here describes the same cases as the TCliExit values.
void PrintUsage(std::FILE *to, const QList<TCliCommand> &commands)
{
    std::fprintf(to, "usage: seo-cli COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const TCliCommand &command : commands)
        std::fprintf(to, "  %s %s\n      %s\n", qPrintable(command.Name),
                     qPrintable(command.Arguments), qPrintable(command.Summary));
    std::fprintf(to, "\nexit status:\n"
                     "  0  done; fetch-changes: every change of the days was stored\n"
                     "  1  failed; fetch-changes: something was not stored (the service failed\n"
                     "     or answered unreadably, or the database refused a change): the red\n"
                     "     lines of the log say what, and fetching the same days again is safe;\n"
                     "     download-missing: a document's XML could not be downloaded, read or\n"
                     "     stored (its GREŠKA line says why);\n"
                     "     show, status, link, unlink, request, download, import: the document\n"
                     "     is not on the list,\n"
                     "     or the service, the checks or the database refused: standard error\n"
                     "     says why; request: also when the service took the request (its\n"
                     "     identifier is on standard output) but the user could not be stamped\n"
                     "     on the document\n"
                     "  2  wrong arguments\n"
                     "  3  could not start: the database cannot be reached or lacks the\n"
                     "     module's tables, or the user given with --user does not exist\n");
}

// A missing or unknown command prints the full usage on standard error and exits with ExitUsage.
int Usage(const QList<TCliCommand> &commands)
{
    PrintUsage(stderr, commands);
    return ExitUsage;
}

// Arguments are read as UTF-8, and bytes that are not would be replaced on the way: a comment
// sent to the service, say, would not be the one written. Empty when every argument is UTF-8.
QString NotUtf8(int argc, char **argv)
{
    // Index 0 is the program name, so only the user's arguments are checked.
    for (int i = 1; i < argc; ++i) {
        if (!QByteArrayView(argv[i]).isValidUtf8())
            return QStringLiteral("Argument „%1“ nije ispravan UTF-8 tekst, pa se ne koristi; "
                                  "navedite ga u kodnoj strani UTF-8.")
                .arg(QString::fromUtf8(argv[i]));
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    host::CoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("seo"));
    QCoreApplication::setApplicationName(QStringLiteral("seo-cli"));
    // Dropping the program name leaves the command name first and its arguments after it.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QList<TCliCommand> commands = Commands();
    // The check reads the raw argv bytes, because QCoreApplication::arguments has already decoded
    // them and replaced any invalid bytes.
    if (const QString wrong = NotUtf8(argc, argv); !wrong.isEmpty()) {
        PrintError(wrong);
        return ExitUsage;
    }
    if (arguments.isEmpty())
        return Usage(commands);
    // Help is recognised only as the first argument; "seo-cli list --help" goes to the list
    // command's own parser instead.
    if (arguments.first() == u"--help" || arguments.first() == u"-h") {
        PrintUsage(stdout, commands);
        return ExitComplete;
    }
    for (const TCliCommand &command : commands) {
        if (command.Name != arguments.first())
            continue;
        // The command receives only its own arguments, without its name.
        const int status = command.Run(arguments.mid(1));
        // After a usage failure the command's own usage line is added below any message the
        // command printed.
        if (status == ExitUsage)
            std::fprintf(stderr, "usage: seo-cli %s %s\n", qPrintable(command.Name),
                         qPrintable(command.Arguments));
        return status;
    }
    return Usage(commands);
}
