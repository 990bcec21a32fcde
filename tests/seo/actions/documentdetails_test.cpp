// What the list shows of an unlinked document, read from its XML: the partner is the other
// side of the document, whichever the company is.
#include <seo/domain/documentdetails.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/envelope.h>

#include <gtest/gtest.h>

namespace {

edn::TParty Party(const char *name, const char *street, const char *city, int zone)
{
    edn::TParty party;
    party.Name = QString::fromUtf8(name);
    party.PostalAddress.StreetName = QString::fromUtf8(street);
    party.PostalAddress.CityName = QString::fromUtf8(city);
    party.PostalAddress.PostalZone = zone;
    return party;
}

TEST(DocumentDetailsTest, ThePartnerIsTheOtherSide)
{
    edn::TRequest request;
    request.IssueDate = edn::FromDate(QDate(2026, 12, 4));
    request.SupplierParty = Party("Dobavljač d.o.o.", " Magacinska 1 ", "Beograd", 11000);
    request.CustomerParty = Party("Kupac a.d.", "Partnerska 2", "Novi Sad", 0);
    struct Case {
        const char *name;
        edn::TModel model;
        edn::TRole role; // the company's
        const char *partner;
    };
    const Case cases[] = {
        {"despatch advice sent", edn::moDespatchAdvices, edn::roSupplier, "Kupac a.d."},
        {"despatch advice received", edn::moDespatchAdvices, edn::roCustomer, "Dobavljač d.o.o."},
        {"despatch advice carried", edn::moDespatchAdvices, edn::roCarrier, "Kupac a.d."},
        {"receipt advice sent", edn::moReceiptAdvices, edn::roCustomer, "Dobavljač d.o.o."},
        {"receipt advice received", edn::moReceiptAdvices, edn::roSupplier, "Kupac a.d."},
        {"receipt advice carried", edn::moReceiptAdvices, edn::roCarrier, "Dobavljač d.o.o."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const seo::TDocumentDetails details = seo::DocumentDetailsOf(request, c.model, c.role);
        EXPECT_EQ(details.Partner, QString::fromUtf8(c.partner));
        EXPECT_EQ(details.IssueDate, QDate(2026, 12, 4));
        // The supplier's address is where the goods leave from; a postal zone left out (0)
        // is no part of an address.
        EXPECT_EQ(details.DespatchAddress, QStringLiteral("Magacinska 1, Beograd, 11000"));
        EXPECT_EQ(details.DeliveryAddress, QStringLiteral("Partnerska 2, Novi Sad"));
    }
    EXPECT_FALSE(seo::DocumentDetailsOf(edn::TRequest{}, edn::moDespatchAdvices, edn::roCustomer)
                     .IssueDate.isValid());
}

// The goods go from the shipment's despatch address to its delivery address, which are often
// not the parties' seats (a warehouse, a shop); a seat stands in only where the shipment names
// no address.
TEST(DocumentDetailsTest, TheAddressesAreTheShipmentsRoute)
{
    edn::TRequest request;
    request.SupplierParty = Party("Dobavljač", "Sedište 1", "Zrenjanin", 23000);
    request.CustomerParty = Party("Kupac", "Batajnički drum 14", "Beograd-Zemun", 11080);
    edn::TPostalAddress shop;
    shop.Id = QStringLiteral("MP02NS");
    shop.StreetName = QStringLiteral("Futoška 23");
    shop.CityName = QStringLiteral("Novi Sad");
    shop.PostalZone = 21000;
    edn::TPostalAddress store;
    store.Id = QStringLiteral("AB-ZR-01");
    store.StreetName = QStringLiteral("Magacin 7");
    store.CityName = QStringLiteral("Zrenjanin");
    edn::TPostalAddress codeOnly;
    codeOnly.Id = QStringLiteral("X1");
    struct Case {
        const char *name;
        edn::TPostalAddress despatch;
        edn::TPostalAddress delivery;
        const char *despatchText;
        const char *deliveryText;
    };
    const Case cases[] = {
        {"both given", store, shop, "Magacin 7, Zrenjanin", "Futoška 23, Novi Sad, 21000"},
        {"delivery only", {}, shop, "Sedište 1, Zrenjanin, 23000", "Futoška 23, Novi Sad, 21000"},
        {"despatch only", store, {}, "Magacin 7, Zrenjanin", "Batajnički drum 14, Beograd-Zemun, 11080"},
        {"an object code without address", codeOnly, codeOnly, "Sedište 1, Zrenjanin, 23000",
         "Batajnički drum 14, Beograd-Zemun, 11080"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        request.Shipment.Delivery.Despatch.DespatchAddress = c.despatch;
        request.Shipment.Delivery.DeliveryAddress = c.delivery;
        for (const edn::TModel model : {edn::moDespatchAdvices, edn::moReceiptAdvices}) {
            const seo::TDocumentDetails details =
                seo::DocumentDetailsOf(request, model, edn::roCustomer);
            EXPECT_EQ(details.DespatchAddress, QString::fromUtf8(c.despatchText));
            EXPECT_EQ(details.DeliveryAddress, QString::fromUtf8(c.deliveryText));
        }
    }
}

} // namespace
