#include "addressrule.h"

namespace seo {

namespace {

// Blanks and control characters: what the server's [[:space:][:cntrl:]] matches.
bool IsTrimmed(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7f;
}

QString Trimmed(const QString &part)
{
    qsizetype begin = 0;
    qsizetype end = part.size();
    while (begin < end && IsTrimmed(part[begin]))
        ++begin;
    while (end > begin && IsTrimmed(part[end - 1]))
        --end;
    return part.mid(begin, end - begin);
}

} // namespace

QString ComposeAddress(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        QString trimmed = Trimmed(part);
        if (!trimmed.isEmpty())
            kept << std::move(trimmed);
    }
    return kept.join(QStringLiteral(", "));
}

QString ComposedAddressSql(const QString &alias)
{
    // CONCAT_WS leaves out the nulls that NULLIF makes of empty parts.
    const QString part = QStringLiteral(
        "NULLIF(REGEXP_REPLACE(%1.%2, '^[[:space:][:cntrl:]]+|[[:space:][:cntrl:]]+$', ''), '')");
    return QStringLiteral("CONCAT_WS(', ', %1, %2, %3)")
        .arg(part.arg(alias, QStringLiteral("address")), part.arg(alias, QStringLiteral("city")),
             part.arg(alias, QStringLiteral("zip")));
}

} // namespace seo
