#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

namespace edntest {

// Documents to import into the host, in a sandbox scenario: despatch advices the company
// received as customer and a receipt advice it received as supplier, made to reach every
// matching rule of the import, and the public samples of the country profile served as they
// are. Each document is in the feed of one role only; the rows of the company's list are made
// by the test (seodirection 1 and type "W" for a despatch advice, -1 and "J" for a receipt
// advice). TSandboxProcess(Scenario(), Files()).
class TImportScenario {
public:
    struct TDocument {
        QString Id{};     // the SEO identifier
        QString Model{};  // DespatchAdvices or ReceiptAdvices
        QString Number{}; // the number the feed gives it: its cbc:ID
        QString Path{};   // inside the scenario folder
        QByteArray Xml{};
        int SeoDirection = 1; // the company's side: 1 customer, -1 supplier
        QString Type() const;
    };

    TImportScenario();

    static QString ApiKey();
    // The company, as the host's settings name it and as the documents write it.
    static QString CompanyCode();                 // "RS" and the tax number
    static QString CompanyPublicFundsUserNumber();

    // Despatch advice by carrier: a new supplier that is a public-funds user, the company as
    // customer; three stages, a new carrier, a known carrier whose stored tax number has
    // "RS" and blanks, and the company, with the plates "BG 123-AB", "bg123ab" and
    // "ČA-123-AB"; times with offsets; a line matched by barcode, one without barcode, one
    // with an unknown barcode.
    const TDocument &ByCarrier() const { return m_documents[0]; }
    // Despatch advice picked up in person, a return: a known supplier whose registration
    // number differs, found among partners of the same tax number by its public-funds number;
    // no actual despatch date; lines matched by the supplier's code, by its barcode and by the
    // product's barcode.
    const TDocument &PickedUp() const { return m_documents[1]; }
    // Receipt advice the company received as supplier, from a known customer, who also
    // carried the goods.
    const TDocument &ReceiptAdvice() const { return m_documents[2]; }
    // The public samples of the country profile, under their file names' stems.
    QList<TDocument> Samples() const;
    // Every document: the three above, then the samples.
    const QList<TDocument> &Documents() const { return m_documents; }

    QJsonObject Scenario() const;
    QMap<QString, QByteArray> Files() const;

private:
    QList<TDocument> m_documents;
};

} // namespace edntest
