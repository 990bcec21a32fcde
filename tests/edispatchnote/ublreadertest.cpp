// The UBL reader behind ParseXML: every public sample read with its values checked, the
// country profile field by field, hostile documents refused without writing anything, odd but
// well-formed ones read with their attachments, attachment names from documents kept inside
// the folder, and embedded files written byte for byte however their base64 text is laid out.
#include "testfiles.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace edn;
using namespace edntest;

namespace {

// The value 0 stands for no date and reads as an empty string. Any other value gives its date part
// in ISO form, such as "2025-02-13".
QString Day(double value)
{
    return value == 0 ? QString() : DatePart(value).toString(Qt::ISODate);
}

QString Clock(double value)
{
    // Gives only the time of day, so a value holding a date and a time is compared field by field.
    return TimePart(value).toString(QStringLiteral("HH:mm:ss"));
}

// Each test gets its own temporary folder. m_embedded names a subfolder that is not created here,
// so tests can check whether reading a document made it.
class UblReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_embedded = m_dir.filePath(QStringLiteral("embedded"));
    }

    // Parses a sample; skips the test when the samples are not beside the repository.
    TRequest ParseSample(const QString &name, bool extract = false)
    {
        // Returns an empty request when the samples are absent. The tests that call it skip before
        // this, so this only keeps a bad path from being read.
        if (SamplesDir().isEmpty())
            return {};
        return Parse(QDir(SamplesDir()).filePath(name), extract);
    }

    TRequest Parse(const QString &path, bool extract)
    {
        TEnvelope envelope;
        // The reader is told where to write embedded files through a first attachment reference
        // whose FileUri is the folder's file URL. Without it, attachments are read but nothing is
        // written, as the receipt advice test checks.
        if (extract)
            envelope.Body.Request.AdditionalDocumentReferences.append(
                {TAttachment{QUrl::fromLocalFile(m_embedded).toString(), {}}});
        TProblemDetails problem;
        // EXPECT instead of ASSERT, so the request is still returned after a failed read and the
        // caller's checks show what was read.
        EXPECT_TRUE(m_client.ParseXML(path, envelope, problem)) << problem.Detail.toStdString();
        return envelope.Body.Request;
    }

    TProblemDetails Refused(const QByteArray &document)
    {
        // Each refusal overwrites the same hostile.xml, so a case never reads a file left by the
        // one before it.
        const QString path = m_dir.filePath(QStringLiteral("hostile.xml"));
        WriteFile(path, document);
        return RefusedFile(path);
    }

    TProblemDetails RefusedFile(const QString &path)
    {
        // An extraction folder is offered on purpose: a refused document must write no file into
        // it even though it was allowed to.
        TEnvelope envelope;
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {TAttachment{QUrl::fromLocalFile(m_embedded).toString(), {}}});
        TProblemDetails problem;
        EXPECT_FALSE(m_client.ParseXML(path, envelope, problem));
        EXPECT_FALSE(problem.Detail.isEmpty());
        // The check covers the whole tree below the folder, so a file written in a subfolder would
        // also fail it.
        EXPECT_TRUE(FilesBelow(m_embedded).isEmpty()) << "a refused document wrote files";
        return problem;
    }

    QTemporaryDir m_dir;
    QString m_embedded;
    TEDispatchNoteClient m_client;
};

// One row of expected values per sample. An empty string or a zero means the sample has no such
// value, and for the first line's fields it means the sample has no lines.
struct SampleCase {
    const char *file;
    TRequestType type;
    const char *id;
    const char *issueDay;
    const char *issueClock;
    const char *supplierName;
    const char *supplierCompanyId;
    const char *customerName;
    int lines;
    int firstLineId;
    double firstQuantity;
    const char *firstUnit;
    const char *firstItemName;
    const char *firstSellersItemId;
    int references;
    const char *shipmentId;
    int stages;
    const char *firstOrder;
};

// Expected values read off the sample files by hand. Times with an offset are moved to the
// local zone of the test (Central European, fixed by the test's environment).
const SampleCase kSamples[] = {
    {"AdvancedDespatchAdvice_Example_Full.xml", rtDespatchAdvice, "5658999", "2021-09-10",
     "13:00:00", "Sender inc.", "GB325456788", "Receiver inc.", 1, 10, 10, "EA", "Beeswax",
     "17589683", 1, "73500538500000019", 1, "AEG0123456"},
    {"AdvancedDespatchAdvice__Example_UseCase_06_Concrete_material.xml", rtDespatchAdvice,
     "100481957", "2023-05-04", "08:30:00", "Swerock AB", "", "Skanska Sverige AB", 5, 10, 7,
     "MTQ", "Fabriksbetong, husbyggnad C25/30", "212611", 0, "73500538500000019", 1, ""},
    {"ApplicationResponse_Example_Full.xml", rtApplicationResponse, "DN12345", "2021-08-15",
     "12:00:00", "Leman", "GB325456788", "DHL Express", 0, 0, 0, "", "", "", 0, "", 0, ""},
    {"DespatchAdvice-BIS3_UseCase5.xml", rtDespatchAdvice, "1234", "2019-03-15", "08:00:00",
     "Consortial", "", "IYT Corporation", 5, 1, 23, "EA", "Item123", "", 1,
     "57098761234567890", 1, "4321"},
    {"DespatchAdvice_Example.xml", rtDespatchAdvice, "565899", "2018-09-20", "12:00:00",
     "Consortial", "", "IYT Corporation", 1, 1, 10, "C62", "beeswax", "17589683", 0, "1", 0,
     "AEG012345"},
    {"MessageLevelResponse_Example.xml", rtApplicationResponse, "MLR-ID123", "2016-08-15",
     "12:00:00", "", "", "", 0, 0, 0, "", "", "", 0, "", 0, ""},
    {"ReceiptAdvice_Example_Full.xml", rtReceiptAdvice, "5658999", "2021-09-10", "13:00:00",
     "Sender inc.", "GB325456788", "Goods Receiver inc.", 1, 1, 90, "KGM", "Beeswax",
     "17589683", 1, "73500538500000019", 0, "AEG0123456"},
    {"UBL-DespatchAdvice-2.0-Example.xml", rtDespatchAdvice, "565899", "2005-06-20",
     "00:00:00", "Consortial", "175 269 2355", "IYT Corporation", 1, 1, 90, "KGM", "beeswax",
     "17589683", 0, "1", 0, "AEG012345"},
    {"UBL-ReceiptAdvice-2.0-Example.xml", rtReceiptAdvice, "658398", "2005-06-21", "00:00:00",
     "Consortial", "175 269 2355", "IYT Corporation", 1, 1, 90, "KGM", "beeswax", "17589683",
     0, "1", 0, "AEG012345"},
    {"irsaliye_kismi_ornek.xml", rtDespatchAdvice, "UGR2020000000006", "2020-05-22",
     "10:15:00", "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", "",
     "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", 4, 1, 10, "C62", "Efatura Ürün", "EF1", 1,
     "", 1, "SIPNO2020"},
    {"irsaliye_temel_ornek.xml", rtDespatchAdvice, "UGR2020000000008", "2020-05-22",
     "10:00:00", "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", "",
     "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", 4, 1, 20, "C62", "Efatura Ürünü", "EF1", 1,
     "", 1, "SIPNO2020"},
    {"irsaliyeyanit_kabul_ornek.xml", rtReceiptAdvice, "UG22020000000021", "2020-05-22",
     "12:35:29", "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", "",
     "İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ", 4, 1, 20, "C62", "Efatura Ürünü", "EF1", 1,
     "", 0, "SIPNO2020"},
    {"rs/eotpremnica-001.xml", rtDespatchAdvice, "MIN2025005TAM", "2025-02-13", "00:00:00",
     "MINISTARSTVO FINANSIJA", "108213413", "DOO TAMIŠ 1926 PANČEVO", 6, 1, 100, "H87",
     "Thermal bottles", "800400300", 1, "123456789", 2, "2025001"},
    {"rs/eotpremnica-002.xml", rtDespatchAdvice, "MIN2025008TAM", "2025-02-13", "00:00:00",
     "MINISTARSTVO FINANSIJA", "108213413", "DOO TAMIŠ 1926 PANČEVO", 6, 1, 100, "H87",
     "Thermal bottles", "800400300", 0, "123456789", 1, "2025001"},
    {"rs/eotpremnica-004.xml", rtDespatchAdvice, "ТАМ2025012TAM", "2025-02-13", "00:00:00",
     "DOO TAMIŠ 1926 PANČEVO", "107775252", "DOO TAMIŠ 1926 PANČEVO", 1, 1, 100, "H87",
     "Thermal bottles", "800400300", 0, "123456789", 1, "2025001"},
    {"rs/eprijemnica-001.xml", rtReceiptAdvice, "MIN2025030PRIJ", "2025-02-13", "00:00:00",
     "MINISTARSTVO FINANSIJA", "108213413", "DOO TAMIŠ 1926 PANČEVO", 6, 1, 110, "H87",
     "Thermal bottles", "800400300", 1, "123456780", 2, "2025001"},
    {"rs/eprijemnica-002.xml", rtReceiptAdvice, "MIN2025033PRIJ", "2025-02-13", "00:00:00",
     "MINISTARSTVO FINANSIJA", "108213413", "DOO TAMIŠ 1926 PANČEVO", 6, 1, 110, "H87",
     "Thermal bottles", "800400300", 1, "123456780", 2, "2025001"},
};

// Each sample is read with the same checks, so one row of kSamples fails alone, and SCOPED_TRACE
// names its file.
TEST_F(UblReaderTest, ReadsEverySample)
{
    if (SamplesDir().isEmpty())
        GTEST_SKIP() << "the public UBL samples are not beside the repository (../shared)";
    for (const SampleCase &sample : kSamples) {
        SCOPED_TRACE(sample.file);
        const TRequest request = ParseSample(QString::fromUtf8(sample.file));
        EXPECT_EQ(request.RequestType, sample.type);
        EXPECT_EQ(request.Id, QString::fromUtf8(sample.id));
        EXPECT_EQ(Day(request.IssueDate), QString::fromUtf8(sample.issueDay));
        EXPECT_EQ(Clock(request.IssueDate), QString::fromUtf8(sample.issueClock));
        EXPECT_EQ(request.SupplierParty.Name, QString::fromUtf8(sample.supplierName));
        EXPECT_EQ(request.SupplierParty.CompanyId, QString::fromUtf8(sample.supplierCompanyId));
        EXPECT_EQ(request.CustomerParty.Name, QString::fromUtf8(sample.customerName));
        // Every sample names a supplier, so the reader must mark it as present. The bare document
        // test shows an empty supplier element is not marked.
        EXPECT_TRUE(request.SupplierPartyPresent);
        // ASSERT here, so the first line is never indexed in an empty list.
        ASSERT_EQ(request.Lines.size(), sample.lines);
        if (sample.lines > 0) {
            const TTransactionLine &line = request.Lines.first();
            EXPECT_EQ(line.Id, sample.firstLineId);
            EXPECT_DOUBLE_EQ(line.DeliveredQuantity.Value, sample.firstQuantity);
            EXPECT_EQ(line.DeliveredQuantity.UnitCode, QString::fromUtf8(sample.firstUnit));
            EXPECT_EQ(line.Item.Name, QString::fromUtf8(sample.firstItemName));
            EXPECT_EQ(line.Item.SellersItemId, QString::fromUtf8(sample.firstSellersItemId));
        }
        // Only the count is checked, since no folder is offered and no attachment is written.
        EXPECT_EQ(request.AdditionalDocumentReferences.size(), sample.references);
        EXPECT_EQ(request.Shipment.Id, QString::fromUtf8(sample.shipmentId));
        EXPECT_EQ(request.Shipment.ShipmentStages.size(), sample.stages);
        // value(0) gives an empty string when there is no order reference, which matches an empty
        // firstOrder.
        EXPECT_EQ(request.OrderReferences.value(0), QString::fromUtf8(sample.firstOrder));
    }
}

TEST_F(UblReaderTest, ReadsTheCountryProfileOfADespatchAdvice)
{
    if (SamplesDir().isEmpty())
        GTEST_SKIP() << "the public UBL samples are not beside the repository (../shared)";
    // Read with a folder, so the sample's embedded PDF is written and checked at the end.
    const TRequest request = ParseSample(QStringLiteral("rs/eotpremnica-001.xml"), true);

    EXPECT_EQ(request.ShipmentMethodType, smtRecipient);
    EXPECT_TRUE(request.IsReturn);
    // The field is expected empty because the sample has it only inside an XML comment, which the
    // reader must skip.
    EXPECT_TRUE(request.ThirdPartyGoods.Id.isEmpty()) << "the sample has it commented out";
    EXPECT_EQ(request.Notes, QStringList{QStringLiteral("Isporuka robe")});

    const TParty &supplier = request.SupplierParty;
    EXPECT_EQ(supplier.RegistrationName, QStringLiteral("MINISTARSTVO FINANSIJA"));
    EXPECT_EQ(supplier.RegistrationNumber, QStringLiteral("17862146"));
    EXPECT_EQ(supplier.PublicFundsUserNumber, QStringLiteral("10520"));
    EXPECT_EQ(supplier.PostalAddress.StreetName, QStringLiteral("KNEZA MILOŠA"));
    EXPECT_EQ(supplier.PostalAddress.AdditionalStreetName, QStringLiteral("Bočni ulaz"));
    EXPECT_EQ(supplier.PostalAddress.AddressLine, QStringLiteral("20"));
    EXPECT_EQ(supplier.PostalAddress.CityName, QStringLiteral("Beograd"));
    // The postal code is held as a number, so "11000" in the document reads as 11000.
    EXPECT_EQ(supplier.PostalAddress.PostalZone, 11000);
    EXPECT_EQ(supplier.PostalAddress.CountrySubentity, QStringLiteral("Stari Grad"));
    EXPECT_EQ(supplier.PostalAddress.Country.IdentificationCode, QStringLiteral("RS"));
    EXPECT_EQ(supplier.Contact.FirstName, QStringLiteral("Petar"));
    EXPECT_EQ(supplier.Contact.FamilyName, QStringLiteral("Petrović"));
    EXPECT_EQ(supplier.Contact.Telephone, QStringLiteral("011-12 345"));
    EXPECT_EQ(supplier.Contact.ElectronicMail, QStringLiteral("petar@yopmail.com"));
    EXPECT_EQ(request.CustomerParty.CompanyId, QStringLiteral("107775252"));
    EXPECT_EQ(request.CustomerParty.PostalAddress.StreetName, QStringLiteral("OBALA TAMIŠA бб"));
    EXPECT_TRUE(request.CustomerParty.PublicFundsUserNumber.isEmpty());

    const TShipment &shipment = request.Shipment;
    EXPECT_EQ(shipment.GrossWeight.UnitCode, QStringLiteral("KGM"));
    EXPECT_DOUBLE_EQ(shipment.GrossWeight.Value, 2100);
    EXPECT_EQ(shipment.GrossVolume.UnitCode, QStringLiteral("MTQ"));
    EXPECT_DOUBLE_EQ(shipment.GrossVolume.Value, 3.5);
    EXPECT_DOUBLE_EQ(shipment.TransportHandlingUnitQuantity, 1);
    EXPECT_EQ(shipment.DeliveryInstructions, QStringLiteral("Pozvoniti na interfon na ulazu"));
    // Both stages must be read in document order. The first is checked field by field; for the
    // second only the plates and the driver are checked.
    ASSERT_EQ(shipment.ShipmentStages.size(), 2);
    const TShipmentStage &first = shipment.ShipmentStages[0];
    EXPECT_EQ(first.Id, 1);
    EXPECT_EQ(first.CarrierParty.Name, QStringLiteral("DOO TAMIŠ 1926 PANČEVO"));
    EXPECT_EQ(first.CarrierParty.CompanyId, QStringLiteral("107775252"));
    EXPECT_EQ(first.TransportMeans.LicensePlateId, QStringLiteral("BG 1237 AB"));
    EXPECT_EQ(first.LoadingPortDescription, QStringLiteral("Pancevo: Centralni magacin"));
    EXPECT_EQ(first.UnloadingPortDescription, QStringLiteral("Stara Pazova: distributivni centar"));
    EXPECT_EQ(first.DriverPerson.FirstName, QStringLiteral("Nikola"));
    EXPECT_EQ(first.DriverPerson.FamilyName, QStringLiteral("Nikolic"));
    EXPECT_EQ(first.DriverPerson.Telephone, QStringLiteral("011222333"));
    EXPECT_EQ(first.DriverPerson.ElectronicMail, QStringLiteral("nikola.nikolic@gmail.com"));
    EXPECT_EQ(first.DriverPerson.IdentityDocumentReference.Id, QStringLiteral("16099007111234"));
    EXPECT_EQ(first.DriverPerson.IdentityDocumentReference.DocumentType, idtDrivinLicense);
    EXPECT_EQ(shipment.ShipmentStages[1].TransportMeans.LicensePlateId,
              QStringLiteral("BG 4433 AB"));
    EXPECT_EQ(shipment.ShipmentStages[1].DriverPerson.FirstName, QStringLiteral("Petar"));

    const TDelivery &delivery = shipment.Delivery;
    EXPECT_EQ(delivery.DeliveryAddress.Id, QStringLiteral("PK01JUG"));
    EXPECT_EQ(delivery.DeliveryAddress.CityName, QStringLiteral("Inđija"));
    EXPECT_EQ(delivery.DeliveryAddress.PostalZone, 22320);
    // Dates and times of the delivery and despatch are separate fields, each checked with Day or
    // Clock.
    EXPECT_EQ(Day(delivery.EstimatedDeliveryEndDate), QStringLiteral("2025-02-15"));
    EXPECT_EQ(Clock(delivery.EstimatedDeliveryEndTime), QStringLiteral("15:30:04"));
    EXPECT_EQ(Day(delivery.Despatch.EstimatedDespatchDate), QStringLiteral("2025-02-13"));
    EXPECT_EQ(Clock(delivery.Despatch.EstimatedDespatchTime), QStringLiteral("10:36:46"));
    EXPECT_EQ(Day(delivery.Despatch.ActualDespatchDate), QStringLiteral("2025-02-13"));
    EXPECT_EQ(Clock(delivery.Despatch.ActualDespatchTime), QStringLiteral("18:36:46"));
    EXPECT_EQ(delivery.Despatch.DespatchAddress.Id, QStringLiteral("DP01SEVER"));
    // The separate fields stay pure. A date field's time is midnight, and a time field's date part
    // is the day 1899-12-30 that DatePart gives for a bare time.
    EXPECT_EQ(TimePart(delivery.EstimatedDeliveryEndDate), QTime(0, 0))
        << "the date field carries no time";
    EXPECT_EQ(DatePart(delivery.EstimatedDeliveryEndTime), QDate(1899, 12, 30))
        << "the time field carries no date";

    ASSERT_EQ(request.Lines.size(), 6);
    EXPECT_EQ(request.Lines[0].Item.Descriptions, QStringList{QStringLiteral("Metalna bočica")});
    EXPECT_EQ(request.Lines[0].Item.StandardItemId, QStringLiteral("8601234567890"));
    EXPECT_EQ(request.Lines[2].Item.Name, QStringLiteral("Jabobs"));
    EXPECT_DOUBLE_EQ(request.Lines[3].DeliveredQuantity.Value, 50);

    ASSERT_EQ(request.AdditionalDocumentReferences.size(), 1);
    // FileUri is a file URL, so toLocalFile turns it back into a path to compare with the folder.
    const QString written = QUrl(request.AdditionalDocumentReferences[0].Attachment.FileUri)
                                .toLocalFile();
    // The file is named after the attachment's file name, directly inside the folder that was
    // offered.
    EXPECT_EQ(written,
              QDir(m_embedded).filePath(QStringLiteral("Scanned_pallet_documentation.pdf")));
    // Only the PDF header is checked, which is enough to show the base64 text was decoded.
    EXPECT_TRUE(ReadFile(written).startsWith("%PDF-1.4"));
}

TEST_F(UblReaderTest, ReadsTheCountryProfileOfAReceiptAdvice)
{
    if (SamplesDir().isEmpty())
        GTEST_SKIP() << "the public UBL samples are not beside the repository (../shared)";
    // Read without a folder, so the attachment is counted but its FileUri stays empty.
    const TRequest request = ParseSample(QStringLiteral("rs/eprijemnica-001.xml"));

    EXPECT_EQ(request.OriginatorDocumentReference, QStringLiteral("OS00923"));
    EXPECT_EQ(request.ContractDocumentReference, QStringLiteral("CC-00923"));
    EXPECT_EQ(request.Notes.size(), 2);
    EXPECT_EQ(request.DocumentReference.Id, QStringLiteral("MIN2025005TAM"));
    EXPECT_EQ(Day(request.DocumentReference.IssueDate), QStringLiteral("2025-02-13"));
    EXPECT_EQ(request.DocumentReference.Party.CompanyId, QStringLiteral("108213413"));
    EXPECT_EQ(request.DocumentReference.Party.PublicFundsUserNumber, QStringLiteral("10520"));
    // On a receipt line the received quantity is read into DeliveredQuantity.
    EXPECT_EQ(request.Lines[0].DeliveredQuantity.Value, 110) << "the received quantity";
    // What the buyer reported on the line: its note and what it rejected.
    EXPECT_EQ(request.Lines[0].RejectedQuantity.Value, 11);
    EXPECT_EQ(request.Lines[0].RejectedQuantity.UnitCode, QStringLiteral("H87"));
    EXPECT_EQ(request.Lines[0].Notes, QStringList{QStringLiteral("komentar na liniji prijemnice")});
    // A line that states no rejected quantity reads 0.
    EXPECT_EQ(request.Lines[1].RejectedQuantity.Value, 0);
    EXPECT_TRUE(request.AdditionalDocumentReferences[0].Attachment.FileUri.isEmpty())
        << "without a folder nothing is extracted";
}

TEST_F(UblReaderTest, ReadsThirdPartyGoodsAndTheAnsweredDocument)
{
    if (SamplesDir().isEmpty())
        GTEST_SKIP() << "the public UBL samples are not beside the repository (../shared)";
    const TRequest despatch = ParseSample(QStringLiteral("rs/eotpremnica-004.xml"));
    EXPECT_EQ(despatch.ThirdPartyGoods.Id, QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    EXPECT_EQ(despatch.ShipmentMethodType, smtSeller);
    EXPECT_FALSE(despatch.IsReturn);

    const TRequest response = ParseSample(QStringLiteral("ApplicationResponse_Example_Full.xml"));
    // A response code the reader does not know reads as 0 instead of refusing the document.
    EXPECT_EQ(response.DocumentResponse.ResponseCode, 0) << "\"RE\" is no response code of ours";
    EXPECT_EQ(response.DocumentResponse.DocumentReference.Id, QStringLiteral("DN12345"));
    EXPECT_EQ(Day(response.DocumentResponse.DocumentReference.IssueDate),
              QStringLiteral("2016-08-15"));
    EXPECT_EQ(response.CustomerParty.Contact.FamilyName, QStringLiteral("Receiver"));

    const TRequest turkish = ParseSample(QStringLiteral("irsaliye_temel_ornek.xml"));
    ASSERT_EQ(turkish.Shipment.ShipmentStages.size(), 1);
    EXPECT_EQ(turkish.Shipment.ShipmentStages[0].DriverPerson.FirstName,
              QStringLiteral("ŞOFÖR ADI")) << "the first of two drivers";
    EXPECT_EQ(turkish.Shipment.ShipmentStages[0].TransportMeans.LicensePlateId,
              QStringLiteral("34IZI3434"));
}

TEST_F(UblReaderTest, ExtractsEmbeddedFilesAndKeepsExternalLinks)
{
    if (SamplesDir().isEmpty())
        GTEST_SKIP() << "the public UBL samples are not beside the repository (../shared)";
    const TRequest request = ParseSample(QStringLiteral("AdvancedDespatchAdvice_Example_Full.xml"),
                                         true);
    ASSERT_EQ(request.AdditionalDocumentReferences.size(), 1);
    const TAttachment &attachment = request.AdditionalDocumentReferences[0].Attachment;
    // An external link is kept as text; the embedded file beside it is written separately.
    EXPECT_EQ(attachment.ExternalReferenceUri, QStringLiteral("www.beast.se"));
    EXPECT_EQ(ReadFile(QUrl(attachment.FileUri).toLocalFile()),
              QByteArray("https://test-vefa.difi.no/peppolbis/poacc/billing/3.0/bis/"));

    // The same document is read a second time. The file already there is identical, so it is
    // reused instead of being written again under a numbered name.
    ParseSample(QStringLiteral("AdvancedDespatchAdvice_Example_Full.xml"), true);
    EXPECT_EQ(FilesBelow(m_embedded), QStringList{QStringLiteral("Hours-spent.pdf")})
        << "reading the same document again reuses the identical file";
}

// Extensions nested the given number of levels deep, counting the outer UBLExtensions.
QByteArray NestedExtensions(int levels)
{
    // Wraps levels - 1 UBLExtension elements in the outer UBLExtensions. For example, 101 gives
    // 100 inner elements, 101 levels in all, one more than the 100 the reader accepts.
    return "<ext:UBLExtensions>" + QByteArray("<ext:UBLExtension>").repeated(levels - 1)
        + QByteArray("</ext:UBLExtension>").repeated(levels - 1) + "</ext:UBLExtensions>";
}

struct HostileCase {
    const char *name;
    QByteArray document;
    // A null says means only the refusal and the empty folder are checked, not the message.
    const char *says = nullptr;
};

TEST_F(UblReaderTest, RefusesMalformedAndHostileDocuments)
{
    // A valid attachment is included in several cases. A fault found after it must then also undo
    // the file it would have written.
    const QByteArray attachment =
        R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf"
 filename="a.pdf">JVBERi0=</cbc:EmbeddedDocumentBinaryObject>
</cac:Attachment></cac:AdditionalDocumentReference>)";
    // The truncated case cuts 20 bytes: the 19 bytes of the newline, closing root tag and newline,
    // plus the '>' of the customer party. The document then ends inside a tag, after the
    // attachment. In the entity case each level repeats the one below ten times, so the text grows
    // far beyond the document's size.
    const HostileCase cases[] = {
        {"not XML", "this is not a document"},
        {"empty", ""},
        {"truncated after an attachment", DespatchAdvice(attachment).left(
                                              DespatchAdvice(attachment).size() - 20)},
        {"entity expansion",
         R"(<?xml version="1.0"?>
<!DOCTYPE DespatchAdvice [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">]>
<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
<cbc:ID>&e;&e;&e;&e;&e;&e;&e;&e;</cbc:ID></DespatchAdvice>)"},
        {"external entity",
         R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY x SYSTEM "file:///etc/passwd">]>
<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2">
&x;</DespatchAdvice>)"},
        {"undeclared entity",
         R"(<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2">)"
         "&x;</DespatchAdvice>"},
        {"wrong root element",
         R"(<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"/>)"},
        {"right name, no namespace", "<DespatchAdvice><ID>1</ID></DespatchAdvice>"},
        {"attachment not in base64",
         DespatchAdvice(R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf"
 filename="a.pdf">@@@</cbc:EmbeddedDocumentBinaryObject>
</cac:Attachment></cac:AdditionalDocumentReference>)")},
        {"garbage after the root", DespatchAdvice(attachment) + "<second/>"},
        {"extensions nested too deep", DespatchAdvice(NestedExtensions(101)),
         "ugnežđene dublje od 100 nivoa"},
    };
    // Every case runs through Refused, which also checks that a problem text is given and that no
    // file was written.
    for (const HostileCase &hostile : cases) {
        SCOPED_TRACE(hostile.name);
        const TProblemDetails problem = Refused(hostile.document);
        if (hostile.says != nullptr) {
            EXPECT_TRUE(problem.Detail.contains(QString::fromUtf8(hostile.says)))
                << problem.Detail.toStdString();
        }
    }
}

struct OddCase {
    const char *name;
    // references is how many attachment references the reader must return, each pointing at a
    // written file holding "Hello".
    QByteArray document;
    int references;
};

TEST_F(UblReaderTest, ReadsOddButWellFormedDocuments)
{
    const QByteArray embedded =
        R"(<cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode="text/plain")"
        R"( filename="a.txt">SGVsbG8=</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>)";
    // The first two cases put an empty Attachment after an embedded one in the same reference; it
    // must not add a second reference or drop the first. The last case puts a large signed file
    // inside the country extension, broken by a comment; it is skipped, and only the reference
    // after it counts.
    const OddCase cases[] = {
        {"an empty attachment after an embedded one",
         DespatchAdvice("<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID>" + embedded
                        + "<cac:Attachment/></cac:AdditionalDocumentReference>"),
         1},
        {"an empty attachment after an embedded one, in a response",
         ApplicationResponse("<cac:DocumentResponse><cac:DocumentReference><cbc:ID>D-1</cbc:ID>"
                             "</cac:DocumentReference><cac:DocumentReference><cbc:ID>2</cbc:ID>"
                             + embedded
                             + "<cac:Attachment/></cac:DocumentReference></cac:DocumentResponse>"),
         1},
        {"extensions nested as deep as allowed", DespatchAdvice(NestedExtensions(100)), 0},
        {"a signed scan in the country extension, passed over",
         DespatchAdvice("<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent><sbt:SrbDtExt>"
                        "<sbt:TransportationStart><cac:SignedDocumentDA><cac:Attachment>"
                        R"(<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf")"
                        R"( filename="potpis.pdf">)" + QByteArray(200'001, 'A').toBase64()
                        + "\n<!-- kraj -->QQ==</cbc:EmbeddedDocumentBinaryObject>"
                          "</cac:Attachment></cac:SignedDocumentDA></sbt:TransportationStart>"
                          "</sbt:SrbDtExt></ext:ExtensionContent></ext:UBLExtension>"
                          "</ext:UBLExtensions><cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID>"
                        + embedded + "</cac:AdditionalDocumentReference>"),
         1},
    };
    for (const OddCase &odd : cases) {
        SCOPED_TRACE(odd.name);
        // The folder is emptied before each case, so files left by an earlier case cannot make a
        // later one pass.
        QDir(m_embedded).removeRecursively();
        const QString path = m_dir.filePath(QStringLiteral("odd.xml"));
        WriteFile(path, odd.document);
        const TRequest request = Parse(path, true);
        ASSERT_EQ(request.AdditionalDocumentReferences.size(), odd.references);
        // Every reference returned must lead to a file whose bytes are the decoded text.
        for (const TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
            EXPECT_EQ(ReadFile(QUrl(reference.Attachment.FileUri).toLocalFile()),
                      QByteArray("Hello"));
        }
    }
}

TEST_F(UblReaderTest, RefusesAHugeDocumentWithoutReadingIt)
{
    // A sparse file: a 1 GB attribute value costs no disk and must cost no memory either.
    const QString path = m_dir.filePath(QStringLiteral("huge.xml"));
    // The file is made sparse: an attribute is opened, the position jumps 1 GiB ahead, and the
    // attribute is closed. The file is 1 GiB long on disk listings but costs almost no space.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:)"
               R"(DespatchAdvice-2" a=")");
    // qint64(1) << 30 is 1 073 741 824 bytes, far over the size the reader takes. It must refuse
    // the file from its size alone.
    ASSERT_TRUE(file.seek(qint64(1) << 30));
    file.write("\"/>");
    file.close();
    const TProblemDetails problem = RefusedFile(path);
    // The refusal message must state a size in megabytes.
    EXPECT_TRUE(problem.Detail.contains(QStringLiteral("MB"))) << problem.Detail.toStdString();
}

TEST_F(UblReaderTest, RefusesWhatIsNoDocumentFile)
{
    // A missing path and a folder are both refused with a message, and neither writes a file.
    RefusedFile(m_dir.filePath(QStringLiteral("missing.xml")));
    RefusedFile(m_dir.path());
}

struct NameCase {
    const char *name;
    const char *fileName;
    const char *mimeCode;
    const char *written;
};

TEST_F(UblReaderTest, KeepsAttachmentsInsideTheFolderUnderPlainNames)
{
    // Each case pairs the name in the document with the name the file must get. Path parts are
    // dropped, so "../../escaped.pdf" becomes "escaped.pdf". A name with nothing usable falls back
    // to "prilog" or the reference's ID, given an extension from the MIME code, as with
    // "REF-7.pdf". Reserved device names get a leading '_', and a leading dot is removed.
    const NameCase cases[] = {
        {"climbing out", "../../escaped.pdf", "application/pdf", "escaped.pdf"},
        {"absolute path", "/tmp/absolute.pdf", "application/pdf", "absolute.pdf"},
        {"windows path", "C:\\Windows\\system32\\driver.dll", "", "driver.dll"},
        {"dot dot", "..", "application/pdf", "prilog.pdf"},
        {"empty name falls back to the reference id", "", "application/pdf", "REF-7.pdf"},
        {"device name", "CON.txt", "text/plain", "_CON.txt"},
        {"control and reserved characters", "a\tb:c?.pdf", "", "a_b_c_.pdf"},
        {"hidden file", ".profile", "", "profile"},
        {"no extension", "dozvola", "application/pdf", "dozvola.pdf"},
    };
    for (const NameCase &nameCase : cases) {
        SCOPED_TRACE(nameCase.name);
        // The folder is nested one level inside "case" and not made in advance, so the reader must
        // create it, and anything written beside it shows up in the listing.
        const QString folder = m_dir.filePath(QStringLiteral("case/inside"));
        QDir(m_dir.filePath(QStringLiteral("case"))).removeRecursively();
        // The name goes into an attribute, so it is escaped for XML. A raw tab in an attribute
        // would reach the reader as a space under XML's attribute normalization, so it is written
        // as a character reference to arrive as a tab.
        QString escaped = QString::fromUtf8(nameCase.fileName).toHtmlEscaped();
        escaped.replace(QLatin1Char('\t'), QStringLiteral("&#9;"));
        const QString body = QStringLiteral(
            R"(<cac:AdditionalDocumentReference><cbc:ID>REF-7</cbc:ID><cac:Attachment>)"
            R"(<cbc:EmbeddedDocumentBinaryObject mimeCode="%1" filename="%2">SGVsbG8=)"
            R"(</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>)"
            R"(</cac:AdditionalDocumentReference>)")
            .arg(QString::fromUtf8(nameCase.mimeCode), escaped);
        const QString path = m_dir.filePath(QStringLiteral("case/document.xml"));
        WriteFile(path, DespatchAdvice(body.toUtf8()));
        TEnvelope envelope;
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {TAttachment{QUrl::fromLocalFile(folder).toString(), {}}});
        TProblemDetails problem;
        ASSERT_TRUE(m_client.ParseXML(path, envelope, problem)) << problem.Detail.toStdString();
        // Listing all of "case" proves that nothing landed outside "inside": only the document and
        // the one attachment may be there.
        EXPECT_EQ(FilesBelow(m_dir.filePath(QStringLiteral("case"))),
                  (QStringList{QStringLiteral("document.xml"),
                               QStringLiteral("inside/") + QString::fromUtf8(nameCase.written)}));
        // The returned URL must name the file actually written, not the name the document gave.
        EXPECT_EQ(QUrl(envelope.Body.Request.AdditionalDocumentReferences[0].Attachment.FileUri)
                      .toLocalFile(),
                  QDir(folder).filePath(QString::fromUtf8(nameCase.written)));
    }
}

// Names count letters for the user and bytes for the file system: 130 letters of a script
// written in three bytes each would be more than a file system takes, and the document would
// be refused for its attachment's name.
TEST_F(UblReaderTest, LongNamesInOtherScriptsFitTheFileSystem)
{
    // 0x20AC is one character written in three UTF-8 bytes, so 130 of them take 390 bytes. That is
    // over the 255 bytes a file name commonly may take.
    const QString longName = QString(130, QChar(0x20AC)) + QStringLiteral(".pdf");
    const QString path = m_dir.filePath(QStringLiteral("long.xml"));
    WriteFile(path, DespatchAdvice(QStringLiteral(
        R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>)"
        R"(<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf" filename="%1">)"
        R"(SGVsbG8=</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>)"
        R"(</cac:AdditionalDocumentReference>)").arg(longName).toUtf8()));
    Parse(path, true);
    // The stem is expected cut to 65 characters: 195 bytes, 199 with ".pdf". The character count
    // is cut, not the extension.
    EXPECT_EQ(FilesBelow(m_embedded),
              QStringList{QString(65, QChar(0x20AC)) + QStringLiteral(".pdf")});
}

// The files of a document are written whole or not at all: when one cannot be written, those
// written before it are taken back.
TEST_F(UblReaderTest, AFailedWriteTakesBackTheFilesAlreadyWritten)
{
    const auto reference = [](const char *name, const QByteArray &content) {
        // Builds one attachment reference with its content in base64 under the given file name.
        return QByteArray(R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf" filename=")") + name + "\">"
            + content.toBase64()
            + "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
              "</cac:AdditionalDocumentReference>";
    };
    const QString path = m_dir.filePath(QStringLiteral("second-fails.xml"));
    // small.pdf is 8 bytes, well under the 16 KiB limit set below. large.pdf is 64 KiB, so writing
    // it fails partway after small.pdf has been written.
    WriteFile(path, DespatchAdvice(reference("small.pdf", "%PDF-1.4") +
                                   reference("large.pdf", QByteArray(64 * 1024, 'x'))));
    // A file size limit makes the second, larger file fail as a full disk would, even for
    // a user whom permissions do not stop.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the size limit the kernel sends SIGXFSZ, which would end the test program. Ignoring the
    // signal turns it into a failed write the reader must handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, to 16 KiB, so the saved limits can be put back without extra
    // privileges.
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    TEnvelope envelope;
    envelope.Body.Request.AdditionalDocumentReferences.append(
        {TAttachment{QUrl::fromLocalFile(m_embedded).toString(), {}}});
    TProblemDetails problem;
    const bool read = m_client.ParseXML(path, envelope, problem);
    // Limits and handler are restored right after the call, before the checks and anything else in
    // the program writes files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(read);
    // The message must name the file that could not be written.
    EXPECT_TRUE(problem.Detail.contains(QStringLiteral("large.pdf"))) << problem.Detail.toStdString();
    // Listing the folder shows small.pdf was removed too; what was left is printed to help find
    // the cause.
    EXPECT_TRUE(FilesBelow(m_embedded).isEmpty()) << FilesBelow(m_embedded).join(u' ').toStdString();
}

TEST_F(UblReaderTest, NumbersAttachmentsWhoseNamesClash)
{
    const auto reference = [](const char *content) {
        return QByteArray(R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="text/plain" filename="napomena.txt">)")
            + QByteArray(content).toBase64()
            + "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
              "</cac:AdditionalDocumentReference>";
    };
    // A file with the same name and other content is already there, as if written for another
    // document.
    WriteFile(QDir(m_embedded).filePath(QStringLiteral("napomena.txt")), "stored earlier");
    const QString path = m_dir.filePath(QStringLiteral("clash.xml"));
    WriteFile(path, DespatchAdvice(reference("first") + reference("second")));
    const TRequest request = Parse(path, true);
    ASSERT_EQ(request.AdditionalDocumentReferences.size(), 2);
    // Both new attachments clash with the stored file, and the second clashes with the first. They
    // get " (1)" and " (2)" before the extension, and the stored file keeps its name.
    EXPECT_EQ(FilesBelow(m_embedded),
              (QStringList{QStringLiteral("napomena (1).txt"), QStringLiteral("napomena (2).txt"),
                           QStringLiteral("napomena.txt")}));
    EXPECT_EQ(ReadFile(QDir(m_embedded).filePath(QStringLiteral("napomena.txt"))),
              QByteArray("stored earlier")) << "a file of another document is never overwritten";
    // The second reference must point to its own numbered file, not to the first one's.
    EXPECT_EQ(ReadFile(QUrl(request.AdditionalDocumentReferences[1].Attachment.FileUri)
                           .toLocalFile()),
              QByteArray("second"));
}

// Names that differ only in case are one file where the folder may end up (Windows, macOS,
// shares): a file already there under another case is reused when it is the same and kept
// apart from a different one.
TEST_F(UblReaderTest, NamesThatDifferOnlyInCaseAreOneName)
{
    const auto reference = [](const char *name, const char *content) {
        return QByteArray(R"(<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>
<cbc:EmbeddedDocumentBinaryObject mimeCode="text/plain" filename=")") + name + "\">"
            + QByteArray(content).toBase64()
            + "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
              "</cac:AdditionalDocumentReference>";
    };
    // The stored file differs from the new names only in case. The first reference has the same
    // content and must reuse it; the second has other content and must be kept apart.
    WriteFile(QDir(m_embedded).filePath(QStringLiteral("Napomena.TXT")), "stored earlier");
    const QString path = m_dir.filePath(QStringLiteral("case.xml"));
    WriteFile(path, DespatchAdvice(reference("napomena.txt", "stored earlier")
                                   + reference("NAPOMENA.txt", "new")));
    const TRequest request = Parse(path, true);
    ASSERT_EQ(request.AdditionalDocumentReferences.size(), 2);
    // The reused file keeps its stored spelling. The new file keeps the spelling the document gave
    // it, numbered as a clash.
    EXPECT_EQ(FilesBelow(m_embedded),
              (QStringList{QStringLiteral("NAPOMENA (1).txt"), QStringLiteral("Napomena.TXT")}));
    EXPECT_EQ(QUrl(request.AdditionalDocumentReferences[0].Attachment.FileUri).toLocalFile(),
              QDir(m_embedded).filePath(QStringLiteral("Napomena.TXT")));
    EXPECT_EQ(ReadFile(QDir(m_embedded).filePath(QStringLiteral("Napomena.TXT"))),
              QByteArray("stored earlier"));
    EXPECT_EQ(ReadFile(QUrl(request.AdditionalDocumentReferences[1].Attachment.FileUri)
                           .toLocalFile()),
              QByteArray("new"));
}

TEST_F(UblReaderTest, ReadsAnEmptyDocumentIntoEmptyLists)
{
    const QString path = m_dir.filePath(QStringLiteral("bare.xml"));
    // The document built here still has the two empty party elements. The reader must read them as
    // no supplier, unlike the samples, whose suppliers have content.
    WriteFile(path, DespatchAdvice(""));
    const TRequest request = Parse(path, true);
    // The number T-1 comes from the fixed layout of the test documents.
    EXPECT_EQ(request.Id, QStringLiteral("T-1"));
    EXPECT_TRUE(request.Lines.isEmpty());
    EXPECT_TRUE(request.Shipment.ShipmentStages.isEmpty());
    EXPECT_TRUE(request.OrderReferences.isEmpty());
    EXPECT_TRUE(request.AdditionalDocumentReferences.isEmpty());
    EXPECT_FALSE(request.SupplierPartyPresent);
    // The folder is made only when there is an attachment to write, so a document without one
    // leaves no trace.
    EXPECT_FALSE(QFileInfo::exists(m_embedded)) << "no attachments, no folder";
}

QByteArray RandomBytes(qsizetype size, quint32 seed)
{
    // A generator seeded by the caller gives the same bytes on every run, so a failing case can be
    // repeated exactly.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// Base64 text in lines of the given length, each followed by the separator.
QByteArray InLines(const QByteArray &base64, qsizetype length, const QByteArray &separator)
{
    QByteArray text;
    // For example, 100 base64 characters in lines of 76 give 76 characters, separator, 24
    // characters, separator. The separator also follows the last piece.
    for (qsizetype at = 0; at < base64.size(); at += length)
        text += base64.mid(at, length) + separator;
    return text;
}

QByteArray EmbeddedReference(int number, const QByteArray &text)
{
    // Reference N has ID N and file name "prilog-N.bin". The newline after it is what some
    // position tests remove with chopped(1).
    return "<cac:AdditionalDocumentReference><cbc:ID>" + QByteArray::number(number)
        + R"(</cbc:ID><cac:Attachment><cbc:EmbeddedDocumentBinaryObject)"
          R"( mimeCode="application/octet-stream" filename="prilog-)"
        + QByteArray::number(number) + ".bin\">" + text
        + "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
          "</cac:AdditionalDocumentReference>\n";
}

// A despatch advice of the given files, their base64 text laid out by layout, in UTF-8 or in
// the encoding named.
QByteArray DocumentOf(const QList<QByteArray> &files, QByteArray (*layout)(const QByteArray &),
                      const char *encoding)
{
    QByteArray body;
    for (qsizetype i = 0; i < files.size(); ++i)
        body += EmbeddedReference(int(i) + 1, layout(files[i].toBase64()));
    QByteArray document = DespatchAdvice(body);
    if (encoding == nullptr)
        return document;
    // The XML declaration is changed to name the encoding, and the whole document is then
    // re-encoded. The reader must follow the declaration to read the base64 text.
    document.replace(R"(encoding="UTF-8")", QByteArray(R"(encoding=")") + encoding + '"');
    QStringEncoder encoder(encoding);
    return encoder(QString::fromUtf8(document));
}

struct EmbeddedCase {
    const char *name;
    QList<qsizetype> sizes;
    QByteArray (*layout)(const QByteArray &base64);
    const char *encoding = nullptr;
};

// Files of several sizes, around the device's 64 KiB reads and the 1 MiB that a file may take
// in memory, in base64 laid out as documents have it: in one line or in lines of a length
// that is no multiple of four, with CR LF, indented, broken by a comment, partly in a CDATA
// section or with a character reference, in documents in other encodings.
TEST_F(UblReaderTest, WritesEmbeddedFilesByteForByte)
{
    const auto oneLine = [](const QByteArray &base64) { return base64; };
    // Sizes are chosen to reach edges. 0 gives empty text. 1 to 5 cover each padding length. 1 MiB
    // and one byte more lie on both sides of the memory limit. 65537 passes one 64 KiB read by a
    // byte.
    const EmbeddedCase cases[] = {
        {"empty", {0}, oneLine},
        {"one to five bytes", {1, 2, 3, 4, 5}, oneLine},
        {"a letter a line", {40}, [](const QByteArray &base64) {
             // One base64 character per line, the most line breaks the text can have.
             return InLines(base64, 1, "\n");
         }},
        {"lines of 76", {100'000, 3'000'001}, [](const QByteArray &base64) {
             // Lines of 76, starting after a newline, as common base64 output lays them out.
             return "\n" + InLines(base64, 76, "\n");
         }},
        {"lines of 75 with CR LF, around the memory limit", {1024 * 1024, 1024 * 1024 + 1},
         [](const QByteArray &base64) { return InLines(base64, 75, "\r\n"); }},
        {"indented", {65'537}, [](const QByteArray &base64) {
             // Tabs and spaces of indentation come inside the text, before and between lines, and
             // must all be skipped.
             return "\n\t\t" + InLines(base64, 61, "\n\t\t  ") + "\n\t";
         }},
        {"one long line", {2'000'000}, oneLine},
        {"broken by a comment", {1'500'000}, [](const QByteArray &base64) {
             // 4003 is not a multiple of four, so the comment splits a group of four base64
             // characters.
             return base64.left(4003) + "<!-- strana 2 -->" + base64.mid(4003);
         }},
        {"partly in a CDATA section", {100'000}, [](const QByteArray &base64) {
             // The CDATA section starts after 5 characters, in the middle of a group of four.
             return base64.left(5) + "<![CDATA[" + base64.mid(5) + "]]>";
         }},
        {"a letter as a character reference", {1000}, [](const QByteArray &base64) {
             // The first character is written as a decimal character reference: if the text began
             // with "A", it would become "&#65;".
             return "&#" + QByteArray::number(base64.at(0)) + ";" + base64.mid(1);
         }},
        {"in a document in UTF-16", {70'000, 3}, [](const QByteArray &base64) {
             // Two files in UTF-16, one of them only 3 bytes long.
             return InLines(base64, 76, "\n");
         }, "UTF-16"},
        // Where '+' begins a run of other characters, and a plain '+' is written "+-".
        {"in a document in UTF-7", {70'000}, [](const QByteArray &base64) {
             return InLines(base64, 76, "\n");
         }, "UTF-7"},
    };
    for (const EmbeddedCase &embeddedCase : cases) {
        SCOPED_TRACE(embeddedCase.name);
        QDir(m_embedded).removeRecursively();
        QList<QByteArray> files;
        for (const qsizetype size : embeddedCase.sizes)
            files.append(RandomBytes(size, quint32(size)));
        const QString path = m_dir.filePath(QStringLiteral("embedded.xml"));
        WriteFile(path, DocumentOf(files, embeddedCase.layout, embeddedCase.encoding));
        const TRequest request = Parse(path, true);
        // ASSERT first, so the loop below never indexes past the references returned.
        ASSERT_EQ(request.AdditionalDocumentReferences.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString written =
                QUrl(request.AdditionalDocumentReferences[i].Attachment.FileUri).toLocalFile();
            // Files are written under their own names, in the order of their references.
            EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("prilog-%1.bin").arg(i + 1));
            EXPECT_TRUE(ReadFile(written) == files[i]) << "file " << i + 1 << " differs";
        }
        // No file may be written besides those of the document.
        EXPECT_EQ(FilesBelow(m_embedded).size(), files.size());
    }
}

struct BadTextCase {
    const char *name;
    QByteArray document;
    const char *says;
};

// Whatever was already decoded, a refused document leaves neither files nor the folder made
// for them.
TEST_F(UblReaderTest, RefusesEmbeddedFilesNotInBase64LeavingNothing)
{
    // 3 000 000 random bytes give 4 000 000 base64 characters, enough that part of the text is
    // decoded and written before a fault deep inside it is found.
    const QByteArray large = RandomBytes(3'000'000, 3).toBase64();
    const QByteArray largeReference = EmbeddedReference(1, InLines(large, 76, "\n"));
    // The bad character is put in at 2 500 001, past the start already decoded. Padding is put in
    // at 800, in the middle. Cutting the document at 2 000 000 bytes ends it inside the large
    // file's text. A bad closing tag after a large file must be reported as broken XML.
    const BadTextCase cases[] = {
        {"a letter outside base64 first", DespatchAdvice(EmbeddedReference(1, "@QUJD")),
         "„prilog-1.bin“ nije ispravno kodirana (base64)"},
        {"a letter outside base64 deep in a large file",
         DespatchAdvice(EmbeddedReference(1, large.left(2'500'001) + "!" + large.mid(2'500'001))),
         "(base64)"},
        {"a letter above ASCII", DespatchAdvice(EmbeddedReference(1, "QUJDé")), "(base64)"},
        {"padding in the middle", DespatchAdvice(EmbeddedReference(1, large.left(800) + "=" +
                                                                      large.mid(800))),
         "(base64)"},
        {"an element in the text", DespatchAdvice(EmbeddedReference(1, "QUJD<cbc:Note/>RA==")),
         "(base64)"},
        {"a broken second file after a large first one",
         DespatchAdvice(largeReference + EmbeddedReference(2, "QUJD\n@")),
         "„prilog-2.bin“ nije ispravno kodirana (base64)"},
        {"the document cut off in a large file",
         DespatchAdvice(largeReference).left(2'000'000), "nije ispravan (red"},
        {"a broken tag after a large file",
         DespatchAdvice(largeReference + "<cbc:Note>x</cbc:Notes>"), "nije ispravan (red"},
    };
    for (const BadTextCase &bad : cases) {
        SCOPED_TRACE(bad.name);
        // The folder is removed before each case, so the check below sees whether this case's
        // refusal made it and left it.
        QDir(m_embedded).removeRecursively();
        const TProblemDetails problem = Refused(bad.document);
        EXPECT_TRUE(problem.Detail.contains(QString::fromUtf8(bad.says)))
            << problem.Detail.toStdString();
        // The refusal must also remove the folder it made, not only the files in it.
        EXPECT_FALSE(QFileInfo::exists(m_embedded)) << "the folder made for the files stayed";
    }
}

struct PositionCase {
    const char *name;
    QByteArray body;
};

// The text of embedded files is taken from the document past the XML reader; an error after
// it is still reported at its own line and column, as a reader that read every byte finds it.
TEST_F(UblReaderTest, ReportsErrorsAfterEmbeddedFilesWhereTheyStand)
{
    // Without padding, so that more text may follow it.
    const QByteArray base64 = RandomBytes(2001, 5).toBase64();
    // Each case places a broken tag, or an illegal control character, after or inside base64 text:
    // on a later line, on the text's last line, on the line of a text with no line breaks, after
    // two such texts on one line, after CR LF lines, and after a file skipped inside the country
    // extension.
    const PositionCase cases[] = {
        {"on a line after the text", EmbeddedReference(1, InLines(base64, 76, "\n"))
                                         + "<cbc:Note>a</cbc:Nota>"},
        {"on the line where the text ends",
         EmbeddedReference(1, InLines(base64, 76, "\n") + "QUJD")
             .replace("</cac:AdditionalDocumentReference>\n",
                      "</cac:AdditionalDocumentReference>")
             + "<cbc:Note>a</cbc:Nota>"},
        {"on the line of the whole text", EmbeddedReference(1, base64).chopped(1)
                                              + "<cbc:Note>a</cbc:Nota>"},
        {"after two texts on one line",
         EmbeddedReference(1, base64).chopped(1) + EmbeddedReference(2, base64).chopped(1)
             + "<cbc:Note>a</cbc:Nota>"},
        {"on the line where CR LF lines end",
         EmbeddedReference(1, InLines(base64, 64, "\r\n") + "QUJD\r").chopped(1)
             + "<cbc:Note>a</cbc:Nota>"},
        {"in the text, after its plain start",
         EmbeddedReference(1, InLines(base64, 76, "\n") + "QUJD\x01RA==")},
        {"after a file passed over",
         "<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent><sbt:SrbDtExt>"
         "<cbc:EmbeddedDocumentBinaryObject>\n" + InLines(base64, 76, "\n")
             + "</cbc:EmbeddedDocumentBinaryObject>\n <cbc:Note>a</cbc:Nota>"},
    };
    for (const PositionCase &position : cases) {
        SCOPED_TRACE(position.name);
        const QByteArray document = DespatchAdvice(position.body);
        // The expected position and message are what QXmlStreamReader reports after reading every
        // byte itself. The reader under test must report the same line, column and text even
        // though it took the base64 text without the XML reader.
        QXmlStreamReader xml(document);
        while (!xml.atEnd())
            xml.readNext();
        ASSERT_TRUE(xml.hasError());
        const QString expected = QStringLiteral("red %1, kolona %2): %3")
                                     .arg(xml.lineNumber())
                                     .arg(xml.columnNumber())
                                     .arg(xml.errorString());
        const TProblemDetails problem = Refused(document);
        EXPECT_TRUE(problem.Detail.contains(expected))
            << problem.Detail.toStdString() << "\nexpected: " << expected.toStdString();
    }
}

// A value in its element, as the document writes it.
QByteArray Element(const char *element, const char *value)
{
    // For example, Element("cbc:Note", "x") gives "<cbc:Note>x</cbc:Note>".
    return QByteArray("<") + element + ">" + value + "</" + element + ">";
}

QByteArray InLine(const QByteArray &quantity)
{
    // The newlines put the given element on a line of its own, the line after the line's ID.
    return "<cac:DespatchLine><cbc:ID>1</cbc:ID>\n" + quantity + "\n</cac:DespatchLine>";
}

QByteArray InShipment(const QByteArray &element)
{
    return "<cac:Shipment>\n" + element + "\n</cac:Shipment>";
}

QByteArray InDespatch(const QByteArray &element)
{
    // A despatch date or time must sit inside Delivery and Despatch within the shipment, so it is
    // wrapped in all three.
    return InShipment("<cac:Delivery><cac:Despatch>\n" + element
                      + "\n</cac:Despatch></cac:Delivery>");
}

struct BadValueCase {
    const char *element;
    const char *value;
    const char *problem;
    QByteArray document;
};

// A value the document states and the reader cannot read refuses the document, named with its
// element and line: numbers are plain decimals, quantities and measures not negative, dates
// and times as XML Schema writes them. Lines are counted as a reader of every byte counts them,
// also after an embedded file whose text the reader took past the XML reader.
TEST_F(UblReaderTest, RefusesAValueItCannotReadNamingItsElementAndLine)
{
    const auto quantity = [](const char *value) {
        return DespatchAdvice(InLine(Element("cbc:DeliveredQuantity", value)));
    };
    // 3000 bytes give 4000 characters, which come to 53 lines of 76. In the case that puts this
    // file ahead of the bad value, those lines must be counted though the reader took them past
    // the XML reader.
    const QByteArray embedded =
        EmbeddedReference(1, InLines(RandomBytes(3000, 7).toBase64(), 76, "\n"));
    // Each row gives the element, the value written, the expected message fragment and the
    // document. Comma decimals, thousands separators, exponents, INF, NaN and empty text are not
    // plain decimals. Dates must exist in the calendar.
    const BadValueCase cases[] = {
        {"cbc:DeliveredQuantity", "abc", "nije broj", quantity("abc")},
        {"cbc:DeliveredQuantity", "1.500,50", "nije broj", quantity("1.500,50")},
        {"cbc:DeliveredQuantity", "1,5", "nije broj", quantity("1,5")},
        {"cbc:DeliveredQuantity", "INF", "nije broj", quantity("INF")},
        {"cbc:DeliveredQuantity", "NaN", "nije broj", quantity("NaN")},
        {"cbc:DeliveredQuantity", "1e20", "nije broj", quantity("1e20")},
        {"cbc:DeliveredQuantity", "", "nije broj", quantity("")},
        {"cbc:DeliveredQuantity", "-5", "je negativna", quantity("-5")},
        {"cbc:DeliveredQuantity", "abc", "nije broj",
         DespatchAdvice(embedded + InLine(Element("cbc:DeliveredQuantity", "abc")))},
        {"cbc:ReceivedQuantity", "-0.5", "je negativna",
         ReceiptAdvice("<cac:ReceiptLine><cbc:ID>1</cbc:ID>\n"
                       + Element("cbc:ReceivedQuantity", "-0.5") + "</cac:ReceiptLine>")},
        {"cbc:RejectedQuantity", "-1", "je negativna",
         ReceiptAdvice("<cac:ReceiptLine><cbc:ID>1</cbc:ID>\n"
                       + Element("cbc:RejectedQuantity", "-1") + "</cac:ReceiptLine>")},
        {"cbc:GrossWeightMeasure", "-10", "je negativna",
         DespatchAdvice(InShipment(Element("cbc:GrossWeightMeasure", "-10")))},
        {"cbc:GrossVolumeMeasure", "1 000", "nije broj",
         DespatchAdvice(InShipment(Element("cbc:GrossVolumeMeasure", "1 000")))},
        {"cbc:TotalTransportHandlingUnitQuantity", "-1", "je negativna",
         DespatchAdvice(InShipment(Element("cbc:TotalTransportHandlingUnitQuantity", "-1")))},
        {"cbc:IssueDate", "01.12.2026", "nije datum",
         DespatchAdvice("").replace(">2026-12-01<", ">01.12.2026<")},
        {"cbc:IssueDate", "2026-13-45", "nije datum",
         DespatchAdvice("").replace(">2026-12-01<", ">2026-13-45<")},
        {"cbc:IssueDate", "", "nije datum", DespatchAdvice("").replace(">2026-12-01<", "><")},
        {"cbc:IssueTime", "25:99:00", "nije vreme",
         DespatchAdvice(Element("cbc:IssueTime", "25:99:00"))},
        {"cbc:ActualDespatchDate", "2026-02-30", "nije datum",
         DespatchAdvice(InDespatch(Element("cbc:ActualDespatchDate", "2026-02-30")))},
        {"cbc:ActualDespatchTime", "u podne", "nije vreme",
         DespatchAdvice(InDespatch(Element("cbc:ActualDespatchTime", "u podne")))},
        {"cbc:PostalZone", "12345678901", "nije poštanski broj",
         DespatchAdvice("<cac:DespatchSupplierParty><cac:Party><cac:PostalAddress>\n"
                        + Element("cbc:PostalZone", "12345678901")
                        + "\n</cac:PostalAddress></cac:Party></cac:DespatchSupplierParty>"
                          "<cac:DeliveryCustomerParty/>")},
        {"cbc:ShipmentMethodType", "9", "nije način otpreme",
         DespatchAdvice("<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent>"
                        "<sbt:SrbDtExt><sbt:ShipmentMethod>\n"
                        + Element("cbc:ShipmentMethodType", "9")
                        + "\n</sbt:ShipmentMethod></sbt:SrbDtExt></ext:ExtensionContent>"
                          "</ext:UBLExtension></ext:UBLExtensions>")},
        {"cbc:ID", "", "je prazna", DespatchAdvice("").replace(">T-1<", "><")},
    };
    for (const BadValueCase &bad : cases) {
        SCOPED_TRACE(std::string(bad.element) + " " + bad.value);
        // The value followed by its closing tag finds where the value stands. For example,
        // "abc</cbc:DeliveredQuantity>" finds the bad quantity.
        const QByteArray written = QByteArray(bad.value) + "</" + bad.element + ">";
        // The document must contain the value as written, or the expected line would be counted
        // from the wrong place.
        ASSERT_TRUE(bad.document.contains(written));
        const qsizetype line = bad.document.left(bad.document.indexOf(written)).count('\n') + 1;
        // The expected message is built from the value, the element, the counted line and the
        // case's fragment, so all four must appear in the problem text.
        const QString expected = QStringLiteral("vrednost „%1“ elementa %2 u redu %3 %4")
                                     .arg(QString::fromUtf8(bad.value),
                                          QString::fromUtf8(bad.element))
                                     .arg(line)
                                     .arg(QString::fromUtf8(bad.problem));
        const TProblemDetails problem = Refused(bad.document);
        EXPECT_TRUE(problem.Detail.contains(expected))
            << problem.Detail.toStdString() << "\nexpected: " << expected.toStdString();
    }
}

struct MissingCase {
    const char *name;
    QByteArray document;
    const char *says; // empty: the document reads
};

// What UBL 2.1 requires of every document (its number and issue date) and of an advice (its
// supplier and customer) must be there; an application response names its parties otherwise.
TEST_F(UblReaderTest, RefusesADocumentWithoutWhatItMustHave)
{
    // The bare despatch advice has the number, the issue date and both empty parties, so removing
    // one element leaves just one thing missing.
    const QByteArray bare = DespatchAdvice("");
    // The root's start tag, with its namespaces, ends on the document's sixth line.
    const MissingCase cases[] = {
        {"no number", QByteArray(bare).replace("<cbc:ID>T-1</cbc:ID>", ""),
         "elementu DespatchAdvice u redu 6 nedostaje obavezni element cbc:ID."},
        {"no issue date", QByteArray(bare).replace("<cbc:IssueDate>2026-12-01</cbc:IssueDate>", ""),
         "nedostaje obavezni element cbc:IssueDate."},
        {"no supplier", QByteArray(bare).replace("<cac:DespatchSupplierParty/>", ""),
         "nedostaje obavezni element cac:DespatchSupplierParty."},
        {"no customer", QByteArray(bare).replace("<cac:DeliveryCustomerParty/>", ""),
         "nedostaje obavezni element cac:DeliveryCustomerParty."},
        {"a receipt advice without supplier",
         ReceiptAdvice("").replace("<cac:DespatchSupplierParty/>", ""),
         "elementu ReceiptAdvice u redu 6 nedostaje obavezni element cac:DespatchSupplierParty."},
        {"a response without issue date",
         ApplicationResponse("").replace("<cbc:IssueDate>2026-12-01</cbc:IssueDate>", ""),
         "nedostaje obavezni element cbc:IssueDate."},
        {"a response without supplier or customer", ApplicationResponse(""), ""},
    };
    for (const MissingCase &missing : cases) {
        SCOPED_TRACE(missing.name);
        // An empty says marks the one document that must read. An application response needs
        // neither a supplier nor a customer, and its number T-1 shows it was read.
        if (*missing.says == 0) {
            const QString path = m_dir.filePath(QStringLiteral("response.xml"));
            WriteFile(path, missing.document);
            EXPECT_EQ(Parse(path, false).Id, QStringLiteral("T-1"));
            continue;
        }
        const TProblemDetails problem = Refused(missing.document);
        EXPECT_TRUE(problem.Detail.contains(QString::fromUtf8(missing.says)))
            << problem.Detail.toStdString();
    }
}

struct EdgeValueCase {
    const char *name;
    QByteArray document;
    double quantity;
    int postalZone;
    const char *issueDay;
};

// What the rules above let through: decimals in every form XML Schema allows, blanks around a
// value, a date with an offset, and a foreign postal code in letters, which the record holds
// no number for.
TEST_F(UblReaderTest, ReadsValuesAtTheEdgesOfWhatItAccepts)
{
    // Builds a despatch advice whose quantity, supplier postal code and issue date are the given
    // texts. The supplier's party is given in the body, so DespatchAdvice adds no empty parties
    // and the customer is added here.
    const auto document = [](const char *quantity, const char *zone, const char *day) {
        return DespatchAdvice(
                   InLine(Element("cbc:DeliveredQuantity", quantity))
                   + "<cac:DespatchSupplierParty><cac:Party><cac:PostalAddress>"
                   + Element("cbc:PostalZone", zone)
                   + "</cac:PostalAddress></cac:Party></cac:DespatchSupplierParty>"
                     "<cac:DeliveryCustomerParty/>")
            .replace(">2026-12-01<", QByteArray(">") + day + "<");
    };
    // Postal codes that are empty or contain letters, such as "ZZ99 1ZZ", read as 0. A date with
    // "Z" or an offset keeps the day as written; "2026-12-01-05:00" still reads as 2026-12-01.
    const EdgeValueCase cases[] = {
        {"zero", document("0", "11000", "2026-12-01"), 0, 11000, "2026-12-01"},
        {"a sign and trailing zeros", document("+2.50", "11000", "2026-12-01"), 2.5, 11000,
         "2026-12-01"},
        {"no whole part", document(".5", "", "2026-12-01Z"), 0.5, 0, "2026-12-01"},
        {"no fraction after the point", document("7.", "ZZ99 1ZZ", "2026-12-01+01:00"), 7, 0,
         "2026-12-01"},
        {"blanks around", document("\n  3 \n", " 21000 ", "2026-12-01-05:00"), 3, 21000,
         "2026-12-01"},
    };
    for (const EdgeValueCase &edge : cases) {
        SCOPED_TRACE(edge.name);
        const QString path = m_dir.filePath(QStringLiteral("edge.xml"));
        WriteFile(path, edge.document);
        const TRequest request = Parse(path, false);
        // ASSERT first, so the quantity is never read from an empty list of lines.
        ASSERT_EQ(request.Lines.size(), 1);
        EXPECT_DOUBLE_EQ(request.Lines[0].DeliveredQuantity.Value, edge.quantity);
        // " 21000 " must read as 21000: blanks around a value are skipped, as for the quantity "\n
        // 3 \n".
        EXPECT_EQ(request.SupplierParty.PostalAddress.PostalZone, edge.postalZone);
        EXPECT_EQ(Day(request.IssueDate), QString::fromUtf8(edge.issueDay));
    }
}

} // namespace
