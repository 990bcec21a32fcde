/*
 * Loads a scenario folder's scenario.json into a TSandboxScenario and throws std::runtime_error at
 * the first problem it finds. Load reads the API key and the optional company first. It then reads
 * the changes, each tagged with a role and a day, and then the documents. Their files are resolved
 * inside the folder, and their roles come from an explicit list or from the changes already read
 * that mention them. The subscription, the faults and the late-outcome flag come last. Changes
 * must be read before documents, because role inference scans scenario.Changes.
 */
#include "sandboxscenario.h"

#include "xmldocument.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {

// Every validation error in this file ends here, so a caller of Load catches a single exception
// type. Being [[noreturn]] lets the checks above it skip any return after the call.
[[noreturn]] void Fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// The feeds a change or a fault may name; "Request" is the feed where posted requests' outcomes
// appear.
const QStringList kRoles = {QStringLiteral("Carrier"), QStringLiteral("Customer"),
                            QStringLiteral("Supplier"), QStringLiteral("Request")};
// The models a document must have and a fault's "model" may name.
const QStringList kModels = {QStringLiteral("DespatchAdvices"), QStringLiteral("ReceiptAdvices"),
                             QStringLiteral("ApplicationResponses")};
// The roles a document can be seen in; requests have a feed but no documents of their own.
const QStringList kDocumentRoles = {QStringLiteral("Carrier"), QStringLiteral("Customer"),
                                    QStringLiteral("Supplier")};
// The call names a fault's "call" may name; they are the names TSandboxService gives its TCall
// records.
const QStringList kCalls = {QStringLiteral("Changes"), QStringLiteral("PostRequest"),
                            QStringLiteral("ResourceById"), QStringLiteral("DetailsById"),
                            QStringLiteral("Subscribe")};
// The downloads a fault's "resource" may name, matching the file fields a document can carry.
const QStringList kResources = {QStringLiteral("xml"), QStringLiteral("signature"),
                                QStringLiteral("pdf")};
// What a fault may say: the keys that pick the calls it acts on, then what it does to them.
const QStringList kFaultKeys = {QStringLiteral("call"), QStringLiteral("role"),
                                 QStringLiteral("day"), QStringLiteral("page"),
                                 QStringLiteral("Id"), QStringLiteral("model"),
                                 QStringLiteral("resource"), QStringLiteral("delayMs"),
                                 QStringLiteral("status"), QStringLiteral("Detail"),
                                 QStringLiteral("body"), QStringLiteral("truncateAt"),
                                 QStringLiteral("outcome"), QStringLiteral("BusinessMessages")};

// The documents a change mentions: the advices and the application response in its data.
QStringList MentionedIds(const QJsonObject &change)
{
    // A change without Data, or without one of the three keys, gives empty ids that are skipped,
    // so a change that mentions only an application response still counts.
    const QJsonObject data = change.value(QStringLiteral("Data")).toObject();
    QStringList ids;
    for (const char *key : {"DespatchAdvice", "ReceiptAdvice", "ApplicationResponse"}) {
        const QString id =
            data.value(QLatin1String(key)).toObject().value(QStringLiteral("Id")).toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

// The roles a document lists, which must be roles that documents are seen in.
QSet<QString> ListedRoles(const QJsonValue &value, const QString &documentId)
{
    // The caller handles a missing "roles" key; a key that is present but not an array fails here.
    if (!value.isArray())
        Fail(QStringLiteral("document %1: roles must be a list of role names").arg(documentId));
    QSet<QString> roles;
    for (const QJsonValue &role : value.toArray()) {
        // toString() of a non-string role gives an empty string, which is not a document role, so
        // a number in the list fails too; duplicates collapse in the set.
        if (!kDocumentRoles.contains(role.toString()))
            Fail(QStringLiteral("document %1: unknown role \"%2\" in roles (one of %3)")
                     .arg(documentId, role.toString(), kDocumentRoles.join(QStringLiteral(", "))));
        roles.insert(role.toString());
    }
    return roles;
}

// A fault as the scenario gives it. A key or a value the sandbox does not know would make the
// fault act on every call or on none, and a test would pass without the fault it meant.
QJsonObject CheckedFault(const QJsonValue &value, qsizetype index)
{
    // index is the fault's position in the scenario's array, so the third fault is reported as
    // "fault 2".
    const QString name = QStringLiteral("fault %1").arg(index);
    if (!value.isObject())
        Fail(QStringLiteral("%1 is not an object").arg(name));
    const QJsonObject fault = value.toObject();
    for (auto it = fault.begin(); it != fault.end(); ++it) {
        if (!kFaultKeys.contains(it.key()))
            Fail(QStringLiteral("%1: unknown key \"%2\" (one of %3)")
                     .arg(name, it.key(), kFaultKeys.join(QStringLiteral(", "))));
    }
    // An absent key passes. A present value that is not a string reads as empty and fails, and
    // toVariant() shows what was given: "call": 5 is reported as "5".
    const auto check = [&](const char *key, const QStringList &known) {
        const QJsonValue given = fault.value(QLatin1String(key));
        if (!given.isUndefined() && !known.contains(given.toString()))
            Fail(QStringLiteral("%1: unknown %2 \"%3\" (one of %4)")
                     .arg(name, QLatin1String(key), given.toVariant().toString(),
                          known.join(QStringLiteral(", "))));
    };
    check("call", kCalls);
    check("role", kRoles);
    check("model", kModels);
    check("resource", kResources);
    // A day that does not parse as an ISO date would never equal any call's day, so the fault is
    // refused here.
    const QJsonValue day = fault.value(QStringLiteral("day"));
    if (!day.isUndefined() && !QDate::fromString(day.toString(), Qt::ISODate).isValid())
        Fail(QStringLiteral("%1: day \"%2\" is not yyyy-MM-dd")
                 .arg(name, day.toVariant().toString()));
    return fault;
}

// A file named by the scenario, which must stay inside the scenario folder.
QString ScenarioFile(const QDir &dir, const QString &relative, const QString &documentId)
{
    // An empty name means the document has no such file; the service answers an empty path as a
    // missing resource.
    if (relative.isEmpty())
        return {};
    // canonicalFilePath() resolves symbolic links and "..", and returns an empty string when the
    // file does not exist, which the first check below relies on.
    const QString path = QFileInfo(dir.filePath(relative)).canonicalFilePath();
    // The trailing slash stops a sibling folder from passing the prefix test: with root
    // ".../scen/", the path ".../scen2/a.xml" does not match.
    const QString root = dir.canonicalPath() + QLatin1Char('/');
    if (path.isEmpty())
        Fail(QStringLiteral("document %1: file %2 does not exist").arg(documentId, relative));
    if (!path.startsWith(root))
        Fail(QStringLiteral("document %1: file %2 lies outside the scenario folder")
                 .arg(documentId, relative));
    return path;
}

// The cbc:IssueDate of a document's XML file; empty when the file has none or does not read.
QString XmlIssueDate(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    try {
        // A malformed file throws from Parse and yields an empty date, so Load falls back to the
        // scenario's IssueDate.
        return TXmlDocument::Parse(file.readAll()).Text("/*/cbc:IssueDate");
    } catch (const std::runtime_error &) {
        return {};
    }
}

} // namespace

TSandboxScenario TSandboxScenario::Load(const QString &dirPath)
{
    const QDir dir(dirPath);
    QFile file(dir.filePath(QStringLiteral("scenario.json")));
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Both a parse error and a well-formed non-object root, such as a top-level array, fail here.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        Fail(QStringLiteral("%1 is not a JSON object: %2 at byte %3")
                 .arg(file.fileName(), error.errorString())
                 .arg(error.offset));
    const QJsonObject root = document.object();

    TSandboxScenario scenario;
    // The key is required because the service compares every call's key with it; an empty key
    // would let calls that send no key through.
    scenario.ApiKey = root.value(QStringLiteral("apiKey")).toString();
    if (scenario.ApiKey.isEmpty())
        Fail(QStringLiteral("the scenario has no apiKey"));
    // The company is optional. A "company" that is not an object reads as empty and then fails the
    // CompanyId check.
    if (root.contains(QStringLiteral("company"))) {
        const QJsonObject company = root.value(QStringLiteral("company")).toObject();
        scenario.Company = {company.value(QStringLiteral("CompanyId")).toString().trimmed(),
                            company.value(QStringLiteral("PublicFundsUserNumber"))
                                .toString()
                                .trimmed()};
        if (scenario.Company.CompanyId.isEmpty())
            Fail(QStringLiteral("the company needs its CompanyId (the tax number)"));
    }
    // A missing "changes" reads as an empty array, which gives a scenario with no feed.
    for (const QJsonValue &value : root.value(QStringLiteral("changes")).toArray()) {
        QJsonObject change = value.toObject();
        TChange entry;
        // take() removes role and day, so Change keeps only the record's own fields, which the
        // service later sends out.
        entry.Role = change.take(QStringLiteral("role")).toString();
        entry.Day = change.take(QStringLiteral("day")).toString();
        // Without a day, the first ten characters of the change's Date are used, which is the
        // yyyy-MM-dd part of an ISO timestamp.
        if (entry.Day.isEmpty())
            entry.Day = change.value(QStringLiteral("Date")).toString().left(10);
        // The role is checked after it is taken out, and the message names the change by its Id.
        if (!kRoles.contains(entry.Role))
            Fail(QStringLiteral("change %1: unknown role \"%2\"")
                     .arg(change.value(QStringLiteral("Id")).toString(), entry.Role));
        entry.Change = change;
        scenario.Changes.append(entry);
    }
    for (const QJsonValue &value : root.value(QStringLiteral("documents")).toArray()) {
        const QJsonObject object = value.toObject();
        TDocument entry;
        entry.Id = object.value(QStringLiteral("Id")).toString();
        entry.Model = object.value(QStringLiteral("model")).toString();
        entry.Number = object.value(QStringLiteral("Number")).toString();
        // Number may stay empty. Only an Id and a known model are required.
        if (entry.Id.isEmpty() || !kModels.contains(entry.Model))
            Fail(QStringLiteral("document \"%1\": an Id and a model of %2 are needed")
                     .arg(entry.Id, kModels.join(QStringLiteral(", "))));
        entry.Xml = ScenarioFile(dir, object.value(QStringLiteral("xml")).toString(), entry.Id);
        entry.Signature =
            ScenarioFile(dir, object.value(QStringLiteral("signature")).toString(), entry.Id);
        entry.Pdf = ScenarioFile(dir, object.value(QStringLiteral("pdf")).toString(), entry.Id);
        // The XML's own date wins; the scenario's IssueDate is used only when the XML gives none.
        entry.IssueDate = XmlIssueDate(entry.Xml);
        if (entry.IssueDate.isEmpty())
            entry.IssueDate = object.value(QStringLiteral("IssueDate")).toString().trimmed();
        entry.Details = object.value(QStringLiteral("details")).toObject();
        // Listed roles replace inference entirely, so an empty list leaves the document with no
        // role at all.
        if (object.contains(QStringLiteral("roles"))) {
            entry.Roles = ListedRoles(object.value(QStringLiteral("roles")), entry.Id);
        } else {
            // Only Carrier, Customer and Supplier feeds make a document visible, and only when one
            // of their changes mentions the document's Id.
            for (const TChange &change : std::as_const(scenario.Changes)) {
                if (kDocumentRoles.contains(change.Role)
                    && MentionedIds(change.Change).contains(entry.Id))
                    entry.Roles.insert(change.Role);
            }
        }
        scenario.Documents.append(entry);
    }
    // A missing subscription reads as an empty object, and the service then makes up its values.
    scenario.Subscription = root.value(QStringLiteral("subscription")).toObject();
    const QJsonArray faults = root.value(QStringLiteral("faults")).toArray();
    // The index is passed along so that each error names which fault is wrong.
    for (qsizetype i = 0; i < faults.size(); ++i)
        scenario.Faults.append(CheckedFault(faults.at(i), i));
    // A missing flag reads as false, so outcomes settle as soon as a request is posted.
    scenario.LateOutcomes = root.value(QStringLiteral("lateOutcomes")).toBool();
    return scenario;
}
