// The one rule for a file attached to a request: it must be there, a regular file that can be
// read, with a name the document can carry, and no larger than the limit; each refusal names
// the file, and one for size names its size and the limit.
#include "testfiles.h"

#include "edispatchnote/attachmentrule.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace edn;
using namespace edntest;

namespace {

// A file of the given size whose bytes are never written: the rule reads none.
void SparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

TEST(AttachmentRule, RefusesWhatCannotTravelAndNamesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scan = dir.filePath(QStringLiteral("sken.pdf"));
    const QString atLimit = dir.filePath(QStringLiteral("granica.pdf"));
    const QString overLimit = dir.filePath(QStringLiteral("veliki.pdf"));
    const QString muchLarger = dir.filePath(QStringLiteral("ogroman.pdf"));
    const QString controlName = dir.filePath(QStringLiteral("sken\x1b[2J.pdf"));
    const QString tabName = dir.filePath(QStringLiteral("sken\t1.pdf"));
    const QString unreadable = dir.filePath(QStringLiteral("zakljucan.pdf"));
    WriteFile(scan, "%PDF-1.4");
    SparseFile(atLimit, TAttachmentRule::kMaxBytes);
    SparseFile(overLimit, TAttachmentRule::kMaxBytes + 1);
    SparseFile(muchLarger, 300LL * 1024 * 1024);
    WriteFile(controlName, "%PDF-1.4");
    WriteFile(tabName, "%PDF-1.4");
    WriteFile(unreadable, "%PDF-1.4");
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool readsAnyway = QFile(unreadable).open(QIODevice::ReadOnly); // root reads all

    const QString limit = QStringLiteral("256 MB (268.435.456 bajtova)");
    const QString tooLarge = QStringLiteral("Datoteka %1 ima %2, a servis prima priloge od "
                                            "najviše %3; smanjite je (na primer, skenirajte je "
                                            "u manjoj rezoluciji).");
    const QString badName = QStringLiteral("Naziv datoteke %1 sadrži kontrolne znakove, koje "
                                           "zahtev ne može da prenese; preimenujte datoteku i "
                                           "izaberite je ponovo.");
    struct Case {
        const char *name;
        QString path;
        QString refusal; // empty: attached
    };
    const Case cases[] = {
        {"a scan", scan, {}},
        {"a file of exactly the limit", atLimit, {}},
        {"a byte over the limit", overLimit,
         tooLarge.arg(overLimit, QStringLiteral("256,0 MB (268.435.457 bajtova)"), limit)},
        {"300 MB", muchLarger,
         tooLarge.arg(muchLarger, QStringLiteral("300 MB (314.572.800 bajtova)"), limit)},
        {"an escape sequence in the name", controlName, badName.arg(controlName)},
        {"a tab in the name", tabName, badName.arg(tabName)},
        {"no such file", dir.filePath(QStringLiteral("nema.pdf")),
         QStringLiteral("Datoteka %1 ne postoji.").arg(dir.filePath(QStringLiteral("nema.pdf")))},
        {"a folder", dir.path(),
         QStringLiteral("Datoteka %1 ne može da se pročita.").arg(dir.path())},
        {"a file that cannot be read", unreadable,
         readsAnyway ? QString()
                     : QStringLiteral("Datoteka %1 ne može da se pročita.").arg(unreadable)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TAttachmentRule::Refusal(c.path), c.refusal);
    }
}

} // namespace
