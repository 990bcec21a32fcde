// Reads a generated despatch advice of 10,000 lines with the library's UBL reader and, in the
// same run, with a bare QXmlStreamReader pass over the same file, and prints both speeds and
// their ratio. The reader should keep at least half the speed of the bare pass.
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

QByteArray Party(const char *element, const char *name, const char *taxNumber)
{
    return QByteArray("<cac:") + element + "><cac:Party>"
        + R"(<cbc:EndpointID schemeID="9948">)" + taxNumber + "</cbc:EndpointID>"
        + "<cac:PartyName><cbc:Name>" + name + "</cbc:Name></cac:PartyName>"
        + "<cac:PostalAddress><cbc:StreetName>Batajnički drum 14</cbc:StreetName>"
          "<cbc:CityName>Beograd-Zemun</cbc:CityName><cbc:PostalZone>11080</cbc:PostalZone>"
          "<cac:Country><cbc:IdentificationCode>RS</cbc:IdentificationCode></cac:Country>"
          "</cac:PostalAddress>"
        + "<cac:PartyTaxScheme><cbc:CompanyID>RS" + taxNumber + "</cbc:CompanyID>"
        + "<cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>"
        + "<cac:PartyLegalEntity><cbc:RegistrationName>" + name
        + " d.o.o.</cbc:RegistrationName><cbc:CompanyID>21598734</cbc:CompanyID>"
          "</cac:PartyLegalEntity></cac:Party></cac:" + element + ">\n";
}

QByteArray Document()
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<DespatchAdvice xmlns="urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2"
 xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
 xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
<cbc:CustomizationID>urn:fdc:mfin.gov.rs:logistics:trns:despatch_advice:1:2025.12
</cbc:CustomizationID>
<cbc:ID>OT-BENCH/26</cbc:ID><cbc:IssueDate>2026-12-03</cbc:IssueDate>
<cbc:DespatchAdviceTypeCode>Ext</cbc:DespatchAdviceTypeCode>
<cac:OrderReference><cbc:ID>NAR-2026-999</cbc:ID></cac:OrderReference>
)";
    xml += Party("DespatchSupplierParty", "Javor Promet", "104328974");
    xml += Party("DeliveryCustomerParty", "Pekara Kruna", "101212330");
    xml += "<cac:Shipment><cbc:ID>POS-BENCH</cbc:ID>"
           R"(<cbc:GrossWeightMeasure unitCode="KGM">64000</cbc:GrossWeightMeasure>)"
           "</cac:Shipment>\n";
    for (int line = 1; line <= kLines; ++line) {
        const QByteArray number = QByteArray::number(line);
        xml += "<cac:DespatchLine><cbc:ID>" + number + "</cbc:ID>"
            + R"(<cbc:DeliveredQuantity unitCode="H87">)" + QByteArray::number(line % 97 + 1)
            + "</cbc:DeliveredQuantity><cac:OrderLineReference><cbc:LineID>" + number
            + "</cbc:LineID></cac:OrderLineReference><cac:Item>"
              "<cbc:Description>Šerpa emajlirana, bela, sa poklopcem</cbc:Description>"
              "<cbc:Name>Šerpa emajlirana 3 l, serija "
            + number + "</cbc:Name><cac:SellersItemIdentification><cbc:ID>MP-3L-" + number
            + "</cbc:ID></cac:SellersItemIdentification><cac:StandardItemIdentification>"
              R"(<cbc:ID schemeID="0160">86030015)" + QByteArray::number(10000 + line)
            + "</cbc:ID></cac:StandardItemIdentification><cac:AdditionalItemProperty>"
              "<cbc:Name>Boja</cbc:Name><cbc:Value>Bela</cbc:Value></cac:AdditionalItemProperty>"
              "</cac:Item></cac:DespatchLine>\n";
    }
    xml += "</DespatchAdvice>\n";
    return xml;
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
