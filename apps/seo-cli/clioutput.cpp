#include "clioutput.h"

#include <cstdio>

namespace {

void Print(std::FILE *to, QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    std::fprintf(to, "%s\n", text.toUtf8().constData());
}

} // namespace

void PrintLine(const QString &text)
{
    Print(stdout, text);
}

void PrintError(const QString &text)
{
    Print(stderr, text);
}
