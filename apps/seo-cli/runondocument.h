#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ModuleSession;
class QCommandLineParser;

// What a command does to one SEO document once the session has started and the document list
// stands on the document. ids are the command's arguments, the document's seodocumentid first.
// Raises host::Error to fail.
using DocumentWork = std::function<void(const ModuleSession &session, const QList<qint64> &ids)>;

// Reads a command's own options once the arguments are parsed, before the session starts.
// Returns a text naming wrong arguments (the command then ends with ExitUsage), else an empty
// one.
using OptionReader = std::function<QString(const QCommandLineParser &parser)>;

// Runs the command name on its arguments: idCount ids (whole numbers above 0), the session's
// options and the command's own options, which readOptions reads. Opens the document list as
// the module does and goes to the row of the first id, then runs work. Returns a TCliExit:
// wrong arguments ExitUsage, a session that does not start ExitNoStart, a document not on the
// list or a failure of work ExitIncomplete, with the text on standard error.
int RunOnDocument(const QString &name, const QStringList &arguments, int idCount,
                  const DocumentWork &work, const QList<QCommandLineOption> &options = {},
                  const OptionReader &readOptions = {});
