// The local files of a document as the detail form lists them: by exact names, never by
// patterns made of what the service sent, and the request XML of the document's own side
// only.
#include "seodmfixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using seo::SEODM;

class LocalFilesTest : public SeoDmFixture {
protected:
    void SetUp() override
    {
        SeoDmFixture::SetUp();
        Connect();
        ASSERT_TRUE(m_root.isValid());
        for (const seo::FilesSource source :
             {seo::fsGenXML, seo::fsSignedXML, seo::fsSignature, seo::fsPDF, seo::fsEmbeded})
            SEODM()->SetFilesDir(source, Folder(source));
    }

    QString Folder(seo::FilesSource source) const
    {
        return m_root.filePath(QString::number(source));
    }

    // Writes a file, its folders made; returns its path.
    QString Touch(seo::FilesSource source, const QString &name) const
    {
        const QString path = QDir(Folder(source)).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return path;
    }

    QTemporaryDir m_root;
};

TEST_F(LocalFilesTest, TheDocumentsOwnFilesAreFoundByTheirExactNames)
{
    const QString id = QStringLiteral("3f6c2b1e-8a47-4d0e-9b5a-1c2d3e4f5a01");
    const QStringList own{
        Touch(seo::fsSignedXML, id + ".xml"),
        Touch(seo::fsSignature, id + "_signature.xml"),
        Touch(seo::fsPDF, id + ".pdf"),
        Touch(seo::fsEmbeded, id + "/.skriveno.txt"),
        Touch(seo::fsEmbeded, id + "/Prilog 1.pdf"),
        Touch(seo::fsEmbeded, id + "/run.exe"),
    };
    // What a pattern of the identifier would also have taken.
    for (const QString &other : {id + ".xml.bak", id + "_1-prilog.pdf", id + "x.pdf",
                                 id.toUpper() + ".pdf"})
        Touch(seo::fsPDF, other);
    Touch(seo::fsSignedXML, id + ".pdf");
    Touch(seo::fsEmbeded, id + "-drugi/prilog.pdf");

    QStringList found;
    SEODM()->GetFiles(id, {seo::fsSignedXML, seo::fsSignature, seo::fsPDF, seo::fsEmbeded},
                      found);
    EXPECT_EQ(found, own);

    // An identifier that cannot name a file finds nothing, wherever it points.
    Touch(seo::fsSignedXML, ".xml");
    Touch(seo::fsEmbeded, "y.pdf");
    for (const QString &bad : {QString(), QStringLiteral(".."), QStringLiteral("../0"),
                               QStringLiteral("*"), QStringLiteral("a/b"), QStringLiteral(" ")}) {
        QStringList none;
        SEODM()->GetFiles(bad, {seo::fsSignedXML, seo::fsSignature, seo::fsPDF, seo::fsEmbeded},
                          none);
        EXPECT_TRUE(none.isEmpty()) << bad.toStdString();
        EXPECT_TRUE(SEODM()->EmbeddedFilesDir(bad).isEmpty()) << bad.toStdString();
    }
}

// A request's XML is listed when an event of the document's own side names the request, once
// however many events name it.
TEST_F(LocalFilesTest, RequestXmlOfTheDocumentsOwnSideIsListedOnce)
{
    s_db->Exec(QStringLiteral(
        "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, status) VALUES "
        "(1, 'da-out', 'W', -1, 'Sent'), (2, 'da-in', 'W', 1, 'Received'), "
        "(3, 'ra-in', 'J', 1, 'Received')"));
    struct Event {
        const char *Id;
        const char *Type;
        const char *RequestId;
        const char *DespatchAdvice;
        const char *ReceiptAdvice;
    };
    const Event events[] = {
        {"e1", "DespatchSupplier.DocumentRequest.Pending", "11-WO-261201-080000-1", "da-out", nullptr},
        {"e2", "DespatchSupplier.DocumentRequest.Succeeded", "11-WO-261201-080000-1", "da-out", nullptr},
        // The customer's side of the company's own despatch advice: not its request.
        {"e3", "DeliveryCustomer.DocumentRequest.Pending", "11-WO-261201-090000-3", "da-out", nullptr},
        {"e4", "DeliveryCustomer.DocumentRequest.Pending", "12-WI-261201-100000-6", "da-in", nullptr},
        // A request whose identifier could climb out of the folder.
        {"e5", "DeliveryCustomer.DocumentRequest.Pending", "../12-WI", "da-in", nullptr},
        {"e6", "DeliveryCustomer.DocumentRequest.Pending", "13-JI-261201-110000-3", nullptr, "ra-in"},
    };
    for (const Event &e : events) {
        s_db->Exec(QStringLiteral("INSERT INTO seoevent (seoeventid, type, requestId, "
                                  "despatchadviceid, receiptadviceid) VALUES (?, ?, ?, ?, ?)"),
                   {QLatin1String(e.Id), QLatin1String(e.Type), QLatin1String(e.RequestId),
                    e.DespatchAdvice ? QVariant(QLatin1String(e.DespatchAdvice)) : QVariant(),
                    e.ReceiptAdvice ? QVariant(QLatin1String(e.ReceiptAdvice)) : QVariant()});
    }
    for (const char *request : {"11-WO-261201-080000-1", "11-WO-261201-090000-3",
                                "12-WI-261201-100000-6", "13-JI-261201-110000-3"})
        Touch(seo::fsGenXML, QLatin1String(request) + QStringLiteral(".xml"));
    Touch(seo::fsGenXML, QStringLiteral("../12-WI.xml"));
    const QString folder = Folder(seo::fsGenXML);

    struct Case {
        const char *SeoId;
        int Direction;
        QStringList Requests;
    };
    const Case cases[] = {
        {"da-out", -1, {"11-WO-261201-080000-1"}},
        {"da-in", 1, {"12-WI-261201-100000-6"}},
        {"ra-in", 1, {"13-JI-261201-110000-3"}},
        {"da-in", -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.SeoId);
        QStringList expected;
        for (const QString &request : c.Requests)
            expected << QDir(folder).filePath(request + QStringLiteral(".xml"));
        QStringList found;
        SEODM()->GetFilesEx(QLatin1String(c.SeoId), c.Direction, folder, found);
        EXPECT_EQ(found, expected);
    }
}

} // namespace
