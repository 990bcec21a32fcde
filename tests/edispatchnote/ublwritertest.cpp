// The UBL writer behind PostRequest: what it writes is read back by the reader field by field,
// attached files included.
#include "testfiles.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/ublwriter.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace edn;
using namespace edntest;

namespace {

TParty Company(const QString &taxNumber, const QString &publicFunds)
{
    TParty party;
    party.CompanyId = taxNumber;
    party.PublicFundsUserNumber = publicFunds;
    return party;
}

// A transportation start as the module builds it, with two files and a full counterpart.
TRequest TransportationStart(const QStringList &fileUris)
{
    TRequest request;
    request.RequestType = rtApplicationResponse;
    request.Id = QStringLiteral("REQTS-OTP-2026-0142");
    request.IssueDate = FromDate(QDate(2026, 12, 3)) + FromTime(QTime(10, 15, 30));
    request.Notes = {QStringLiteral("Vozilo polazi iz magacina u Šimanovcima"),
                     QStringLiteral("Napomena <s> & znakovima")};
    request.SupplierParty = Company(QStringLiteral("RS101234567"), QStringLiteral("10520"));
    request.CustomerParty = Company(QStringLiteral("107775252"), QString());
    request.CustomerParty.Name = QStringLiteral("DOO TAMIŠ 1926 PANČEVO");
    request.CustomerParty.RegistrationName = QStringLiteral("DOO TAMIŠ 1926 PANČEVO");
    request.CustomerParty.RegistrationNumber = QStringLiteral("20869500");
    request.CustomerParty.PostalAddress.StreetName = QStringLiteral("Obala Tamiša bb");
    request.CustomerParty.PostalAddress.CityName = QStringLiteral("Pančevo");
    request.CustomerParty.PostalAddress.PostalZone = 26000;
    request.CustomerParty.PostalAddress.Country.IdentificationCode = QStringLiteral("RS");
    request.CustomerParty.Contact.FirstName = QStringLiteral("Marko");
    request.CustomerParty.Contact.FamilyName = QStringLiteral("Marković");
    request.CustomerParty.Contact.Telephone = QStringLiteral("013-351-200");
    request.DocumentResponse.ResponseCode = 7;
    request.DocumentResponse.DocumentReference.Id = QStringLiteral("OTP-2026-0142");
    request.DocumentResponse.DocumentReference.IssueDate = FromDate(QDate(2026, 12, 2));
    request.DocumentResponse.DocumentReference.Party =
        Company(QStringLiteral("101234567"), QStringLiteral("10520"));
    for (const QString &uri : fileUris)
        request.AdditionalDocumentReferences.append({TAttachment{uri, {}}});
    return request;
}

TEST(UblWriter, WritesWhatTheReaderReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("files/utovar.png"));
    const QString note = dir.filePath(QStringLiteral("files/tovarni list.pdf"));
    WriteFile(photo, QByteArray("\x89PNG\r\n\x1a\n\0\0binary", 16));
    WriteFile(note, "%PDF-1.4 tovarni list");
    const TRequest sent = TransportationStart(
        {QUrl::fromLocalFile(photo).toString(), note});

    const QString path = dir.filePath(QStringLiteral("request.xml"));
    WriteFile(path, TUblWriter().Write(sent));
    TEnvelope envelope;
    const QString extracted = dir.filePath(QStringLiteral("extracted"));
    envelope.Body.Request.AdditionalDocumentReferences.append(
        {TAttachment{QUrl::fromLocalFile(extracted).toString(), {}}});
    TProblemDetails problem;
    ASSERT_TRUE(TEDispatchNoteClient().ParseXML(path, envelope, problem))
        << problem.Detail.toStdString();
    const TRequest &read = envelope.Body.Request;

    EXPECT_EQ(read.RequestType, rtApplicationResponse);
    EXPECT_EQ(read.Id, sent.Id);
    EXPECT_EQ(read.IssueDate, sent.IssueDate);
    EXPECT_EQ(read.Notes, sent.Notes);
    EXPECT_TRUE(read.SupplierPartyPresent);
    EXPECT_EQ(read.SupplierParty.CompanyId, QStringLiteral("101234567"));
    EXPECT_EQ(read.SupplierParty.PublicFundsUserNumber, QStringLiteral("10520"));
    const TParty &customer = read.CustomerParty;
    EXPECT_EQ(customer.CompanyId, QStringLiteral("107775252"));
    EXPECT_EQ(customer.Name, sent.CustomerParty.Name);
    EXPECT_EQ(customer.RegistrationName, sent.CustomerParty.RegistrationName);
    EXPECT_EQ(customer.RegistrationNumber, QStringLiteral("20869500"));
    EXPECT_EQ(customer.PostalAddress.StreetName, QStringLiteral("Obala Tamiša bb"));
    EXPECT_EQ(customer.PostalAddress.PostalZone, 26000);
    EXPECT_EQ(customer.PostalAddress.Country.IdentificationCode, QStringLiteral("RS"));
    EXPECT_EQ(customer.Contact.FirstName, QStringLiteral("Marko"));
    EXPECT_EQ(customer.Contact.FamilyName, QStringLiteral("Marković"));
    EXPECT_EQ(customer.Contact.Telephone, QStringLiteral("013-351-200"));
    EXPECT_EQ(read.DocumentResponse.ResponseCode, 7);
    const TDocumentReference &answered = read.DocumentResponse.DocumentReference;
    EXPECT_EQ(answered.Id, QStringLiteral("OTP-2026-0142"));
    EXPECT_EQ(answered.IssueDate, sent.DocumentResponse.DocumentReference.IssueDate);
    EXPECT_EQ(answered.Party.CompanyId, QStringLiteral("101234567"));
    EXPECT_EQ(answered.Party.PublicFundsUserNumber, QStringLiteral("10520"));

    ASSERT_EQ(read.AdditionalDocumentReferences.size(), 2);
    EXPECT_EQ(ReadFile(QUrl(read.AdditionalDocumentReferences[0].Attachment.FileUri).toLocalFile()),
              ReadFile(photo));
    EXPECT_EQ(QUrl(read.AdditionalDocumentReferences[1].Attachment.FileUri).fileName(),
              QStringLiteral("tovarni list.pdf"));
    EXPECT_EQ(ReadFile(QUrl(read.AdditionalDocumentReferences[1].Attachment.FileUri).toLocalFile()),
              ReadFile(note));
}

TEST(UblWriter, WritesTheCountryCustomizationAndTheTaxPrefixOnce)
{
    const QByteArray document = TUblWriter().Write(TransportationStart({}));
    EXPECT_TRUE(document.contains(
        "<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:application_response:1:2025.12"));
    EXPECT_TRUE(document.contains("<cbc:CompanyID>RS101234567</cbc:CompanyID>"));
    EXPECT_FALSE(document.contains("RSRS"));
    EXPECT_TRUE(document.contains("<cbc:ID>JBKJS:10520</cbc:ID>"));
    EXPECT_TRUE(document.contains("&lt;s&gt; &amp; znakovima"));
}

TEST(UblWriter, RefusesWhatItCannotSend)
{
    TRequest despatch = TransportationStart({});
    despatch.RequestType = rtDespatchAdvice;
    EXPECT_THROW(TUblWriter().Write(despatch), TFailure);
    EXPECT_THROW(TUblWriter().Write(TransportationStart({QStringLiteral("/no/such/file.pdf")})),
                 TFailure);
    EXPECT_THROW(
        TUblWriter().Write(TransportationStart({QStringLiteral("https://example.org/a.pdf")})),
        TFailure);
}

} // namespace
