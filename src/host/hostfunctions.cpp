/*
 * Gathers host helpers: code-to-caption lookups for document and product types over two fixed
 * tables, a WHERE appender for SQL, UTC-to-local time conversion, a check that a folder exists and
 * can be written, dialogs handed to the user interaction, and conversion between file paths and
 * file URIs.
 */
#include "hostfunctions.h"

#include "error.h"
#include "hosttexts.h"
#include "iuserinteraction.h"

#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include <utility>

namespace host {

namespace {

using CodeCaption = std::pair<const char *, QString>;

// Both tables are built once, on first use, and searched in their listed order.
const QList<CodeCaption> &DocTypes()
{
    static const QList<CodeCaption> types{
        {"W", res::DOC_DESPATCH_ADVICE_CAPTION},
        {"J", res::DOC_RECEIPT_ADVICE_CAPTION},
        {"R", res::DOC_INVOICE_CAPTION},
        {"Z", res::DOC_CREDIT_NOTE_CAPTION},
        {"A", res::DOC_ADVANCE_INVOICE_CAPTION},
        {"C", res::DOC_CHARGE_CAPTION},
    };
    return types;
}

const QList<CodeCaption> &ProdTypes()
{
    static const QList<CodeCaption> types{
        {"R", QStringLiteral("Roba")},
        {"U", QStringLiteral("Usluga")},
        {"M", QStringLiteral("Materijal")},
        {"P", QStringLiteral("Proizvod")},
        {"L", QStringLiteral("Poluproizvod")},
        {"O", QStringLiteral("Osnovno sredstvo")},
        {"I", QStringLiteral("Sitan inventar")},
        {"T", QStringLiteral("Trgovačka roba")},
    };
    return types;
}

// A linear search in which the first match wins, and a caption with no entry gives an empty code;
// CaptionOf works the same way in the other direction.
QString CodeOf(const QList<CodeCaption> &table, const QString &caption)
{
    for (const auto &[code, text] : table) {
        if (text == caption)
            return QString::fromLatin1(code);
    }
    return {};
}

QString CaptionOf(const QList<CodeCaption> &table, const QString &code)
{
    for (const auto &[key, text] : table) {
        if (code == QLatin1String(key))
            return text;
    }
    return {};
}

} // namespace

QString ChangeSQLCondition(const QString &select, const QString &condition)
{
    // A blank condition leaves select as is; otherwise WHERE is appended, so select must hold no
    // WHERE of its own: "SELECT * FROM t" with "a = 1" gives "SELECT * FROM t WHERE a = 1".
    if (condition.trimmed().isEmpty())
        return select;
    const QString separator = select.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    return select + separator + QStringLiteral("WHERE ") + condition;
}

QString GetDocName(const QString &caption) { return CodeOf(DocTypes(), caption); }
QString GetDocDescription(const QString &typeCode) { return CaptionOf(DocTypes(), typeCode); }
QString GetProdTypeName(const QString &caption) { return CodeOf(ProdTypes(), caption); }
QString GetProdTypeCaption(const QString &code) { return CaptionOf(ProdTypes(), code); }

QStringList ProdTypeCaptions()
{
    QStringList captions;
    for (const auto &entry : ProdTypes())
        captions << entry.second;
    return captions;
}

QDateTime UTCToLocalDateTime(const QDateTime &utc)
{
    if (!utc.isValid())
        return utc;
    QDateTime value = utc;
    // The value is taken as UTC whatever spec it carries, then converted; an invalid value comes
    // back unchanged.
    value.setTimeSpec(Qt::UTC);
    return value.toLocalTime();
}

void ForceWritableFolder(const QString &folder)
{
    // Backslashes become slashes and surrounding blanks are dropped before the path is used; the
    // error texts show the trimmed folder as given.
    const QString path = QDir::fromNativeSeparators(folder.trimmed());
    if (path.isEmpty())
        throw Error(res::FOLDER_NOT_GIVEN);
    if (!QDir().mkpath(path))
        throw Error(res::FOLDER_CANNOT_BE_MADE.arg(folder.trimmed()));
    // Permission bits do not tell everything (read-only mounts, access lists): a file is
    // written there and removed again.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".seo-XXXXXX")));
    // The probe file is removed again when probe goes out of scope.
    if (!probe.open())
        throw Error(res::FOLDER_NOT_WRITABLE.arg(folder.trimmed()));
}

QString BrowseDialog(IUserInteraction &ui, const QString &title, const QString &startFolder)
{
    return ui.BrowseFolder(title, startFolder);
}

bool GetDate(IUserInteraction &ui, QDateTime &value)
{
    return ui.PickDate(value);
}

QString FilePathToUri(const QString &path)
{
    // Blanks and other characters a URI may not hold are percent-encoded.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString UriToFilePath(const QString &uri)
{
    const QUrl url(uri);
    // Anything that is not a file URL, a plain path included, is returned as it came.
    return url.isLocalFile() ? url.toLocalFile() : uri;
}

} // namespace host
