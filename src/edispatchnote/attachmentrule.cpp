#include "edispatchnote/attachmentrule.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace edn {

namespace {

// "300,0 MB (314.572.800 bajtova)": megabytes of 1024 × 1024 bytes, as the rest of the
// library counts them, and the bytes, so that a file just over the limit does not read as
// equal to it.
QString SizeText(qint64 bytes)
{
    const QLocale serbian(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    const bool whole = bytes % (1024 * 1024) == 0;
    return QStringLiteral("%1 MB (%2 bajtova)")
        .arg(serbian.toString(megabytes, 'f', whole ? 0 : 1), serbian.toString(bytes));
}

} // namespace

QString TAttachmentRule::Refusal(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Datoteka %1 ne postoji.").arg(shown);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Datoteka %1 ne može da se pročita.").arg(shown);
    // The name travels in the document, where a control character cannot stand.
    const QString name = info.fileName();
    if (std::any_of(name.cbegin(), name.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("Naziv datoteke %1 sadrži kontrolne znakove, koje zahtev ne može "
                              "da prenese; preimenujte datoteku i izaberite je ponovo.")
            .arg(shown);
    if (info.size() > kMaxBytes)
        return QStringLiteral("Datoteka %1 ima %2, a servis prima priloge od najviše %3; "
                              "smanjite je (na primer, skenirajte je u manjoj rezoluciji).")
            .arg(shown, SizeText(info.size()), SizeText(kMaxBytes));
    return {};
}

} // namespace edn
