#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One subcommand of seo-cli: its name, its arguments for the usage text, and what it does.
// Run gets the arguments after the name and returns the exit status (0 done, 1 failed,
// 2 wrong arguments).
struct TCliCommand {
    QString Name;
    QString Arguments;
    QString Summary;
    std::function<int(const QStringList &arguments)> Run;
};
