// Reads any bytes as a UBL document the way ParseXML does: its embedded files kept aside while
// the whole document is read, then written into a folder. Refusing a document is fine;
// crashing is not.
#include "edispatchnote/embeddedfilewriter.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublreader.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir scratch;
    // Each input starts from an empty folder, so that a finding replays alone.
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("embedded"));
    QDir(folder).removeRecursively();

    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        edn::TEmbeddedFileWriter files(folder);
        edn::TRequest request = edn::TUblReader().Read(device, QStringLiteral("fuzz.xml"), &files);
        files.Write(request);
    } catch (const edn::TFailure &) {
    }
    return 0;
}
