// seo-cli: headless commands over the module's code, one subcommand per task.
#include "clicommand.h"
#include "fetchchangescommand.h"
#include "listcommand.h"
#include "parsexmlcommand.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QList<TCliCommand> Commands()
{
    return {ParseXmlCommand(), FetchChangesCommand(), ListCommand()};
}

int Usage(const QList<TCliCommand> &commands)
{
    std::fprintf(stderr, "usage: seo-cli COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const TCliCommand &command : commands)
        std::fprintf(stderr, "  %s %s\n      %s\n", qPrintable(command.Name),
                     qPrintable(command.Arguments), qPrintable(command.Summary));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("seo"));
    QCoreApplication::setApplicationName(QStringLiteral("seo-cli"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QList<TCliCommand> commands = Commands();
    if (arguments.isEmpty())
        return Usage(commands);
    for (const TCliCommand &command : commands) {
        if (command.Name != arguments.first())
            continue;
        const int status = command.Run(arguments.mid(1));
        if (status == 2)
            std::fprintf(stderr, "usage: seo-cli %s %s\n", qPrintable(command.Name),
                         qPrintable(command.Arguments));
        return status;
    }
    return Usage(commands);
}
