/*
 * Answers the service's HTTP calls from a loaded scenario. Every public call builds a TCall and
 * goes through Serve. Serve logs the call and picks the first matching scenario fault, then
 * applies its delay. It then tries, in order, the key and carrier refusals, the fault's forced
 * reply and finally the call's own answer, and writes the final status into the log. PostRequest
 * parses and checks a posted application response, records it in m_requests and settles it at
 * once, or with LateOutcomes once the Request feed of its day is read. Settling appends outcome
 * changes to the feeds and, on success, updates the answered document. m_mutex guards the
 * scenario, the lists and the call log.
 */
#include "sandboxservice.h"

#include "requestrules.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/recordjson.h"
#include "edispatchnote/ublnames.h"
#include "edispatchnote/ublreader.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <QUuid>

#include <optional>
#include <stdexcept>

namespace {

// The feed's page size: page 2 starts at the change with index 2000.
constexpr int kPageSize = 1000;

// An unknown segment gives an empty role, which matches no change and is never treated as a
// carrier.
QString RoleOf(const QString &segment)
{
    if (segment == u"carriers")
        return QStringLiteral("Carrier");
    if (segment == u"customers")
        return QStringLiteral("Customer");
    if (segment == u"suppliers")
        return QStringLiteral("Supplier");
    if (segment == u"requests")
        return QStringLiteral("Request");
    return {};
}

// An unknown segment gives an empty model, which matches no document, because Load accepts only
// known models.
QString ModelOf(const QString &segment)
{
    if (segment == u"despatch-advices")
        return QStringLiteral("DespatchAdvices");
    if (segment == u"receipt-advices")
        return QStringLiteral("ReceiptAdvices");
    if (segment == u"application-responses")
        return QStringLiteral("ApplicationResponses");
    return {};
}

TSandboxReply Json(const QJsonObject &object, int status = 200)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// The reply uses the problem-details shape, and the content type is replaced after Json has built
// it.
TSandboxReply Problem(int status, const QString &title, const QString &detail)
{
    TSandboxReply reply = Json({{QStringLiteral("type"), QStringLiteral("about:blank")},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("status"), status},
                                {QStringLiteral("detail"), detail}},
                               status);
    reply.ContentType = "application/problem+json; charset=utf-8";
    return reply;
}

// The scenario speaks in the records' field names; the service answers in camelCase and calls
// an advice's number documentNumber.
QJsonValue ServiceKeys(const QJsonValue &value, bool inAdvice = false)
{
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue &element : value.toArray())
            result.append(ServiceKeys(element));
        return result;
    }
    if (!value.isObject())
        return value;
    QJsonObject result;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString key = it.key();
        if (inAdvice && key == u"Number")
            key = QStringLiteral("documentNumber");
        else if (!key.isEmpty())
            key[0] = key[0].toLower();
        // This is decided from the original key, before lowercasing. Array elements always recurse
        // with inAdvice false.
        const bool advice = it.key() == u"DespatchAdvice" || it.key() == u"ReceiptAdvice";
        result.insert(key, ServiceKeys(it.value(), advice));
    }
    return result;
}

QString NowUtc()
{
    // A UTC time in ISO form ends in "Z", which Subscribe relies on when it chops that letter.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Builds one business message of a request's outcome; its severity is always Error.
QJsonObject Message(const QString &code, const QString &validationCode, const QString &details,
                    const QString &path)
{
    return {{QStringLiteral("Code"), code},
            {QStringLiteral("XmlValidationCode"), validationCode},
            {QStringLiteral("Severity"), QStringLiteral("Error")},
            {QStringLiteral("Details"), details},
            {QStringLiteral("Path"), path}};
}

// What a successful request changes: the feed it shows in, its event, the advice it touches
// and the advice's new status (empty when it keeps its status).
struct TEffect {
    QString Role;
    QString Type;
    QString Advice;
    QString Status;
};

// Only codes 1, 3, 4, 6 and 7 have an effect. Any other code returns false, leaves *effect
// untouched, and settlement then adds only the outcome change.
bool EffectOf(int responseCode, TEffect *effect)
{
    const QString despatch = QStringLiteral("DespatchAdvice");
    const QString receipt = QStringLiteral("ReceiptAdvice");
    const QString supplier = QStringLiteral("Supplier");
    switch (responseCode) {
    case 1:
        *effect = {supplier, QStringLiteral("DespatchSupplier.DespatchAdviceCancelled"), despatch,
                   QStringLiteral("Cancelled")};
        return true;
    case 3:
        *effect = {supplier, QStringLiteral("DespatchSupplier.ReceiptAdviceAccepted"), receipt,
                   QStringLiteral("Accepted")};
        return true;
    case 4:
        *effect = {supplier, QStringLiteral("DespatchSupplier.ReceiptAdviceRejected"), receipt,
                   QStringLiteral("Rejected")};
        return true;
    case 6:
        *effect = {QStringLiteral("Customer"), QStringLiteral("DeliveryCustomer.DeliveryConfirmed"),
                   despatch, QStringLiteral("Delivery confirmed")};
        return true;
    case 7:
        *effect = {supplier, QStringLiteral("DespatchSupplier.TransportationStarted"), despatch,
                   QString()};
        return true;
    default:
        return false;
    }
}

// The content type a downloaded file comes with.
std::string ResourceContentType(const QString &resource)
{
    // Everything but a PDF, which includes a signature, is sent as XML.
    return resource == u"pdf" ? "application/pdf" : "application/xml";
}

// What the service lets a carrier do: read its change feed, a despatch advice's details, XML
// and PDF, and an application response's XML. It refuses a carrier everything else.
bool CarrierMay(const QString &call, const QString &model, const QString &resource)
{
    if (call == u"Changes")
        return true;
    // For despatch advices a carrier may read details or download the XML or PDF, but not the
    // signature.
    if (model == u"DespatchAdvices")
        return call == u"DetailsById" || resource == u"xml" || resource == u"pdf";
    // Receipt advices, and anything else not matched above, are refused to a carrier.
    if (model == u"ApplicationResponses")
        return call == u"ResourceById" && resource == u"xml";
    return false;
}

} // namespace

TSandboxService::TSandboxService(TSandboxScenario scenario, TXmlSchema schema)
    : m_scenario(std::move(scenario))
    , m_schema(std::move(schema))
{}

// Returns the index of the new log entry so that Serve can add the status later. Faults are tried
// in scenario order and only the first match applies. A fault with {"call":"Changes","page":1}
// matches page-1 reads for any role and day.
qsizetype TSandboxService::Log(const TCall &call, QJsonObject *fault)
{
    const QMutexLocker lock(&m_mutex);
    QJsonObject logged{{QStringLiteral("call"), call.Name},
                       {QStringLiteral("role"), call.Role},
                       {QStringLiteral("time"), NowUtc()}};
    const auto add = [&logged](const char *key, const QString &value) {
        if (!value.isEmpty())
            logged.insert(QLatin1String(key), value);
    };
    add("model", call.Model);
    add("id", call.Id);
    add("resource", call.Resource);
    add("day", call.Day);
    // Calls without a page pass -1. Such calls log no page and never match a fault that names one.
    if (call.Page >= 0)
        logged.insert(QStringLiteral("page"), call.Page);
    for (qsizetype i = 0; i < m_scenario.Faults.size(); ++i) {
        const QJsonObject &candidate = m_scenario.Faults.at(i);
        // A key the fault does not name matches every call; a key it does name must equal the
        // call's value exactly.
        const auto differs = [&candidate](const char *key, const QString &actual) {
            return candidate.contains(QLatin1String(key))
                && candidate.value(QLatin1String(key)).toString() != actual;
        };
        if (differs("call", call.Name) || differs("role", call.Role) || differs("day", call.Day)
            || differs("Id", call.Id) || differs("model", call.Model)
            || differs("resource", call.Resource))
            continue;
        if (candidate.contains(QStringLiteral("page"))
            && candidate.value(QStringLiteral("page")).toInt() != call.Page)
            continue;
        *fault = candidate;
        // The fault's index goes into the log, so a test can see which fault acted on which call.
        logged.insert(QStringLiteral("fault"), int(i));
        break;
    }
    m_calls.append(logged);
    return m_calls.size() - 1;
}

TSandboxReply TSandboxService::Serve(const QString &apiKey, const TCall &call,
                                     const TAnswer &answer)
{
    QJsonObject fault;
    const qsizetype logged = Log(call, &fault);
    // The delay comes before any refusal, so even a call with a wrong key is slowed. Log has
    // already released the mutex, so other calls go on while this one sleeps.
    const int delay = fault.value(QStringLiteral("delayMs")).toInt();
    if (delay > 0)
        QThread::msleep(static_cast<unsigned long>(delay));
    // Status 0 means that step produced no reply, and the next step decides.
    TSandboxReply reply = Refusal(apiKey, call);
    if (reply.Status == 0) {
        reply = Faulted(call, fault);
        if (reply.Status == 0)
            reply = answer(fault);
    }
    // Log entries are only appended in this file, so the index from Log still points at this call.
    const QMutexLocker lock(&m_mutex);
    QJsonObject entry = m_calls.at(logged).toObject();
    entry.insert(QStringLiteral("status"), reply.Status);
    m_calls.replace(logged, entry);
    return reply;
}

TSandboxReply TSandboxService::Refusal(const QString &apiKey, const TCall &call) const
{
    // The key is checked first, so a wrong key gets 401 even for a call a carrier may not make.
    if (apiKey != m_scenario.ApiKey)
        return Problem(401, QStringLiteral("Unauthorized"),
                       QStringLiteral("API ključ nije ispravan ili je istekao."));
    // Refused whether or not the document exists, so that a carrier learns nothing of it.
    if (call.Role == u"Carrier" && !CarrierMay(call.Name, call.Model, call.Resource))
        return Problem(403, QStringLiteral("Forbidden"),
                       QStringLiteral("Prevoznik nema pristup ovom resursu."));
    return {0, {}};
}

TSandboxReply TSandboxService::Faulted(const TCall &call, const QJsonObject &fault)
{
    const int status = fault.value(QStringLiteral("status")).toInt();
    // With a body, the reply is the body as given, with the fault's status or 200 when none is
    // set. {"status":503} without a body gives instead a problem reply carrying the fault's
    // Detail.
    if (fault.contains(QStringLiteral("body"))) {
        TSandboxReply reply{status == 0 ? 200 : status,
                            fault.value(QStringLiteral("body")).toString().toUtf8()};
        // A download's body comes as the file would, so that only its content is wrong.
        if (call.Name == u"ResourceById")
            reply.ContentType = ResourceContentType(call.Resource);
        return reply;
    }
    if (status != 0)
        return Problem(status, QStringLiteral("Sandbox fault"),
                       fault.value(QStringLiteral("Detail")).toString());
    // A fault that only delays, truncates or adds business messages lets the normal answer run.
    return {0, {}};
}

// Returns the first match in scenario order; an empty id or number matches any. The pointer is
// into m_scenario.Documents and is used under m_mutex.
TSandboxScenario::TDocument *TSandboxService::FindDocument(const QString &model,
                                                           const QString &id,
                                                           const QString &number)
{
    for (TSandboxScenario::TDocument &document : m_scenario.Documents) {
        if (document.Model == model && (id.isEmpty() || document.Id == id)
            && (number.isEmpty() || document.Number == number))
            return &document;
    }
    return nullptr;
}

const TSandboxScenario::TDocument *
TSandboxService::VisibleDocument(const QString &role, const QString &model, const QString &id)
{
    const TSandboxScenario::TDocument *document = FindDocument(model, id, {});
    // A document whose Roles lack the caller's role is treated as not found.
    return document != nullptr && document->Roles.contains(role) ? document : nullptr;
}

// The change is filed under today's local date, whatever day the request was posted. The day is
// returned so a Pending request can remember it. Callers hold m_mutex.
QString TSandboxService::Append(const QString &role, const QJsonObject &change)
{
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    m_scenario.Changes.append({role, day, change});
    return day;
}

TSandboxReply TSandboxService::Changes(const QString &apiKey, const QString &roleSegment,
                                       const QString &day, int page)
{
    const QString role = RoleOf(roleSegment);
    const TCall call{QStringLiteral("Changes"), role, day, page, {}, {}, {}};
    return Serve(apiKey, call, [&](const QJsonObject &) -> TSandboxReply {
        // Validation sits inside the answer, so a bad call is still logged, and the key refusal
        // and faults still come first.
        if (!QDate::fromString(day, Qt::ISODate).isValid() || page < 0)
            return Problem(400, QStringLiteral("Bad Request"),
                           QStringLiteral("Parametri date (yyyy-MM-dd) i page (od 0) su "
                                          "obavezni."));
        // The lock is taken here and not by Serve, because Serve does not hold it while it delays
        // and answers.
        const QMutexLocker lock(&m_mutex);
        // The service pages a day's changes newest first by change date, whatever order they
        // were recorded in.
        struct TDated {
            QDateTime Date;
            const QJsonObject *Change;
        };
        QList<TDated> dated;
        for (const TSandboxScenario::TChange &change : std::as_const(m_scenario.Changes)) {
            if (change.Role == role && change.Day == day)
                dated.append(
                    {edn::ParseDateTime(change.Change.value(QStringLiteral("Date")).toString(),
                                        Qt::LocalTime),
                     &change.Change});
        }
        // Newest first; stable_sort keeps changes with equal dates in the order they were
        // recorded.
        std::stable_sort(dated.begin(), dated.end(), [](const TDated &a, const TDated &b) {
            return a.Date > b.Date;
        });
        QJsonArray items;
        // Page 1 covers changes 1000 to 1999. A page past the end gives no items but still the
        // full totalCount.
        const qsizetype first = qsizetype(page) * kPageSize;
        for (qsizetype i = first; i < dated.size() && i < first + kPageSize; ++i)
            items.append(ServiceKeys(*dated[i].Change));
        const TSandboxReply reply = Json({{QStringLiteral("items"), items},
                                          {QStringLiteral("totalCount"), int(dated.size())},
                                          {QStringLiteral("pageIndex"), page}});
        // This read has seen the day's Pending outcomes: the final ones are there for the next.
        if (role == u"Request" && m_scenario.LateOutcomes)
            SettlePending(day);
        return reply;
    });
}

TSandboxReply TSandboxService::Resource(const QString &apiKey, const QString &roleSegment,
                                        const QString &modelSegment, const QString &id,
                                        const QString &kind)
{
    const TCall call{QStringLiteral("ResourceById"), RoleOf(roleSegment), {}, -1, id,
                     ModelOf(modelSegment), kind};
    return Serve(apiKey, call, [&](const QJsonObject &fault) -> TSandboxReply {
        const QMutexLocker lock(&m_mutex);
        // Another party's document is answered like an unknown one.
        const TSandboxScenario::TDocument *document = VisibleDocument(call.Role, call.Model, id);
        // xml and signature pick their own files, and any other kind picks the PDF.
        const QString path = document == nullptr ? QString()
            : kind == u"xml"                     ? document->Xml
            : kind == u"signature"               ? document->Signature
                                                 : document->Pdf;
        QFile file(path);
        // A document without the file, or a file that does not open, gets the same 404 as an
        // unknown document.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return Problem(404, QStringLiteral("Not Found"),
                           QStringLiteral("Dokument %1 nema traženi resurs (%2).").arg(id, kind));
        TSandboxReply reply{200, file.readAll()};
        reply.ContentType = ResourceContentType(kind);
        if (fault.contains(QStringLiteral("truncateAt")))
            reply.TruncateAt = fault.value(QStringLiteral("truncateAt")).toInteger();
        return reply;
    });
}

TSandboxReply TSandboxService::Details(const QString &apiKey, const QString &roleSegment,
                                       const QString &modelSegment, const QString &id)
{
    const TCall call{QStringLiteral("DetailsById"), RoleOf(roleSegment), {}, -1, id,
                     ModelOf(modelSegment), {}};
    return Serve(apiKey, call, [&](const QJsonObject &) -> TSandboxReply {
        const QMutexLocker lock(&m_mutex);
        // Another party's document is answered like an unknown one.
        const TSandboxScenario::TDocument *document = VisibleDocument(call.Role, call.Model, id);
        if (document == nullptr)
            return Problem(404, QStringLiteral("Not Found"),
                           QStringLiteral("Dokument %1 nije pronađen.").arg(id));
        QJsonObject details = ServiceKeys(document->Details).toObject();
        // The id is inserted last, so it overrides any "id" in the scenario's details.
        details.insert(QStringLiteral("id"), document->Id);
        return Json(details);
    });
}

TSandboxReply TSandboxService::PostRequest(const QString &apiKey, const QString &requestId,
                                           const QByteArray &file)
{
    // The role is always Request, so the carrier refusal never applies to posting.
    const TCall call{QStringLiteral("PostRequest"), QStringLiteral("Request"), {}, -1, requestId,
                     {}, {}};
    return Serve(apiKey, call, [&](const QJsonObject &fault) {
        return Posted(requestId, file, fault);
    });
}

TSandboxReply TSandboxService::Posted(const QString &requestId, const QByteArray &file,
                                      const QJsonObject &fault)
{
    const QMutexLocker lock(&m_mutex);
    // Every outcome, refusals included, is recorded with the raw XML as it was posted.
    QJsonObject listed{{QStringLiteral("RequestId"), requestId},
                       {QStringLiteral("Xml"), QString::fromUtf8(file)}};
    const QString badRequest = QStringLiteral("Bad Request");
    // Refusals before the duplicate check do not reserve the id, so a request refused with 400 may
    // be posted again under the same RequestId.
    if (requestId.isEmpty() || file.isEmpty())
        return Refused(listed, 400, badRequest,
                       QStringLiteral("Zahtev mora da sadrži polja RequestId i File."));
    std::optional<TXmlDocument> document;
    try {
        document.emplace(TXmlDocument::Parse(file));
    } catch (const std::runtime_error &error) {
        return Refused(listed, 400, badRequest, QString::fromUtf8(error.what()));
    }
    // Both the root's namespace and its local name must match.
    if (document->RootNamespace() != edn::ubl::kApplicationResponse
        || document->RootName() != u"ApplicationResponse")
        return Refused(listed, 400, badRequest,
                       QStringLiteral("Koreni element {%1}%2 nije aplikativni odgovor UBL 2.1 "
                                      "(ApplicationResponse).")
                           .arg(document->RootNamespace(), document->RootName()));
    {
        // QBuffer needs a non-const byte array, and file is const.
        QByteArray copy = file;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        // The record is listed for the tests to see. A well-formed request with a value the
        // reader refuses (a date of the wrong type) is taken all the same: the schema check
        // below names what is wrong in the request's outcome, as the service does.
        try {
            listed.insert(QStringLiteral("Request"),
                          edn::RequestToJson(edn::TUblReader().Read(
                              buffer, requestId + QStringLiteral(".xml"), nullptr)));
        } catch (const edn::TFailure &) {
        }
    }
    // A repeat is refused with 409 and is recorded as refused too.
    if (m_requestIds.contains(requestId))
        return Refused(listed, 409, QStringLiteral("Conflict"),
                       QStringLiteral("Zahtev sa identifikatorom %1 je već primljen.")
                           .arg(requestId));
    // The id is reserved before the checks run, so a request that later fails cannot be posted
    // again under the same id.
    m_requestIds.insert(requestId);

    TPostedRequest posted = TPostedRequest::Read(requestId, *document);
    // A schema error does not refuse the request. It is accepted with 200 and fails at settlement
    // with this message.
    if (const std::optional<TXmlSchema::TError> error = m_schema.Validate(*document))
        posted.Messages.append(
            Message(QStringLiteral("XmlInvalid"), QStringLiteral("XSD"), error->Text, error->Path));
    for (const QJsonValue &message : fault.value(QStringLiteral("BusinessMessages")).toArray())
        posted.Messages.append(message);
    // An "outcome" of Failed makes the request fail even when it has no messages.
    posted.Failed = fault.value(QStringLiteral("outcome")).toString() == u"Failed";

    // The index the record is about to get, which Settle uses to write the outcome into it.
    const qsizetype place = m_requests.size();
    listed.insert(QStringLiteral("Status"), 200);
    if (!m_scenario.LateOutcomes) {
        m_requests.append(listed);
        Settle(posted, place);
    } else {
        // The Pending change goes to today's Request feed, and m_pending keeps that day, so only a
        // read of that day's feed settles the request.
        listed.insert(QStringLiteral("Outcome"), QStringLiteral("Pending"));
        m_requests.append(listed);
        const QString day = Append(
            QStringLiteral("Request"),
            {{QStringLiteral("Id"), NewId()},
             {QStringLiteral("Type"), QStringLiteral("DocumentRequest.Pending")},
             {QStringLiteral("Date"), NowUtc()},
             {QStringLiteral("RequestId"), requestId},
             {QStringLiteral("Data"),
              QJsonObject{{QStringLiteral("RequestStatus"), QStringLiteral("Pending")},
                          {QStringLiteral("BusinessMessages"), QJsonArray()}}}});
        m_pending.append({posted, place, day});
    }
    // The reply only echoes the id; the outcome reaches the caller through the Request feed.
    return Json({{QStringLiteral("requestId"), requestId}});
}

// listed is taken by value, so only this copy gains the refusal fields before it is stored. A
// refusal adds no change to any feed.
TSandboxReply TSandboxService::Refused(QJsonObject listed, int status, const QString &title,
                                       const QString &detail)
{
    listed.insert(QStringLiteral("Status"), status);
    listed.insert(QStringLiteral("Outcome"), QStringLiteral("Refused"));
    listed.insert(QStringLiteral("Detail"), detail);
    m_requests.append(listed);
    return Problem(status, title, detail);
}

// Documents are matched by Number only. The code's own model is tried first, then despatch
// advices, then receipt advices, so a code for which AnsweredModel is empty can still find an
// advice by its number.
TSandboxScenario::TDocument *TSandboxService::Answered(const TPostedRequest &request)
{
    if (request.Number.isEmpty())
        return nullptr;
    const QString models[] = {TRequestRules::AnsweredModel(request.ResponseCode),
                              QStringLiteral("DespatchAdvices"), QStringLiteral("ReceiptAdvices")};
    for (const QString &model : models) {
        if (TSandboxScenario::TDocument *document =
                model.isEmpty() ? nullptr : FindDocument(model, {}, request.Number))
            return document;
    }
    return nullptr;
}

void TSandboxService::Settle(const TPostedRequest &request, qsizetype listed)
{
    QJsonArray messages = request.Messages;
    // May be null; Check receives the null and decides what that means.
    TSandboxScenario::TDocument *document = Answered(request);
    // The rules run only when nothing has already failed the request. Schema and fault messages
    // take precedence, and Check adds at most one refusal.
    if (messages.isEmpty() && !request.Failed) {
        if (const std::optional<TRequestRules::TRefusal> refusal =
                TRequestRules::Check(m_scenario.Company, request, document))
            messages.append(Message(refusal->Code, QString(), refusal->Details, refusal->Path));
    }
    const bool failed = request.Failed || !messages.isEmpty();

    const QString now = NowUtc();
    // The outcome change always goes to today's Request feed, including for a request that was
    // Pending on an earlier day.
    Append(QStringLiteral("Request"),
           {{QStringLiteral("Id"), NewId()},
            {QStringLiteral("Type"), failed ? QStringLiteral("DocumentRequest.Failed")
                                            : QStringLiteral("DocumentRequest.Succeeded")},
            {QStringLiteral("Date"), now},
            {QStringLiteral("RequestId"), request.RequestId},
            {QStringLiteral("Data"), QJsonObject{{QStringLiteral("BusinessMessages"), messages}}}});
    QJsonObject entry = m_requests.at(listed).toObject();
    entry.insert(QStringLiteral("Outcome"),
                 failed ? QStringLiteral("Failed") : QStringLiteral("Succeeded"));
    entry.insert(QStringLiteral("BusinessMessages"), messages);
    m_requests.replace(listed, entry);

    // A request that passed the checks answers a document of the scenario.
    const int code = request.ResponseCode.toInt();
    TEffect effect;
    if (failed || !EffectOf(code, &effect))
        return;
    // For code 7, Status is empty and goes out as an empty string in this change.
    QJsonObject advice{{QStringLiteral("Id"), document->Id},
                       {QStringLiteral("Number"), document->Number},
                       {QStringLiteral("Status"), effect.Status}};
    QJsonObject data{{effect.Advice, advice}};
    if (code == 1)
        data.insert(QStringLiteral("CancelReason"), request.Note);
    if (code == 6)
        data.insert(QStringLiteral("DeliveryConfirmationDateUtc"), now);
    if (code == 7)
        data.insert(QStringLiteral("TransportationStartDate"),
                    request.TransportationStart.isEmpty() ? now : request.TransportationStart);
    // The effect change carries the same time as the outcome change.
    Append(effect.Role, {{QStringLiteral("Id"), NewId()},
                         {QStringLiteral("Type"), effect.Type},
                         {QStringLiteral("Date"), now},
                         {QStringLiteral("RequestId"), request.RequestId},
                         {QStringLiteral("Data"), data}});
    // The feed that now mentions the document makes it visible to its role.
    document->Roles.insert(effect.Role);
    // Extra fields such as CancelReason or DeliveryConfirmationDateUtc are copied into the
    // document's details, where Details serves them.
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() != effect.Advice)
            document->Details.insert(it.key(), it.value());
    }
    // Only an effect with a status sets the status and its date; code 7 leaves both as they were.
    if (!effect.Status.isEmpty()) {
        document->Details.insert(QStringLiteral("Status"), effect.Status);
        document->Details.insert(QStringLiteral("StatusDateUtc"), now);
    }
}

void TSandboxService::SettlePending(const QString &day)
{
    // Taken off the list before they are settled, in the order they were posted.
    QList<TPending> due;
    // Requests pending on other days stay on the list until their own day's feed is read.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->Day == day) {
            due.append(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const TPending &pending : std::as_const(due))
        Settle(pending.Request, pending.Listed);
}

TSandboxReply TSandboxService::Subscribe(const QString &apiKey)
{
    // The call has no role, so it is never refused as a carrier.
    const TCall call{QStringLiteral("Subscribe"), {}, {}, -1, {}, {}, {}};
    return Serve(apiKey, call, [this](const QJsonObject &) {
        const QJsonObject &given = m_scenario.Subscription;
        // The service makes a subscription valid from the next day, for one day.
        const QDateTime from(QDate::currentDate().addDays(1), QTime(0, 0), Qt::UTC);
        const auto text = [&given](const char *key, const QString &fallback) {
            const QString value = given.value(QLatin1String(key)).toString();
            return value.isEmpty() ? fallback : value;
        };
        // Values the scenario gives are used as they are. Missing ones are new UUIDs on each call,
        // so two subscriptions differ.
        return Json({{QStringLiteral("companyId"), text("CompanyId", NewId())},
                     {QStringLiteral("subscriptionKey"), text("SubscriptionKey", NewId())},
                     {QStringLiteral("validFromUtc"),
                      text("ValidFrom", from.toString(Qt::ISODate).chopped(1))},
                     {QStringLiteral("validToUtc"),
                      text("ValidTo", from.addDays(1).toString(Qt::ISODate).chopped(1))}});
    });
}

TSandboxReply TSandboxService::Requests()
{
    const QMutexLocker lock(&m_mutex);
    // Every posted request in the order it was received, refused ones included, with outcomes as
    // settled so far.
    return {200, QJsonDocument(m_requests).toJson(QJsonDocument::Indented)};
}

TSandboxReply TSandboxService::Calls()
{
    const QMutexLocker lock(&m_mutex);
    // Every call in the order it was logged, with the fault it met and the status it got.
    return {200, QJsonDocument(m_calls).toJson(QJsonDocument::Indented)};
}
