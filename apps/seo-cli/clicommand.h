#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The exit statuses of every command, as `seo-cli --help` and the README list them.
enum TCliExit : int {
    // Done; for fetch-changes: every change of the days was stored.
    ExitComplete = 0,
    // Failed; for fetch-changes: something was not stored (a failed or unreadable answer of
    // the service, a change the database refused); the log lines say what. For
    // download-missing: a document's XML could not be downloaded, read or stored. For a command on
    // one document: the document is not on the list, or the service, the checks or the
    // database refused; standard error says why. For request also: the service took the
    // request (its identifier is on standard output), but the user was not stamped on the
    // document.
    ExitIncomplete = 1,
    ExitUsage = 2,
    // Could not start: the database cannot be reached, the module's tables are missing, or the
    // user to log in does not exist.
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
