/*
 * Turns any text into one printable line: Escaped rewrites each control character as a visible
 * escape, and the Print helpers send the result to standard output, or to standard error for
 * messages, encoded as UTF-8 with a newline added. PrintError splits on line breaks first, so a
 * message of several lines stays readable while every other control character is shown as an
 * escape.
 */
#include "clioutput.h"

#include <QRegularExpression>

#include <cstdio>

namespace {

void Print(std::FILE *to, const QString &line)
{
    std::fprintf(to, "%s\n", line.toUtf8().constData());
}

} // namespace

QString Escaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            escaped += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            // Any other control character becomes two hex digits, so ESC (U+001B) prints as
            // "\x1b"; a C1 character up to U+009F still fits in two digits.
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            break;
        }
    }
    return escaped;
}

void PrintLine(const QString &text)
{
    Print(stdout, Escaped(text));
}

void PrintCells(const QStringList &cells)
{
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << Escaped(cell);
    Print(stdout, escaped.join(QLatin1Char('\t')));
}

void PrintError(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    // Splitting before escaping keeps "\r\n" and "\n" as real line breaks, while a lone "\r"
    // elsewhere in the text is still escaped.
    for (const QString &line : text.split(lineBreak))
        Print(stderr, Escaped(line));
}
