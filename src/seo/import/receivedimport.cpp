/*
 * ImportReceivedDocument first checks the row and its XML. It then puts every partner question
 * through one PartnerPlanner into a TImportPlan and fills a TImportTarget from the data module.
 * Only after that does it hand both to DocumentImport::Write. A refusal before writing is raised
 * with its own message; a failure while writing is raised again with the import-error prefix.
 * ImportRowOf copies the list's current row by column name.
 */
#include "receivedimport.h"

#include "importlookups.h"
#include "partnerplanner.h"

#include <seo/domain/documentxmlmatch.h>
#include <seo/domain/resourcestrings.h>
#include <seo/domain/shipmentmethodtypehelper.h>
#include <seo/store/seodm.h>
#include <seo/store/sqldataset.h>

#include <edispatchnote/envelope.h>
#include <edispatchnote/taxnumber.h>
#include <host/error.h>
#include <host/userdesc.h>

namespace seo {

TImportRow ImportRowOf(const SqlDataSet &list)
{
    TImportRow row;
    row.SeoDocumentId = list.Value(QStringLiteral("seodocumentid")).toLongLong();
    row.SeoId = list.Value(QStringLiteral("seoid")).toString();
    row.Type = list.Value(QStringLiteral("type")).toString();
    row.Direction = list.Value(QStringLiteral("seodirection")).toInt();
    row.Number = list.Value(QStringLiteral("number")).toString();
    return row;
}

std::optional<TImportedDocument> ImportReceivedDocument(const TSEODM &dm, const TImportRow &row,
                                                        const edn::TEnvelope &envelope,
                                                        const TImportQuestions &questions)
{
    const edn::TRequest &request = envelope.Body.Request;
    const QString &type = row.Type;
    const int direction = row.Direction;
    // Only "J" counts as a receipt advice; every other type takes the supplier as the partner.
    const bool receiptAdvice = type == QLatin1String("J");
    if (row.SeoId.trimmed().isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    RequireXmlOfDocument(request, type, row.Number);

    // The other side: the supplier of a despatch advice the company received, the customer of
    // a receipt advice it received as the supplier. It becomes the document's partner, found
    // and added by its tax number: a document that does not give it is not imported.
    const bool customerSide = receiptAdvice && direction < 0;
    const edn::TParty &partnerParty = customerSide ? request.CustomerParty : request.SupplierParty;
    // The error names the side and the XML element that lacks a tax number, so the user can find
    // it in the file.
    if (edn::BareTaxNumber(partnerParty.CompanyId).isEmpty())
        throw host::Error(res::SEO_IMPORT_PARTNER_WITHOUT_TAX_NUMBER_FMT.arg(
            customerSide ? res::SEO_IMPORT_CUSTOMER : res::SEO_IMPORT_SUPPLIER,
            customerSide ? QStringLiteral("cac:DeliveryCustomerParty")
                         : QStringLiteral("cac:DespatchSupplierParty")));

    // Every question is asked before anything is written: the partner, then the carriers in
    // the order of the stages.
    const ImportLookups lookups(dm.Connection());
    // The company's info is read once so the planner can tell the company itself from a partner.
    TCompanyInfoDesc company;
    dm.GetCompanyInfo(company);
    PartnerPlanner planner(lookups, company, questions);
    TImportPlan plan;
    const auto partner = planner.Choose(
        partnerParty, customerSide ? res::SEO_IMPORT_ROLE_CUSTOMER : res::SEO_IMPORT_ROLE_SUPPLIER);
    if (!partner)
        return std::nullopt;
    plan.Partner = *partner;
    const bool carriers = TShipmentMethodTypeHelper::NamesCarrier(request.ShipmentMethodType);
    for (const edn::TShipmentStage &stage : request.Shipment.ShipmentStages) {
        // Without carriers each stage still gets a Kind::None entry, so Carriers stays aligned by
        // index with the shipment's stages.
        if (!carriers) {
            plan.Carriers << TPartnerChoice{};
            continue;
        }
        const auto carrier = planner.Choose(stage.CarrierParty, res::SEO_IMPORT_ROLE_CARRIER);
        // Declining any carrier cancels the whole import before anything is written.
        if (!carrier)
            return std::nullopt;
        plan.Carriers << *carrier;
    }

    TImportTarget target;
    target.SeoDocumentId = row.SeoDocumentId;
    target.SeoDirection = direction;
    host::TUserDesc user;
    // Without a current user, UserId stays 0.
    if (dm.GetUser(user))
        target.UserId = user.Id;
    target.Currency = dm.GetDefaultCurrency();
    // The lambda holds dm by reference and is called within Write, while dm is still alive. The
    // number is drawn for the date on which Write calls it.
    target.NextNumber = [&dm](const QString &typeCode, const QString &returnFlag) {
        return dm.GetDocumentNymber(typeCode, returnFlag, QDate::currentDate(), 0);
    };
    TImportedDocument imported;
    try {
        imported = DocumentImport(dm.Connection(), lookups, request, plan).Write(target);
    } catch (const host::Error &error) {
        // The writing's own message follows the import-error prefix.
        throw host::Error(res::SEO_DOC_IMPORT_ERROR_FMT + error.Text());
    }
    return imported;
}

} // namespace seo
