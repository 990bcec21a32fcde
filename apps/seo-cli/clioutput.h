#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What the commands write: UTF-8 lines. Values come from the service, from documents and from
// the database, and may hold control characters: an escape sequence would drive the terminal,
// a line break or a tab would split a line or a column of the output. Every control character
// of a value printed is therefore written as a visible escape, by one rule (Escaped).

// The text with each control character (C0, DEL, C1) written as "\n", "\r", "\t" or "\xHH";
// everything else, the backslash included, as it is.
QString Escaped(QStringView text);

// A line on standard output, every control character in it escaped.
void PrintLine(const QString &text);
// One line of values on standard output, separated by tabs, each value escaped (a tab in a
// value too).
void PrintCells(const QStringList &cells);
// A message on standard error, a failure's text as the module raised it: its line breaks (the
// module's "\r\n", or "\n") start new lines, every other control character is escaped.
void PrintError(const QString &text);
