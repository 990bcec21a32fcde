/*
 * Decides what the module may open: a file by a fixed list of document extensions, a link by its
 * scheme and host.
 */
#include "openpolicy.h"

#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace seo {

bool IsDocumentFile(const QString &path)
{
    static const QSet<QString> documents{
        QStringLiteral("pdf"),  QStringLiteral("png"),  QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("gif"),  QStringLiteral("bmp"),
        QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp"),
        QStringLiteral("xml"),  QStringLiteral("txt"),  QStringLiteral("csv"),
        QStringLiteral("rtf"),  QStringLiteral("doc"),  QStringLiteral("docx"),
        QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("ppt"),
        QStringLiteral("pptx"), QStringLiteral("odt"),  QStringLiteral("ods"),
        QStringLiteral("odp"),
    };
    // suffix takes the text after the last dot, so "report.pdf.exe" gives "exe" and is not a
    // document. Because of toLower, "PDF" matches as well.
    return documents.contains(QFileInfo(path).suffix().toLower());
}

bool IsWebLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A link with an allowed scheme but no host, such as "http:foo", is still refused.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace seo
