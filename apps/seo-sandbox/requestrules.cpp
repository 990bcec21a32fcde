/*
 * Decides whether the sandbox refuses a posted application response. A refusal carries a code, a
 * message and the path of the offending element; passing yields nothing. Check runs a fixed
 * sequence and the first failure wins: the sender (only when the key has a company), a known
 * response code, a found document, the issue date, the document's model, the company's part in it,
 * and finally the document's state. A table of seven codes gives each code the model it answers
 * and the parts allowed to send it. AnsweredModel exposes that lookup alone.
 */
#include "requestrules.h"

#include "edispatchnote/ublnames.h"

#include <QSet>
#include <QStringList>

#include <array>

namespace {

const QString kDespatchAdvices = QStringLiteral("DespatchAdvices");
const QString kReceiptAdvices = QStringLiteral("ReceiptAdvices");

const QString kSenderPath = QStringLiteral("/ApplicationResponse/cac:SenderParty");
const QString kCodePath =
    QStringLiteral("/ApplicationResponse/cac:DocumentResponse/cac:Response/cbc:ResponseCode");
const QString kReferencePath =
    QStringLiteral("/ApplicationResponse/cac:DocumentResponse/cac:DocumentReference");

// What a response code answers and who may send it: the model of the answered document and
// the company's parts in it (Supplier, Customer, Carrier) that send it.
struct TCodeRule {
    int Code;
    const char *Name;
    QString Model;
    QStringList Parts;
};

// Built once on first use. Code 2 has no entry, so RuleOf never finds it.
const std::array<TCodeRule, 7> &CodeRules()
{
    static const std::array<TCodeRule, 7> rules{{
        {1, "otkazivanje otpremnice", kDespatchAdvices, {QStringLiteral("Supplier")}},
        {3, "prihvatanje prijemnice", kReceiptAdvices, {QStringLiteral("Supplier")}},
        {4, "odbijanje prijemnice", kReceiptAdvices, {QStringLiteral("Supplier")}},
        {5, "pretovar", kDespatchAdvices,
         {QStringLiteral("Supplier"), QStringLiteral("Carrier")}},
        {6, "potvrda isporuke", kDespatchAdvices, {QStringLiteral("Customer")}},
        {7, "početak prevoza", kDespatchAdvices, {QStringLiteral("Supplier")}},
        {8, "promena vozila", kDespatchAdvices,
         {QStringLiteral("Supplier"), QStringLiteral("Carrier")}},
    }};
    return rules;
}

// Non-numeric text leaves ok false and no rule matches. "07" parses to 7 and finds the rule for 7.
const TCodeRule *RuleOf(const QString &responseCode)
{
    bool ok = false;
    const int code = responseCode.toInt(&ok);
    for (const TCodeRule &rule : CodeRules()) {
        if (ok && rule.Code == code)
            return &rule;
    }
    return nullptr;
}

QString KindOf(const QString &model)
{
    // Any model other than DespatchAdvices is named as a receipt advice.
    return model == kDespatchAdvices ? QStringLiteral("otpremnica") : QStringLiteral("prijemnica");
}

QString PartsText(const QStringList &parts)
{
    QStringList names;
    for (const QString &part : parts) {
        // Anything other than Supplier or Customer gets the carrier's name. For example,
        // {Supplier, Carrier} becomes the two names joined with " ili ".
        names.append(part == u"Supplier"   ? QStringLiteral("dobavljač")
                     : part == u"Customer" ? QStringLiteral("kupac")
                                           : QStringLiteral("prevoznik"));
    }
    return names.join(QStringLiteral(" ili "));
}

std::optional<TRequestRules::TRefusal> SenderRefusal(const TSandboxScenario::TCompany &company,
                                                     const TPostedRequest &request)
{
    const QString code = QStringLiteral("SenderUnknown");
    // The EndpointID must equal the company id exactly. An empty one gets its own message.
    if (request.SenderId != company.CompanyId)
        return TRequestRules::TRefusal{
            code,
            request.SenderId.isEmpty()
                ? QStringLiteral("Pošiljalac nije naveden: nedostaje cbc:EndpointID sa "
                                 "schemeID 9948.")
                : QStringLiteral("PIB pošiljaoca %1 ne pripada kompaniji kojoj pripada API "
                                 "ključ.")
                      .arg(request.SenderId),
            kSenderPath + QStringLiteral("/cbc:EndpointID")};
    const QString path = kSenderPath + QStringLiteral("/cac:PartyIdentification/cbc:ID");
    const QString prefix = edn::ubl::kPublicFundsPrefix.toString();
    QSet<QString> numbers;
    // Only ids with the public-funds prefix count. The rest after the prefix is trimmed, and the
    // set counts duplicates once, so "PREFIX 123" and "PREFIX123" are one number, 123.
    for (const QString &id : request.SenderIdentifications) {
        if (id.startsWith(prefix))
            numbers.insert(id.mid(prefix.size()).trimmed());
    }
    // Every listed number must be the company's. A company without a number refuses any prefixed
    // id, since no number equals an empty one.
    for (const QString &number : std::as_const(numbers)) {
        if (number != company.PublicFundsUserNumber)
            return TRequestRules::TRefusal{
                code,
                QStringLiteral("JBKJS %1 pošiljaoca ne pripada kompaniji kojoj pripada API "
                               "ključ.")
                    .arg(number),
                path};
    }
    // A company that has a number must also be named by it at least once.
    if (!company.PublicFundsUserNumber.isEmpty() && numbers.isEmpty())
        return TRequestRules::TRefusal{
            code,
            QStringLiteral("Kompanija je korisnik javnih sredstava: pošiljalac mora da navede "
                           "%1%2.")
                .arg(prefix, company.PublicFundsUserNumber),
            path};
    return std::nullopt;
}

std::optional<TRequestRules::TRefusal> StateRefusal(const TCodeRule &rule,
                                                    const TSandboxScenario::TDocument &document)
{
    // The state comes from the document's Details. Transport has started when
    // TransportationStartDate is non-empty. Delivery is confirmed by a non-empty confirmation date
    // or by the status alone.
    const QString status = document.Details.value(QStringLiteral("Status")).toString();
    const bool started =
        !document.Details.value(QStringLiteral("TransportationStartDate")).toString().isEmpty();
    const bool confirmed =
        !document.Details.value(QStringLiteral("DeliveryConfirmationDateUtc")).toString().isEmpty()
        || status == u"Delivery confirmed";
    // A despatch advice is under way while it is sent or received, and nothing else.
    const bool underWay = status == u"Sent" || status == u"Received";
    const QString &number = document.Number;
    const auto refusal = [](const char *code, const QString &details) {
        return TRequestRules::TRefusal{QLatin1String(code), details, kCodePath};
    };
    const auto invalid = [&]() {
        return refusal("InvalidState",
                       QStringLiteral("Odgovor %1 (%2) nije dozvoljen za dokument %3 u statusu "
                                      "%4.")
                           .arg(rule.Code)
                           .arg(QLatin1String(rule.Name), number, status));
    };

    // A receipt advice accepts an answer only while Received. An Accepted or Rejected one gets the
    // more specific refusal first.
    if (rule.Model == kReceiptAdvices) {
        if (status == u"Accepted" || status == u"Rejected")
            return refusal("ReceiptAdviceAlreadyAnswered",
                           QStringLiteral("Prijemnica %1 je već %2.")
                               .arg(number, status == u"Accepted" ? QStringLiteral("prihvaćena")
                                                                  : QStringLiteral("odbijena")));
        if (status != u"Received")
            return invalid();
        return std::nullopt;
    }
    // Checked before the code-specific cases, so any answer to a cancelled despatch advice gets
    // this refusal.
    if (status == u"Cancelled")
        return refusal("DocumentAlreadyCancelled",
                       QStringLiteral("Otpremnica %1 je već otkazana.").arg(number));
    switch (rule.Code) {
    case 1:
        if (status != u"Sent")
            return invalid();
        break;
    // A second start is refused even while the document is under way, before the status itself is
    // checked.
    case 7:
        if (started)
            return refusal("TransportationAlreadyStarted",
                           QStringLiteral("Početak prevoza po otpremnici %1 je već prijavljen.")
                               .arg(number));
        if (!underWay)
            return invalid();
        break;
    // The order decides which refusal is reported. For example, a despatch advice that is
    // confirmed but never started reports DeliveryAlreadyConfirmed, not TransportationNotStarted.
    default: // 5, 6, 8: a shipment on its way
        if (confirmed)
            return refusal("DeliveryAlreadyConfirmed",
                           QStringLiteral("Isporuka po otpremnici %1 je već potvrđena.")
                               .arg(number));
        if (!started)
            return refusal("TransportationNotStarted",
                           QStringLiteral("Početak prevoza po otpremnici %1 nije prijavljen; "
                                          "%2 mu ne može prethoditi.")
                               .arg(number, QLatin1String(rule.Name)));
        if (!underWay)
            return invalid();
        break;
    }
    return std::nullopt;
}

} // namespace

QString TRequestRules::AnsweredModel(const QString &responseCode)
{
    const TCodeRule *rule = RuleOf(responseCode);
    // An unknown or non-numeric code gives an empty model.
    return rule != nullptr ? rule->Model : QString();
}

std::optional<TRequestRules::TRefusal>
TRequestRules::Check(const TSandboxScenario::TCompany &company, const TPostedRequest &request,
                     const TSandboxScenario::TDocument *document)
{
    // An empty CompanyId skips both the sender check and the role check, but every other check
    // still applies.
    const bool withCompany = !company.CompanyId.isEmpty();
    if (withCompany) {
        if (const auto refusal = SenderRefusal(company, request))
            return refusal;
    }
    const TCodeRule *rule = RuleOf(request.ResponseCode);
    if (rule == nullptr)
        return TRefusal{QStringLiteral("ResponseCodeNotAllowed"),
                        request.ResponseCode == u"2"
                            ? QStringLiteral("Zaplenu robe (šifra 2) evidentira nadležni organ; "
                                             "strana u prometu je ne prijavljuje.")
                            : QStringLiteral("Šifra odgovora \"%1\" nije poznata; strane u "
                                             "prometu šalju šifre 1 i 3 do 8.")
                                  .arg(request.ResponseCode),
                        kCodePath};
    // The document is looked up elsewhere. A null pointer here is reported with the number taken
    // from the request.
    if (document == nullptr)
        return TRefusal{QStringLiteral("DocumentNotFound"),
                        QStringLiteral("Dokument broj %1 nije pronađen.").arg(request.Number),
                        kReferencePath + QStringLiteral("/cbc:ID")};
    // Compared only when the document has an issue date, as exact text. A reference without a date
    // fails against a dated document.
    if (!document->IssueDate.isEmpty() && request.IssueDate != document->IssueDate)
        return TRefusal{QStringLiteral("IssueDateMismatch"),
                        request.IssueDate.isEmpty()
                            ? QStringLiteral("Datum izdavanja dokumenta %1 nije naveden u "
                                             "referenci.")
                                  .arg(document->Number)
                            : QStringLiteral("Datum izdavanja %1 u referenci ne odgovara datumu "
                                             "izdavanja dokumenta %2 (%3).")
                                  .arg(request.IssueDate, document->Number, document->IssueDate),
                        kReferencePath + QStringLiteral("/cbc:IssueDate")};
    // For example, code 3 sent for a despatch advice fails here, because its rule answers
    // ReceiptAdvices.
    if (document->Model != rule->Model)
        return TRefusal{QStringLiteral("ResponseCodeNotAllowed"),
                        QStringLiteral("Odgovor %1 (%2) odnosi se na dokument vrste %3, a "
                                       "dokument %4 je %5.")
                            .arg(rule->Code)
                            .arg(QLatin1String(rule->Name), KindOf(rule->Model), document->Number,
                                 KindOf(document->Model)),
                        kCodePath};
    // Enough if any one of the rule's parts is among the document's roles. For code 5, being the
    // Carrier alone suffices.
    bool takesPart = false;
    for (const QString &part : rule->Parts)
        takesPart = takesPart || document->Roles.contains(part);
    if (withCompany && !takesPart)
        return TRefusal{QStringLiteral("ResponseCodeNotAllowed"),
                        QStringLiteral("Odgovor %1 (%2) šalje %3 dokumenta, a kompanija to nije "
                                       "za dokument %4.")
                            .arg(rule->Code)
                            .arg(QLatin1String(rule->Name), PartsText(rule->Parts),
                                 document->Number),
                        kCodePath};
    // Reached only after every earlier check passed, so the state check always works on a known
    // rule and a found document.
    return StateRefusal(*rule, *document);
}
