// parsexmlbench: the time and the peak memory of reading despatch advices of about 60 MB
// whose bulk is embedded scans, the way `seo-cli parse-xml FILE --embedded-dir DIR` reads them
// (ParseXML with a folder for the embedded files). For each of three documents, the same
// 45 MB of scans cut differently, it generates the document into a temporary folder (or into
// the folder given as its argument, where it stays), reads it once, checks that every file
// came out byte for byte, and prints the document's size, the time, and the process's peak
// resident memory (VmHWM) before and after the reading.
#include "benchdocument.h"
#include "peakmemory.h"

#include "edispatchnote/edispatchnoteclient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

struct Shape {
    const char *name;
    // Each size is divisible by 3, so that no base64 text ends in padding, and by 4 for the
    // random generator. 45 MB make 60 MB of base64 text.
    QList<qsizetype> fileBytes;
};

const Shape kShapes[] = {
    {"one scan of 45 MB", {45'000'000}},
    {"three scans of 30, 9 and 6 MB", {30'000'000, 9'000'000, 6'000'000}},
    {"20 scans of 2.25 MB", QList<qsizetype>(20, 2'250'000)},
};
// Bytes of content per base64 line: 76 characters, as mail encoders break them.
constexpr qsizetype kLineBytes = 57;

double Megabytes(qint64 bytes)
{
    return static_cast<double>(bytes) / 1e6;
}

QByteArray Reference(int number)
{
    return "<cac:AdditionalDocumentReference><cbc:ID>SKEN-" + QByteArray::number(number)
        + "</cbc:ID><cbc:DocumentType>Skenirani dokument</cbc:DocumentType><cac:Attachment>"
          R"(<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf" filename="sken-)"
        + QByteArray::number(number) + ".pdf\">\n";
}

// Writes the document to path and returns the SHA-256 of each embedded file, in order.
QList<QByteArray> Generate(const QString &path, const Shape &shape)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(benchdocument::Header());
    QRandomGenerator random(2026);
    QList<QByteArray> digests;
    int number = 0;
    for (const qsizetype bytes : shape.fileBytes) {
        QByteArray content(bytes, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), bytes / 4);
        ++number;
        digests.append(QCryptographicHash::hash(content, QCryptographicHash::Sha256));
        out.write(Reference(number));
        for (qsizetype at = 0; at < content.size(); at += kLineBytes)
            out.write(content.mid(at, kLineBytes).toBase64() + '\n');
        out.write("</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
                  "</cac:AdditionalDocumentReference>\n");
    }
    out.write(benchdocument::PartiesAndShipment() + benchdocument::Line(1)
              + benchdocument::End());
    return out.error() == QFileDevice::NoError ? digests : QList<QByteArray>();
}

bool SameFiles(const edn::TRequest &request, const QList<QByteArray> &digests)
{
    if (request.AdditionalDocumentReferences.size() != digests.size())
        return false;
    for (qsizetype i = 0; i < digests.size(); ++i) {
        QFile file(QUrl(request.AdditionalDocumentReferences[i].Attachment.FileUri).toLocalFile());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)
            || hash.result() != digests[i])
            return false;
    }
    return true;
}

// Reads the document at path and prints its figures; false when it was not read as generated.
bool Measure(const QString &path, const Shape &shape, const QList<QByteArray> &digests)
{
    const QString embedded = QFileInfo(path).dir().filePath(QStringLiteral("embedded"));
    QDir(embedded).removeRecursively();
    ResetPeakMemory();
    const qint64 before = PeakMemory();
    edn::TEnvelope envelope;
    envelope.Body.Request.AdditionalDocumentReferences.append(
        {edn::TAttachment{QUrl::fromLocalFile(embedded).toString(), {}}});
    edn::TProblemDetails problem;
    QElapsedTimer timer;
    timer.start();
    const bool read = edn::TEDispatchNoteClient().ParseXML(path, envelope, problem);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const qint64 after = PeakMemory();
    if (!read) {
        std::fprintf(stderr, "ParseXML refused the document: %s\n",
                     qPrintable(problem.Detail));
        return false;
    }
    if (!SameFiles(envelope.Body.Request, digests)) {
        std::fprintf(stderr, "the embedded files written differ from those generated\n");
        return false;
    }
    const qint64 size = QFileInfo(path).size();
    std::printf("document: %.1f MB, %s\n", Megabytes(size), shape.name);
    std::printf("  parse-xml into a folder:            %8.2f s\n", seconds);
    std::printf("  peak memory (VmHWM) before reading: %8.1f MB\n", Megabytes(before));
    std::printf("  peak memory (VmHWM) after reading:  %8.1f MB (%.1f MB more, %.2f times the "
                "document)\n",
                Megabytes(after), Megabytes(after - before),
                static_cast<double>(after - before) / static_cast<double>(size));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    int number = 0;
    for (const Shape &shape : kShapes) {
        const QString path = QDir(folder).filePath(
            QStringLiteral("despatch-advice-scans-%1.xml").arg(++number));
        const QList<QByteArray> digests = Generate(path, shape);
        if (digests.isEmpty()) {
            std::fprintf(stderr, "the document could not be written to %s\n",
                         qPrintable(path));
            return 1;
        }
        if (!Measure(path, shape, digests))
            return 1;
    }
    return 0;
}
