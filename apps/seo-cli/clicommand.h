#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The exit statuses of every command, as `seo-cli --help` and the README list them.
enum TCliExit : int {
    // Done; for fetch-changes: every change of the days was stored.
    ExitComplete = 0,
    // Failed; for fetch-changes: something was not stored (a failed or unreadable answer of
    // the service, a change the database refused); the log lines say what.
    ExitIncomplete = 1,
    ExitUsage = 2,
    // Could not start: the database cannot be reached or the module's tables are missing.
    ExitNoStart = 3,
};

// One subcommand of seo-cli: its name, its arguments for the usage text, and what it does.
// Run gets the arguments after the name and returns a TCliExit.
struct TCliCommand {
    QString Name;
    QString Arguments;
    QString Summary;
    std::function<int(const QStringList &arguments)> Run;
};
