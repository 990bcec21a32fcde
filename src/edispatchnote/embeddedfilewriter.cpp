#include "edispatchnote/embeddedfilewriter.h"

#include "edispatchnote/failure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace edn {

namespace {

constexpr qsizetype kMaxNameLength = 120;
// File systems count a name's bytes (255 at most); a name in a non-Latin script takes two or
// three bytes a letter, and a clash adds " (N)".
constexpr qsizetype kMaxNameBytes = 200;

QString ExtensionForMime(const QString &mimeCode)
{
    static const QList<std::pair<QString, QString>> extensions = {
        {QStringLiteral("application/pdf"), QStringLiteral(".pdf")},
        {QStringLiteral("image/png"), QStringLiteral(".png")},
        {QStringLiteral("image/jpeg"), QStringLiteral(".jpg")},
        {QStringLiteral("text/plain"), QStringLiteral(".txt")},
        {QStringLiteral("text/csv"), QStringLiteral(".csv")},
        {QStringLiteral("text/xml"), QStringLiteral(".xml")},
        {QStringLiteral("application/xml"), QStringLiteral(".xml")},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
         QStringLiteral(".xlsx")},
        {QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"),
         QStringLiteral(".ods")},
    };
    const QString key = mimeCode.trimmed().toLower();
    for (const auto &[mime, extension] : extensions) {
        if (mime == key)
            return extension;
    }
    return {};
}

bool IsDeviceName(const QString &name)
{
    // Windows reserves COM and LPT with a superscript 1, 2 or 3 as well as with a digit.
    static const QRegularExpression devices(
        QStringLiteral(R"(^(CON|PRN|AUX|NUL|(COM|LPT)[0-9\x{b9}\x{b2}\x{b3}])$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return devices.match(base).hasMatch();
}

QByteArray Digest(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

bool SameContent(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() != content.size()
        || !file.open(QIODevice::ReadOnly))
        return false;
    return Digest(file.readAll()) == Digest(content);
}

} // namespace

TEmbeddedFileWriter::TEmbeddedFileWriter(const QString &folder)
    : m_folder(folder)
{}

QString TEmbeddedFileWriter::SafeFileName(const QString &fromDocument, const QString &mimeCode)
{
    QString name = fromDocument;
    const qsizetype separator =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (separator >= 0)
        name = name.mid(separator + 1);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"|?*").contains(c))
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    // Leading dots make hidden files; trailing dots and blanks vanish on some file systems.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("prilog");
    if (IsDeviceName(name))
        name.prepend(QLatin1Char('_'));
    QString suffix = QFileInfo(name).completeSuffix().isEmpty()
        ? QString()
        : QLatin1Char('.') + QFileInfo(name).suffix();
    if (suffix.isEmpty()) {
        suffix = ExtensionForMime(mimeCode);
        name += suffix;
    }
    if (name.size() > kMaxNameLength) {
        if (suffix.size() > kMaxNameLength / 2)
            suffix.clear();
        name = name.left(kMaxNameLength - suffix.size()) + suffix;
    }
    if (name.toUtf8().size() > kMaxNameBytes) {
        QString base = name.left(name.size() - suffix.size());
        while (!base.isEmpty() && (base + suffix).toUtf8().size() > kMaxNameBytes) {
            base.chop(1);
            if (!base.isEmpty() && base.back().isHighSurrogate())
                base.chop(1);
        }
        name = base + suffix;
    }
    return name;
}

void TEmbeddedFileWriter::Write(const QList<TEmbeddedFile> &files, TRequest &request)
{
    if (files.isEmpty())
        return;
    if (!QDir().mkpath(m_folder))
        throw TFailure(QStringLiteral("Direktorijum %1 za ugrađene datoteke ne može da se "
                                      "napravi.")
                           .arg(QDir::toNativeSeparators(m_folder)));
    try {
        for (const TEmbeddedFile &file : files) {
            const QString path = WriteOne(file);
            request.AdditionalDocumentReferences[file.Reference].Attachment.FileUri =
                QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
        }
    } catch (const TFailure &) {
        for (const QString &path : std::as_const(m_written))
            QFile::remove(path);
        m_written.clear();
        for (TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences)
            reference.Attachment.FileUri.clear();
        throw;
    }
    m_written.clear();
}

QString TEmbeddedFileWriter::WriteOne(const TEmbeddedFile &file)
{
    const QString name = SafeFileName(file.FileName, file.MimeCode);
    const QFileInfo info(name);
    const QString base = info.completeSuffix().isEmpty()
        ? name
        : name.left(name.size() - info.suffix().size() - 1);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir dir(m_folder);
    // A name is taken by any entry that differs from it only in case: on the file systems of
    // Windows and macOS, and on many shares, both names are one file, so two attachments
    // written apart here would overwrite each other once the folder is copied there.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                              | QDir::NoDotAndDotDot);
    QString candidate = name;
    for (int number = 1;; ++number) {
        bool taken = false;
        for (const QString &entry : entries) {
            if (entry.compare(candidate, Qt::CaseInsensitive) != 0)
                continue;
            if (SameContent(dir.filePath(entry), file.Content))
                return dir.filePath(entry);
            taken = true;
        }
        if (!taken)
            break;
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(suffix);
    }
    const QString path = dir.filePath(candidate);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.Content) != file.Content.size()
        || !out.commit())
        throw TFailure(QStringLiteral("Ugrađena datoteka %1 ne može da se upiše: %2")
                           .arg(QDir::toNativeSeparators(path), out.errorString()));
    m_written.append(path);
    return path;
}

} // namespace edn
