#include "edispatchnote/embeddedfilewriter.h"

#include "edispatchnote/failure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace edn {

namespace {

constexpr qsizetype kMaxNameLength = 120;
// File systems count a name's bytes (255 at most); a name in a non-Latin script takes two or
// three bytes a letter, and a clash adds " (N)".
constexpr qsizetype kMaxNameBytes = 200;
// A file larger than this goes to a temporary file while the document is read. Small ones stay
// in memory, so that a document of many small files does not hold a file handle for each.
constexpr qsizetype kKeptInMemory = 1024 * 1024;
constexpr qint64 kCompareChunk = 64 * 1024;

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

// Whether the file at path holds the bytes of content, which stands at its beginning.
bool SameContent(const QString &path, QIODevice &content)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() != content.size()
        || !file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray expected = file.read(kCompareChunk);
        if (expected.isEmpty() || content.read(expected.size()) != expected)
            return false;
    }
    return true;
}

} // namespace

TEmbeddedFileWriter::TEmbeddedFileWriter(const QString &folder)
    : m_folder(folder)
{}

TEmbeddedFileWriter::~TEmbeddedFileWriter()
{
    m_files.clear();
    if (!m_committed) {
        for (const QString &made : std::as_const(m_madeFolders))
            QDir().rmdir(made);
    }
}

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

void TEmbeddedFileWriter::Begin(qsizetype reference, const QString &fileName,
                                const QString &mimeCode)
{
    TPendingFile file;
    file.Reference = reference;
    file.FileName = fileName;
    file.MimeCode = mimeCode;
    m_files.push_back(std::move(file));
}

void TEmbeddedFileWriter::Append(QByteArrayView bytes)
{
    TPendingFile &file = m_files.back();
    if (!file.Spilled && file.Bytes.size() + bytes.size() <= kKeptInMemory) {
        file.Bytes.append(bytes);
        return;
    }
    if (!file.Spilled)
        Spill(file);
    if (file.Spilled->write(bytes.data(), bytes.size()) != bytes.size())
        throw TFailure(QStringLiteral("Ugrađena datoteka %1 ne može da se upiše: %2")
                           .arg(file.FileName, file.Spilled->errorString()));
}

// Makes the folder, remembering the folders it had to make, deepest first.
void TEmbeddedFileWriter::MakeFolder()
{
    if (QFileInfo(m_folder).isDir())
        return;
    for (QString path = QDir(m_folder).absolutePath(); !QFileInfo::exists(path);) {
        m_madeFolders.append(path);
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    if (!QDir().mkpath(m_folder))
        throw TFailure(QStringLiteral("Direktorijum %1 za ugrađene datoteke ne može da se "
                                      "napravi.")
                           .arg(QDir::toNativeSeparators(m_folder)));
}

// Moves the bytes of a file into a temporary file in the folder. On Linux it has no name
// until it is given its own, so that a file never shows half-written, not even after a crash.
void TEmbeddedFileWriter::Spill(TPendingFile &file)
{
    MakeFolder();
    auto spilled = std::make_unique<QTemporaryFile>(
        QDir(m_folder).filePath(QStringLiteral(".prilog-XXXXXX")));
    if (!spilled->open() || spilled->write(file.Bytes) != file.Bytes.size())
        throw TFailure(QStringLiteral("Ugrađena datoteka %1 ne može da se upiše: %2")
                           .arg(file.FileName, spilled->errorString()));
    file.Bytes = QByteArray();
    file.Spilled = std::move(spilled);
}

void TEmbeddedFileWriter::Write(TRequest &request)
{
    if (m_files.empty())
        return;
    try {
        MakeFolder();
        for (TPendingFile &file : m_files) {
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
    m_files.clear();
    m_written.clear();
    m_committed = true;
}

QString TEmbeddedFileWriter::WriteOne(TPendingFile &file)
{
    const QString name = SafeFileName(file.FileName, file.MimeCode);
    const QFileInfo info(name);
    const QString base = info.completeSuffix().isEmpty()
        ? name
        : name.left(name.size() - info.suffix().size() - 1);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir dir(m_folder);
    QBuffer inMemory(&file.Bytes);
    inMemory.open(QIODevice::ReadOnly);
    QIODevice &content = file.Spilled ? static_cast<QIODevice &>(*file.Spilled) : inMemory;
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
            if (content.seek(0) && SameContent(dir.filePath(entry), content))
                return dir.filePath(entry);
            taken = true;
        }
        if (!taken)
            break;
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(suffix);
    }
    const QString path = dir.filePath(candidate);
    if (!file.Spilled)
        Spill(file);
    // The temporary file takes the name only if it is still free: a file that came meanwhile
    // is never replaced.
    QTemporaryFile &spilled = *file.Spilled;
    if (!spilled.flush() || !spilled.rename(path))
        throw TFailure(QStringLiteral("Ugrađena datoteka %1 ne može da se upiše: %2")
                           .arg(QDir::toNativeSeparators(path), spilled.errorString()));
    spilled.setAutoRemove(false);
    m_written.append(path);
    return path;
}

} // namespace edn
