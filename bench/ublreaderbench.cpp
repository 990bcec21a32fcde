// Reads a generated despatch advice of 10,000 lines with the library's UBL reader and, in the
// same run, with a bare QXmlStreamReader pass over the same file, and prints both speeds and
// their ratio. The reader should keep at least half the speed of the bare pass.
#include "benchdocument.h"

#include "edispatchnote/ublreader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLines = 10'000;
constexpr int kRounds = 7;

QByteArray Document()
{
    QByteArray xml = benchdocument::Header() + benchdocument::PartiesAndShipment();
    for (int line = 1; line <= kLines; ++line)
        xml += benchdocument::Line(line);
    return xml + benchdocument::End();
}

// The best of several rounds, in seconds.
template <typename Pass>
double Best(Pass &&pass)
{
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        pass();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("despatch-advice-10000.xml"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(Document()) < 0)
        return 1;
    out.close();
    const double megabytes = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);

    qint64 tokens = 0;
    const double bare = Best([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
    });
    qsizetype lines = 0;
    const double ours = Best([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        lines = edn::TUblReader().Read(file, path, nullptr).Lines.size();
    });
    if (lines != kLines) {
        std::fprintf(stderr, "the reader found %lld lines instead of %d\n",
                     static_cast<long long>(lines), kLines);
        return 1;
    }
    std::printf("document: %d lines, %.2f MB (best of %d rounds)\n", kLines, megabytes, kRounds);
    std::printf("bare QXmlStreamReader pass: %8.1f MB/s\n", megabytes / bare);
    std::printf("UBL reader (TUblReader):    %8.1f MB/s\n", megabytes / ours);
    std::printf("ratio reader / bare pass:   %8.2f\n", bare / ours);
    return 0;
}
