#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace edntest {

// A party of a generated despatch advice, as its XML names it.
struct TPartyText {
    QString TaxNumber;
    QString Name;
    QString Street;
    QString City;
    QString PostalZone;
    QString RegistrationNumber;
};

// The cac:Party of a party, laid out as in the public sample eotpremnica-001.xml.
QString PartyXml(const TPartyText &party);

// A despatch advice of the country profile (valid UBL 2.1), made from the public sample
// eotpremnica-001.xml with one stage and one line: its number, issue date, the
// cac:AdditionalDocumentReference elements (XML text, may be empty) and its supplier's and
// customer's cac:Party.
QByteArray DespatchAdviceXml(const QString &number, const QDate &issueDate,
                             const QString &references, const QString &supplierParty,
                             const QString &customerParty);

} // namespace edntest
