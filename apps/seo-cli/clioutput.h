#pragma once

#include <QString>

// What the commands write: UTF-8 lines, with the module's "\r\n" line breaks as "\n".

// A line on standard output.
void PrintLine(const QString &text);
// A line on standard error: a failure's text, as the module raised it.
void PrintError(const QString &text);
