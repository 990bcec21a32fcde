/*
 * Holds the SEO module's data: the document list, plus datasets for events, application responses
 * and business messages, all on the connection that SetZConnection hands out. The list reads
 * through a DocumentListQuery, which is rebuilt whenever the filter or the carrier switch changes.
 * Linking and unlinking edit the list's current row, and the link is checked again under row locks
 * before the post. Options are split between a local INI file (folders, service, time-outs) and
 * the database's settings store (API and subscription keys). The remaining methods each run
 * parameterised queries for events, requests, addresses and partners.
 */
#include "seodm.h"

#include <seo/domain/addressrule.h>
#include "displaytext.h"
#include "seosql.h"

#include <seo/domain/businessmessageline.h>
#include <seo/domain/companyside.h>
#include <seo/domain/documentdirection.h>
#include <seo/domain/localfilenames.h>
#include <seo/domain/requestid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/domain/seovocabulary.h>
#include <seo/module/moduleobjects.h>

#include <edispatchnote/businessmessage.h>
#include <edispatchnote/taxnumber.h>
#include <host/dbinifile.h>
#include <host/sqlerror.h>
#include <host/error.h>
#include <host/hostfunctions.h>
#include <host/hosttexts.h>
#include <host/idocumentservice.h>
#include <host/iconsole.h>
#include <host/isecurityservice.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>

#include <array>

namespace seo {

namespace {

// Pairs a key in the local INI file with the subfolder used when that key holds no folder.
struct FolderSetting {
    const char *key;
    const char *subfolder;
};

// In the order of FilesSource.
constexpr std::array<FolderSetting, 5> FolderSettings{{
    {"GenXMLFilesDir", "Generated_XML_files"},
    {"SignedXMLFilesDir", "Signed_XML_files"},
    {"SignatureFilesDir", "Signature_files"},
    {"PDFFilesDir", "PDF_files"},
    {"EmbededFilesDir", "Embeded_files"},
}};

// Keys inside the module's group; SaveGenXML, CarrierStatus, Service, ServiceUrl and the time-outs
// are read from the local file, the API keys and their service from the database store.
const QString KeySaveGenXML = QStringLiteral("SaveGenXML");
const QString KeyCarrierStatus = QStringLiteral("CarrierStatus");
const QString KeyApiKey = QStringLiteral("ApiKey");
const QString KeySubscriptionKey = QStringLiteral("SubscriptionKey");
const QString KeyServiceUrl = QStringLiteral("ServiceUrl");
const QString KeyService = QStringLiteral("Service");
const QString KeyApiKeyService = QStringLiteral("ApiKeyService");
const QString KeyApiKeyServiceUrl = QStringLiteral("ApiKeyServiceUrl");
const QString KeyConnectTimeout = QStringLiteral("ConnectTimeout");
const QString KeySilenceTimeout = QStringLiteral("SilenceTimeout");

} // namespace

// The four datasets are created in the initializer list, so every set-up step in the body can
// already reach them.
TSEODM::TSEODM(QObject *parent)
    : TCustomDM(parent)
    , SeoDocumentZQ(new SqlDataSet(this))
    , seoeventZQ(new SqlDataSet(this))
    , seoapplicationresponseZQ(new SqlDataSet(this))
    , seobusinessmessageZQ(new SqlDataSet(this))
{
    DataModuleCreate();
    SetValidator(std::make_unique<host::TValidator>(QList<host::TFieldValidation>(1)));
    SetUpDocumentList();
    SetUpEvents();
    seoapplicationresponseZQ->SetSql(sql::SEO_APPLICATION_RESPONSES);
    seoapplicationresponseZQ->SetUpdateTable(QStringLiteral("seoapplicationresponse"),
                                             QStringLiteral("applicationresponseid"));
    // A new application response is stamped with the current local time.
    seoapplicationresponseZQ->OnNewRecord = [](SqlDataSet &dataSet) {
        dataSet.SetValue(QStringLiteral("applicationresponsets"), QDateTime::currentDateTime());
    };
    seobusinessmessageZQ->SetSql(sql::SEO_BUSINESS_MESSAGES);
    seobusinessmessageZQ->SetUpdateTable(QStringLiteral("seobusinessmessage"),
                                         QStringLiteral("seobusinessmessageid"));
    m_inboundWithoutDetails = false;
    // Reads the carrier switch and so calls SetCarrierStatus, which replaces the list query set by
    // SetUpDocumentList. It reads the API keys only when HasConnection reports a connection.
    LoadOptions();
    m_importPageVisible = false;
}

TSEODM::~TSEODM() = default;

std::shared_ptr<TSEODM> MakeDataModule()
{
    return std::make_shared<TSEODM>();
}

// The list's statement comes from ListQuery, so it follows the current filter and carrier switch;
// rows are written back to seodocument by seodocumentid.
void TSEODM::SetUpDocumentList()
{
    SqlDataSet &list = *SeoDocumentZQ;
    list.SetKeysetQuery(ListQuery());
    list.SetUpdateTable(QStringLiteral("seodocument"), QStringLiteral("seodocumentid"));
    const std::pair<const char *, QString> labels[] = {
        {"number", QStringLiteral("Broj")},
        {"status", QStringLiteral("Status")},
        {"DocPartner", QStringLiteral("Primalac robe")},
        {"deliveryaddress", QStringLiteral("Adresa odredišta")},
        {"despatchaddress", QStringLiteral("Adresa otpreme")},
        {"documentissuedate", QStringLiteral("Datum izdavanja dokumenta")},
        {"estimateddeliverydatetime", QStringLiteral("Planirani datum zavr. otpreme")},
        {"estimateddespatchdatetime", QStringLiteral("Planirani datum poč. otpreme")},
        {"actualdespatchdatetime", QStringLiteral("Stvarni datum poč. otpreme")},
    };
    for (const auto &[field, label] : labels)
        list.SetDisplayLabel(QLatin1String(field), label);
    for (const char *field : {"type", "seodirection", "status", "statusdate", "userid"})
        list.SetRequired(QLatin1String(field), true);

    // How a direction reads depends on the document type, so the handler reads the type column of
    // the same row.
    list.SetOnGetText(QStringLiteral("seodirection"),
                      [](const SqlDataSet &dataSet, int row, const QVariant &value) {
                          const int type = dataSet.FieldIndex(QStringLiteral("type"));
                          return DirectionText(value, dataSet.ValueAt(row, type).toString());
                      });
    // Status is stored as a code and shown through SeoVocabulary::GetSeoDescription; the set-text
    // handler turns text back into a code through GetSeoName.
    list.SetOnGetText(QStringLiteral("status"), [](const SqlDataSet &, int, const QVariant &value) {
        return SeoVocabulary::GetSeoDescription(value.toString());
    });
    list.SetOnSetText(QStringLiteral("status"), [](const SqlDataSet &, const QString &text) {
        return QVariant(SeoVocabulary::GetSeoName(text));
    });
    // statusdate and deliveryconfirmationdateutc go through UtcToLocalText, which reads them as
    // UTC; the plain dates below go through DateText, which does no zone conversion.
    list.SetOnGetText(QStringLiteral("statusdate"), [](const SqlDataSet &, int, const QVariant &value) {
        return UtcToLocalText(value);
    });
    for (const char *field : {"documentissuedate", "estimateddeliverydatetime",
                              "estimateddespatchdatetime", "actualdespatchdatetime",
                              "transportationstartdate"}) {
        list.SetOnGetText(QLatin1String(field), [](const SqlDataSet &, int, const QVariant &value) {
            return DateText(value);
        });
    }
    list.SetOnGetText(QStringLiteral("deliveryconfirmationdateutc"),
                      [](const SqlDataSet &, int, const QVariant &value) {
                          return UtcToLocalText(value);
                      });
    // AfterPost reuses the after-open handler, so the flag for documents without details is
    // refreshed after each save as well as after each open.
    list.OnNewRecord = [this](SqlDataSet &dataSet) { SeoDocumentZQNewRecord(dataSet); };
    list.AfterOpen = [this](SqlDataSet &dataSet) { SeoDocumentZQAfterOpen(dataSet); };
    list.AfterPost = [this](SqlDataSet &dataSet) { SeoDocumentZQAfterOpen(dataSet); };
    list.BeforePost = [this](SqlDataSet &dataSet) { SeoDocumentZQBeforePost(dataSet); };
}

void TSEODM::SetUpEvents()
{
    SqlDataSet &events = *seoeventZQ;
    events.SetSql(sql::SEO_EVENTS);
    events.SetUpdateTable(QStringLiteral("seoevent"), QStringLiteral("seoeventid"));
    events.SetDisplayLabel(QStringLiteral("type"), QStringLiteral("Tip događaja"));
    events.SetDisplayLabel(QStringLiteral("date"), QStringLiteral("Datum i vreme"));
    events.SetOnGetText(QStringLiteral("type"), [](const SqlDataSet &, int, const QVariant &value) {
        return SeoVocabulary::GetSeoETDescription(value.toString());
    });
    events.SetOnGetText(QStringLiteral("date"), [](const SqlDataSet &, int, const QVariant &value) {
        return UtcToLocalText(value);
    });
}

// Every dataset gets the same connection as the module, so their statements and the module's own
// queries run on one connection.
void TSEODM::SetZConnection(const QSqlDatabase &connection)
{
    TCustomDM::SetZConnection(connection);
    for (SqlDataSet *dataSet :
         {SeoDocumentZQ, seoeventZQ, seoapplicationresponseZQ, seobusinessmessageZQ}) {
        dataSet->SetConnection(connection);
    }
}

// Makes a new query object on each call, built from the filter and the switch as they are at that
// moment. A caller holding one is not affected by later changes.
std::shared_ptr<const DocumentListQuery> TSEODM::ListQuery() const
{
    return std::make_shared<const DocumentListQuery>(m_listFilter, m_carrierStatus);
}

// m_listFilterText keeps the text the filter was built from; only the conditions reach the query.
void TSEODM::SetListFilter(QList<ListCondition> conditions, const QString &text)
{
    m_listFilter = std::move(conditions);
    m_listFilterText = text;
    SeoDocumentZQ->SetKeysetQuery(ListQuery());
}

void TSEODM::SetCarrierStatus(bool on)
{
    m_carrierStatus = on;
    SeoDocumentZQ->SetKeysetQuery(ListQuery());
}

// Throws when no console or no security service is registered; otherwise returns the security
// service's answer and its user.
bool TSEODM::GetUser(host::TUserDesc &user) const
{
    const auto console = GlobalConsole();
    auto *security = console ? console->Find<host::ISecurityService>() : nullptr;
    if (!security)
        throw host::Error(host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME));
    return security->GetCurrentUser(user);
}

// A new row gets the time it was made. When a current user is known, it also gets that user's id
// and the name as "first last"; without one, those fields stay as they are.
void TSEODM::SeoDocumentZQNewRecord(SqlDataSet &dataSet) const
{
    dataSet.SetValue(QStringLiteral("seodocumentts"), QDateTime::currentDateTime());
    host::TUserDesc user;
    if (GetUser(user)) {
        dataSet.SetValue(QStringLiteral("userid"), user.Id);
        dataSet.SetValue(QStringLiteral("UserName"), user.FirstName + QLatin1Char(' ')
                                                         + user.LastName);
    }
}

void TSEODM::SeoDocumentZQAfterOpen(SqlDataSet &dataSet)
{
    m_inboundWithoutDetails = TransactionsWithNoDetailsExist(dataSet);
}

bool TSEODM::TransactionsWithNoDetailsExist(const SqlDataSet &dataSet) const
{
    // The database looks, so that the rows of a long list need not be read for it.
    QSqlQuery query(dataSet.Connection());
    host::ExecOrThrow(query, ListQuery()->ExistsSql(DocumentListQuery::WithoutDetails()));
    // An empty result or a false first column both count as none.
    return query.next() && query.value(0).toBool();
}

// Built the same way as the existence check in TransactionsWithNoDetailsExist, so the documents
// listed are the ones that set the flag under the same filter and switch.
QList<TDocumentRef> TSEODM::DocumentsWithoutDetails() const
{
    QSqlQuery query(Connection());
    query.setForwardOnly(true);
    host::ExecOrThrow(query, ListQuery()->SelectSql({QStringLiteral("sd.seodocumentid"),
                                                     QStringLiteral("sd.seoid"),
                                                     QStringLiteral("sd.type"),
                                                     QStringLiteral("sd.seodirection"),
                                                     QStringLiteral("sd.number")},
                                                    DocumentListQuery::WithoutDetails()));
    QList<TDocumentRef> documents;
    // The columns come back in the order requested (id, seoid, type, direction, number), matching
    // TDocumentRef's fields.
    while (query.next())
        documents.append({query.value(0).toLongLong(), query.value(1).toString(),
                          query.value(2).toString(), query.value(3), query.value(4).toString()});
    return documents;
}

void TSEODM::StoreDocumentDetails(qint64 seoDocumentId, const TDocumentDetails &details) const
{
    // The columns hold 500 characters; a longer name or address is cut rather than refused.
    constexpr int Width = 500;
    const auto text = [](const QString &value) {
        // A missing value is stored as an empty string, not NULL, so that WithoutDetails counts
        // the document as read and does not pick it again.
        return QVariant(value.isNull() ? QStringLiteral("") : value.left(Width));
    };
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "UPDATE seodocument SET partnername = ?, xmlissuedate = ?, xmldespatchaddress = ?, "
        "xmldeliveryaddress = ? WHERE seodocumentid = ?"));
    query.addBindValue(text(details.Partner));
    // An invalid issue date is bound as a typed null QDate, so the column gets NULL.
    query.addBindValue(details.IssueDate.isValid() ? QVariant(details.IssueDate)
                                                   : QVariant(QMetaType(QMetaType::QDate)));
    query.addBindValue(text(details.DespatchAddress));
    query.addBindValue(text(details.DeliveryAddress));
    query.addBindValue(seoDocumentId);
    host::ExecOrThrow(query);
}

// An id of zero or less means no host document and gives empty text without a query. The LEFT JOIN
// gives an empty name for a document without a partner, and a missing document also gives empty
// text.
QString TSEODM::GetPartnerName(qint64 documentId) const
{
    if (documentId <= 0)
        return {};
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT p.name FROM document AS d LEFT JOIN partner AS p ON d.partnerid = p.partnerid "
        "WHERE d.documentid = ?"));
    query.addBindValue(documentId);
    host::ExecOrThrow(query);
    return query.next() ? query.value(0).toString() : QString();
}

// exceptSeoDocumentId keeps the SEO row being edited from counting as its own link. Example:
// document 42 is linked only by row 9. Asked with except 9, this returns false; asked with except
// 0, it sets 9 and returns true.
bool TSEODM::isDocumentLinked(qint64 documentId, qint64 &linkedSeoDocumentId,
                              qint64 exceptSeoDocumentId) const
{
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT seodocumentid FROM seodocument AS sd WHERE sd.documentid = ? "
        "AND sd.seodocumentid <> ? LIMIT 1"));
    query.addBindValue(documentId);
    query.addBindValue(exceptSeoDocumentId);
    host::ExecOrThrow(query);
    linkedSeoDocumentId = query.next() ? query.value(0).toLongLong() : 0;
    return linkedSeoDocumentId != 0;
}

QString TSEODM::AlreadyLinkedWarning(qint64 linkedSeoDocumentId) const
{
    // The user knows the other record by its number; one still without a number (a document
    // of ours the service has not answered yet) by its type.
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT number, type FROM seodocument WHERE seodocumentid = ?"));
    query.addBindValue(linkedSeoDocumentId);
    host::ExecOrThrow(query);
    QString name;
    if (query.next()) {
        name = query.value(0).toString().trimmed();
        // Example: an empty number with type "W" gives the host's description of W followed by
        // "bez broja".
        if (name.isEmpty())
            name = QStringLiteral("%1 bez broja").arg(host::GetDocDescription(query.value(1).toString()));
    }
    // Three lines: the warning, the other record's name and the advice to check, joined with CR
    // LF.
    return QStringList{res::SEO_DOC_ALLREADY_LINKED_WARNING, res::SEO_DOC_LINK_INFO_FMT.arg(name),
                       res::SEO_DOC_CHECK_EVIDENCE}
        .join(QStringLiteral("\r\n"));
}

// The host document must have the same type and the opposite direction; a zero SEO direction never
// links. Example: SEO direction 1 matches only host direction -1.
bool TSEODM::canMakeLink(const QString &seoType, int seoDirection, const QString &hostType,
                         int hostDirection)
{
    return seoDirection != 0 && hostDirection == -seoDirection && hostType == seoType;
}

QString TSEODM::ComposeAddress(const QStringList &parts)
{
    return seo::ComposeAddress(parts);
}

QString TSEODM::GetAndComposeAddress(qint64 id, const QString &table) const
{
    // Only the two tables that hold addresses; the statements are fixed and the id is bound.
    QString alias;
    if (table == QLatin1String("warehouse"))
        alias = QStringLiteral("w");
    else if (table == QLatin1String("partneraddress"))
        alias = QStringLiteral("pa");
    else
        throw host::Error(QStringLiteral("Tabela „%1“ ne sadrži adrese.").arg(table));
    QSqlQuery query(Connection());
    // Example: "warehouse" gives "SELECT <composed address> FROM warehouse AS w WHERE
    // w.warehouseid = ?"; an id with no row gives empty text.
    host::PrepareOrThrow(query, QStringLiteral("SELECT %1 FROM %2 AS %3 WHERE %3.%2id = ?")
                                    .arg(ComposedAddressSql(alias), table, alias));
    query.addBindValue(id);
    host::ExecOrThrow(query);
    return query.next() ? query.value(0).toString() : QString();
}

// Reads the CompanyInfo section of the database settings store; a missing key reads as empty.
void TSEODM::GetCompanyInfo(TCompanyInfoDesc &info) const
{
    const QString section = QStringLiteral("CompanyInfo");
    const host::TDBIniFile store(Connection());
    info.Name = store.ReadString(section, QStringLiteral("Name"), {});
    // The requests name the company by its bare tax number, without the tax scheme's "RS".
    info.Code = edn::BareTaxNumber(store.ReadString(section, QStringLiteral("Code"), {}));
    info.DebitorCompanyNumber =
        store.ReadString(section, QStringLiteral("DebitorCompanyNumber"), {}).trimmed();
}

// Returns why the current list row cannot link picked, or empty text when it can. A link held by
// another record is reported before a type or direction mismatch.
QString TSEODM::LinkRefusal(const host::TDocumentDesc &picked) const
{
    const SqlDataSet &list = *SeoDocumentZQ;
    qint64 linked = 0;
    if (isDocumentLinked(picked.DocumentId, linked,
                         list.Value(QStringLiteral("seodocumentid")).toLongLong())) {
        return AlreadyLinkedWarning(linked);
    }
    if (!canMakeLink(list.Value(QStringLiteral("type")).toString(),
                     list.Value(QStringLiteral("seodirection")).toInt(),
                     picked.DocumentTypeCode, picked.Direction))
        return res::SEO_DOK_LINKING_WRONG_TYPE_WARNING;
    return {};
}

// Only edits the current row; nothing is written until the list posts, and then
// SeoDocumentZQBeforePost checks the link again under locks.
void TSEODM::LinkDocument(const host::TDocumentDesc &picked)
{
    SqlDataSet &list = *SeoDocumentZQ;
    list.Edit();
    list.SetValue(QStringLiteral("documentid"), picked.DocumentId);
    // What the list shows of a linked document, so that the row reads the same before and
    // after it is saved and read again.
    list.SetValue(QStringLiteral("DocumentNumber"), picked.Number);
    list.SetValue(QStringLiteral("documentissuedate"), picked.IssueDate);
    const QString partner = GetPartnerName(picked.DocumentId);
    // The host partner's name is used when there is one; otherwise the name read from the XML
    // stays.
    list.SetValue(QStringLiteral("DocPartner"), partner.isEmpty()
                                                    ? list.Value(QStringLiteral("partnername"))
                                                    : QVariant(partner));
    const QString warehouse = GetAndComposeAddress(picked.WarehouseId, QStringLiteral("warehouse"));
    const QString partnerAddress =
        GetAndComposeAddress(picked.PartnerAddressId, QStringLiteral("partneraddress"));
    // Example: for goods coming to the company, despatch is the partner's address and delivery the
    // company's warehouse; otherwise the two swap.
    const bool toCompany = GoodsComeToCompany(list.Value(QStringLiteral("seodirection")));
    list.SetValue(QStringLiteral("despatchaddress"), toCompany ? partnerAddress : warehouse);
    list.SetValue(QStringLiteral("deliveryaddress"), toCompany ? warehouse : partnerAddress);
    // Marks the current user on the row without posting it.
    SetUser(false);
}

void TSEODM::UnlinkDocument()
{
    SqlDataSet &list = *SeoDocumentZQ;
    list.Edit();
    list.SetValue(QStringLiteral("documentid"), QVariant());
    // The service's own number, and what was read from the XML (the object codes for
    // addresses it did not give), as the list shows an unlinked document.
    const auto value = [&list](const char *field) { return list.Value(QLatin1String(field)); };
    const auto address = [&value](const char *xml, const char *objectCode) {
        const QVariant read = value(xml);
        // An XML address that is present but empty counts as missing, so the object code is shown
        // instead.
        return read.isNull() || read.toString().isEmpty() ? value(objectCode) : read;
    };
    list.SetValue(QStringLiteral("DocumentNumber"), value("number"));
    list.SetValue(QStringLiteral("DocPartner"), value("partnername"));
    list.SetValue(QStringLiteral("documentissuedate"), value("xmlissuedate"));
    list.SetValue(QStringLiteral("despatchaddress"),
                  address("xmldespatchaddress", "despatchaddressobjectcode"));
    list.SetValue(QStringLiteral("deliveryaddress"),
                  address("xmldeliveryaddress", "deliveryaddressobjectcode"));
    SetUser(false);
}

// Switches to edit only from browse, so a row already being inserted or edited stays in that
// state. Without a current user nothing changes and nothing is posted.
void TSEODM::SetUser(bool post)
{
    host::TUserDesc user;
    if (!GetUser(user))
        return;
    SqlDataSet &list = *SeoDocumentZQ;
    if (list.DataSetState() == SqlDataSet::State::Browse)
        list.Edit();
    list.SetValue(QStringLiteral("userid"), user.Id);
    list.SetValue(QStringLiteral("UserName"), user.FirstName + QLatin1Char(' ') + user.LastName);
    if (post)
        list.Post();
}

// Events of a "W" document match on despatchadviceid, any other type on receiptadviceid. The
// company side's event family narrows them further, and a direction with no known side gives an
// empty family.
void TSEODM::OpenDocumentEvents()
{
    const SqlDataSet &list = *SeoDocumentZQ;
    // Closed first, so the statement and its parameters can be replaced.
    seoeventZQ->Close();
    const QString column = list.Value(QStringLiteral("type")).toString() == QLatin1String("W")
                               ? QStringLiteral("despatchadviceid")
                               : QStringLiteral("receiptadviceid");
    const TCompanySide *side = CompanySideOf(list.Value(QStringLiteral("seodirection")));
    const QString family = side ? QLatin1String(side->EventFamily) : QString();
    seoeventZQ->SetSql(sql::SEO_EVENTS + sql::SEO_DOCUMENT_EVENTS_WHERE_FMT.arg(column),
                       {{QStringLiteral("documentId"), list.Value(QStringLiteral("seoid"))},
                        {QStringLiteral("type"), family}});
    seoeventZQ->Open();
}

// The events are closed and the statement replaced even for an unlinked document, so no earlier
// row's events stay open.
void TSEODM::OpenAcceptanceHistory()
{
    seoeventZQ->Close();
    const qint64 documentId = SeoDocumentZQ->Value(QStringLiteral("documentid")).toLongLong();
    seoeventZQ->SetSql(sql::SEO_ACCEPTANCE_HISTORY,
                       {{QStringLiteral("documentId"), QString::number(documentId)}});
    // An unlinked document has no requests: "0-" would find every unlinked one's.
    if (documentId > 0)
        seoeventZQ->Open();
}

// Messages of one event in the order they were stored. Columns are read by name, so they depend on
// the aliases in the shared statement.
edn::TBusinessMessages TSEODM::BusinessMessagesOf(const QString &seoEventId) const
{
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, sql::SEO_BUSINESS_MESSAGES
                                    + QStringLiteral(" WHERE sbm.seoeventid = :seoeventId "
                                                     "ORDER BY sbm.seobusinessmessageid"));
    query.bindValue(QStringLiteral(":seoeventId"), seoEventId);
    host::ExecOrThrow(query);
    const auto column = [&query](const char *name) {
        return query.value(QLatin1String(name)).toString();
    };
    edn::TBusinessMessages messages;
    while (query.next())
        messages << edn::TBusinessMessage{column("code"), column("xmlValidationCode"),
                                          column("severity"), column("details"), column("path")};
    return messages;
}

// Numbers from 1 upward are put before each message, and the lines are appended after any already
// in the list.
void TSEODM::ComposeBusinessMessages(const QString &seoEventId, QStringList &lines) const
{
    int number = 0;
    for (const edn::TBusinessMessage &message : BusinessMessagesOf(seoEventId))
        lines << QStringLiteral("%1. ").arg(++number) + BusinessMessageLine(message);
}

// True when any event already carries this request id; one row is enough to tell.
bool TSEODM::RequestIdTaken(const QString &requestId) const
{
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query,
                         QStringLiteral("SELECT 1 FROM seoevent WHERE requestId = ? LIMIT 1"));
    query.addBindValue(requestId);
    host::ExecOrThrow(query);
    return query.next();
}

void TSEODM::RecordRequestSent(const QString &requestId, const QDateTime &madeUtc) const
{
    QSqlQuery query(Connection());
    // UUID() gives each event its id on the database side; the event starts in the Pending state
    // that AwaitedResponseCodes looks for.
    host::PrepareOrThrow(query, QStringLiteral(
        "INSERT INTO seoevent (seoeventid, type, requestId, `date`) "
        "VALUES (UUID(), 'DocumentRequest.Pending', ?, ?)"));
    query.addBindValue(requestId);
    // The column holds UTC without a zone; the driver writes the date-time as it reads.
    query.addBindValue(madeUtc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    host::ExecOrThrow(query);
}

QSet<int> TSEODM::AwaitedResponseCodes(qint64 documentId) const
{
    QSet<int> codes;
    if (documentId <= 0)
        return codes;
    // A wait ends with the request's outcome, with any later change of the status of the
    // document it is about (the request was answered, or no longer fits), or after a day: an
    // outcome lost on the way would otherwise keep the request's button disabled for ever.
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT DISTINCT se.requestId FROM seoevent AS se "
        "WHERE se.requestId LIKE CONCAT(?, '-%') AND se.type = 'DocumentRequest.Pending' "
        "AND se.`date` > UTC_TIMESTAMP(3) - INTERVAL 1 DAY "
        "AND NOT EXISTS (SELECT 1 FROM seoevent AS o WHERE o.requestId = se.requestId "
        "AND o.type IN ('DocumentRequest.Succeeded', 'DocumentRequest.Failed')) "
        "AND NOT EXISTS (SELECT 1 FROM seodocument AS sd WHERE sd.documentid = ? "
        "AND sd.statusdate > se.`date`)"));
    // The id is bound once as text, for the LIKE prefix, and once as a number, for the status
    // check. Example: document 42 matches request ids that begin with "42-".
    query.addBindValue(QString::number(documentId));
    query.addBindValue(documentId);
    host::ExecOrThrow(query);
    while (query.next()) {
        // A code of 0 is left out of the set.
        const int responseCode = RequestResponseCode(query.value(0).toString());
        if (responseCode != 0)
            codes.insert(responseCode);
    }
    return codes;
}

// Back to the unfiltered events statement, left closed.
void TSEODM::ResetEvents()
{
    seoeventZQ->Close();
    seoeventZQ->SetSql(sql::SEO_EVENTS);
}

void TSEODM::SeoDocumentZQBeforePost(SqlDataSet &dataSet) const
{
    // Only edits that change documentid are checked; inserts and unchanged links pass without a
    // query.
    if (dataSet.DataSetState() != SqlDataSet::State::Edit)
        return;
    const qint64 before = dataSet.OldValue(QStringLiteral("documentid")).toLongLong();
    const qint64 after = dataSet.Value(QStringLiteral("documentid")).toLongLong();
    if (before == after)
        return;
    const qint64 self = dataSet.Value(QStringLiteral("seodocumentid")).toLongLong();
    // Locks this row, and the host document being linked, until the post commits: whoever
    // links or unlinks either meanwhile waits, then sees what was written here.
    QSqlQuery query(dataSet.Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT IFNULL(documentid, 0) FROM seodocument WHERE seodocumentid = ? FOR UPDATE"));
    query.addBindValue(self);
    host::ExecOrThrow(query);
    // Example: the row was loaded unlinked (0) but the database now holds 17, because another user
    // linked it meanwhile, so the post stops.
    if (query.next() && query.value(0).toLongLong() != before)
        throw host::Error(res::SEO_DOC_LINK_CHANGED_MEANWHILE);
    // Unlinking needs only the first lock, because there is no host document to check.
    if (after <= 0)
        return;
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT documentid FROM document WHERE documentid = ? FOR UPDATE"));
    query.addBindValue(after);
    host::ExecOrThrow(query);
    // The host document no longer exists, though it was there when it was picked.
    if (!query.next())
        throw host::Error(res::SEO_DOC_LINKED_DOCUMENT_GONE);
    qint64 linked = 0;
    // Runs while the host document's row is locked; another post linking the same document takes
    // the same lock first, so two posts cannot both pass this check.
    if (isDocumentLinked(after, linked, self)) {
        throw host::Error(AlreadyLinkedWarning(linked));
    }
}

// Example: a program file seo-cli.exe gives seo-cli.ini in the application's config folder.
QString TSEODM::LocalSettingsFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(folder).filePath(program + QStringLiteral(".ini"));
}

// Values from the local file are read first; the keys in the database store are read only when a
// connection exists.
void TSEODM::LoadOptions()
{
    QSettings local(LocalSettingsFile(), QSettings::IniFormat);
    local.beginGroup(res::SEO_MOD_NAME);
    m_saveGenXML = local.value(KeySaveGenXML, true).toBool();
    SetCarrierStatus(local.value(KeyCarrierStatus, false).toBool());
    const edn::TServiceSettings defaults;
    m_ownServiceUrl = local.value(KeyServiceUrl).toString();
    const QString service = local.value(KeyService).toString();
    // Settings from before the choice was kept name only an address.
    if (!service.isEmpty())
        m_service = EnvironmentFromName(service);
    else if (m_ownServiceUrl.isEmpty() || m_ownServiceUrl == edn::DemoBaseUrl)
        m_service = TServiceEnvironment::Demo;
    else if (m_ownServiceUrl == edn::ProductionBaseUrl)
        m_service = TServiceEnvironment::Production;
    else
        m_service = TServiceEnvironment::Own;
    // Time-outs in seconds; a missing, unreadable or non-positive value keeps the default.
    const auto seconds = [&local](const QString &key, int fallbackMs) {
        bool ok = false;
        const int value = local.value(key).toInt(&ok);
        // Example: 30 gives 30000 ms, while 0, -5 or "abc" keep the default.
        return ok && value > 0 ? value * 1000 : fallbackMs;
    };
    m_serviceSettings.ConnectTimeoutMs = seconds(KeyConnectTimeout, defaults.ConnectTimeoutMs);
    m_serviceSettings.SilenceTimeoutMs = seconds(KeySilenceTimeout, defaults.SilenceTimeoutMs);
    if (HasConnection()) {
        const host::TDBIniFile store(Connection());
        m_apiKey = store.ReadString(res::SEO_MOD_NAME, KeyApiKey, QString());
        m_subscriptionKey = store.ReadString(res::SEO_MOD_NAME, KeySubscriptionKey, QString());
        const QString keyService = store.ReadString(res::SEO_MOD_NAME, KeyApiKeyService,
                                                    QString());
        // An empty stored service means the key was confirmed for no service, and ApiKeyFor then
        // offers it for any address.
        m_apiKeyService = keyService.isEmpty()
            ? std::nullopt
            : std::optional<TServiceEnvironment>(EnvironmentFromName(keyService));
        // Keys saved before the address was kept belong to the address their service has here.
        m_apiKeyServiceUrl = store.ReadString(res::SEO_MOD_NAME, KeyApiKeyServiceUrl, QString());
        if (m_apiKeyServiceUrl.isEmpty() && m_apiKeyService)
            m_apiKeyServiceUrl = EnvironmentUrl(*m_apiKeyService, m_ownServiceUrl);
    }
}

// Changes memory only, with the URL trimmed; SaveOptions writes it.
void TSEODM::SetService(TServiceEnvironment environment, const QString &ownUrl)
{
    m_service = environment;
    m_ownServiceUrl = ownUrl.trimmed();
}

// The address is worked out on each call from the chosen environment and added to a copy of the
// stored time-outs.
edn::TServiceSettings TSEODM::ServiceSettings() const
{
    edn::TServiceSettings settings = m_serviceSettings;
    settings.BaseUrl = EnvironmentUrl(m_service, m_ownServiceUrl);
    return settings;
}

// The own URL is written only for the Own environment; otherwise the one already in the file
// stays.
void TSEODM::SaveOptions()
{
    QSettings local(LocalSettingsFile(), QSettings::IniFormat);
    local.beginGroup(res::SEO_MOD_NAME);
    local.setValue(KeySaveGenXML, m_saveGenXML ? 1 : 0);
    local.setValue(KeyCarrierStatus, m_carrierStatus ? 1 : 0);
    local.setValue(KeyService, EnvironmentName(m_service));
    if (m_service == TServiceEnvironment::Own)
        local.setValue(KeyServiceUrl, m_ownServiceUrl);
    local.sync();
    host::TDBIniFile store(Connection());
    store.WriteString(res::SEO_MOD_NAME, KeyApiKey, m_apiKey);
    // Saving the options confirms the key for the service chosen with it.
    m_apiKeyService = m_apiKey.isEmpty() ? std::nullopt
                                         : std::optional<TServiceEnvironment>(m_service);
    store.WriteString(res::SEO_MOD_NAME, KeyApiKeyService,
                      m_apiKey.isEmpty() ? QString() : EnvironmentName(m_service));
    // An empty key also clears the service and address, so ApiKeyFor then returns the empty key
    // for any address.
    m_apiKeyServiceUrl = m_apiKey.isEmpty() ? QString() : EnvironmentUrl(m_service, m_ownServiceUrl);
    store.WriteString(res::SEO_MOD_NAME, KeyApiKeyServiceUrl, m_apiKeyServiceUrl);
}

// Example: a key saved for the demo service comes back for the demo address and as empty text for
// any other.
QString TSEODM::ApiKeyFor(const QString &baseUrl) const
{
    if (!m_apiKeyService)
        return m_apiKey;
    return SameServiceUrl(m_apiKeyServiceUrl, baseUrl) ? m_apiKey : QString();
}

QString TSEODM::ServiceApiKey() const
{
    return ApiKeyFor(ServiceSettings().BaseUrl);
}

// Empty when the key names no service; otherwise the service's caption followed by its address in
// parentheses.
QString TSEODM::ApiKeyServiceText() const
{
    if (!m_apiKeyService)
        return {};
    return QStringLiteral("%1 (%2)").arg(EnvironmentCaption(*m_apiKeyService), m_apiKeyServiceUrl);
}

void TSEODM::SaveSubscriptionKey(const QString &key)
{
    host::TDBIniFile(Connection()).WriteString(res::SEO_MOD_NAME, KeySubscriptionKey, key);
}

// A source out of range gives empty text. With no folder in the local file, the default is
// SEO/<subfolder> under the application's data folder.
QString TSEODM::GetFilesDir(int source) const
{
    if (source < 0 || source >= int(FolderSettings.size()))
        return {};
    const FolderSetting &setting = FolderSettings[source];
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString defaultFolder = QDir::toNativeSeparators(
        QDir(data).filePath(QStringLiteral("SEO/") + QLatin1String(setting.subfolder)));
    QSettings local(LocalSettingsFile(), QSettings::IniFormat);
    local.beginGroup(res::SEO_MOD_NAME);
    return local.value(QLatin1String(setting.key), defaultFolder).toString();
}

// An id that IsPlainFileId rejects gives no folder, so no path is ever built from it.
QString TSEODM::EmbeddedFilesDir(const QString &seoId) const
{
    if (!IsPlainFileId(seoId))
        return {};
    return QDir(GetFilesDir(fsEmbeded)).filePath(seoId);
}

// Embedded files are listed whole, sorted by name without regard to case. Each other source gives
// one file named after the id, added only when it exists. Sources that map to reDetails, fsGenXML
// among them, add nothing.
void TSEODM::GetFiles(const QString &seoId, const QList<FilesSource> &sources,
                      QStringList &list) const
{
    if (!IsPlainFileId(seoId))
        return;
    for (const FilesSource source : sources) {
        if (source == fsEmbeded) {
            const QDir folder(EmbeddedFilesDir(seoId));
            const QStringList names = folder.entryList(
                QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            for (const QString &name : names)
                list.append(folder.filePath(name));
            continue;
        }
        const edn::TResourceType kind = source == fsSignedXML ? edn::reXML
                                        : source == fsSignature ? edn::reSignature
                                        : source == fsPDF       ? edn::rePDF
                                                                : edn::reDetails;
        if (kind == edn::reDetails)
            continue;
        const QString path = QDir(GetFilesDir(source)).filePath(ResourceFileName(seoId, kind));
        if (QFileInfo(path).isFile())
            list.append(path);
    }
}

// Gathers request ids from two sets: the document's own events of the direction's family
// (DespatchSupplier when negative, DeliveryCustomer when positive), and the requests sent for its
// host document. UNION drops duplicates, and each id becomes <id>.xml in folder when that file
// exists.
void TSEODM::GetFilesEx(const QString &seoId, int direction, const QString &folder,
                        QStringList &list) const
{
    if (!IsPlainFileId(seoId))
        return;
    QSqlQuery query(Connection());
    host::PrepareOrThrow(query, QStringLiteral(
        "SELECT se.requestId FROM seoevent AS se LEFT JOIN seodocument AS sd   ON (        "
        "(sd.type = 'W' AND se.despatchadviceid = sd.seoid)        OR        (sd.type = "
        "'J' AND se.receiptadviceid = sd.seoid)      ) WHERE   sd.seoid = :seodocumentId   "
        "AND sd.seodirection = :seodirection   AND (         (sd.seodirection < 0 AND "
        "se.type LIKE 'DespatchSupplier.%')         OR         (sd.seodirection > 0 AND "
        "se.type LIKE 'DeliveryCustomer.%')       )   AND se.requestId IS NOT NULL "
        // The requests sent for its host document, from the moment they are sent: the note
        // of the wait and the outcome name the request by its id only.
        "UNION SELECT se.requestId FROM seodocument AS sd JOIN seoevent AS se "
        "ON se.requestId LIKE CONCAT(sd.documentid, '-%') WHERE sd.seoid = :requestsSeoId "
        "AND sd.seodirection = :requestsDirection AND sd.documentid > 0 "
        "AND se.type LIKE 'DocumentRequest.%'"));
    // The id and the direction each appear in both halves of the UNION, so each is bound under two
    // names.
    query.bindValue(QStringLiteral(":seodocumentId"), seoId);
    query.bindValue(QStringLiteral(":seodirection"), direction);
    query.bindValue(QStringLiteral(":requestsSeoId"), seoId);
    query.bindValue(QStringLiteral(":requestsDirection"), direction);
    host::ExecOrThrow(query);
    const QDir dir(folder);
    while (query.next()) {
        const QString requestId = query.value(0).toString();
        if (!IsPlainFileId(requestId))
            continue;
        const QString path = dir.filePath(requestId + QStringLiteral(".xml"));
        if (QFileInfo(path).isFile() && !list.contains(path))
            list.append(path);
    }
}

// A source out of range is ignored.
void TSEODM::SetFilesDir(int source, const QString &folder)
{
    if (source < 0 || source >= int(FolderSettings.size()))
        return;
    QSettings local(LocalSettingsFile(), QSettings::IniFormat);
    local.beginGroup(res::SEO_MOD_NAME);
    local.setValue(QLatin1String(FolderSettings[source].key), folder);
}

// Empty when no document service is registered.
QString TSEODM::GetDocumentNymber(const QString &typeCode, const QString &returnFlag,
                                  const QDate &date, int unit) const
{
    const auto console = GlobalConsole();
    auto *documents = console ? console->Find<host::IDocumentService>() : nullptr;
    return documents ? documents->NextDocumentNumber(typeCode, returnFlag, date, unit) : QString();
}

// The lowest currencyid among the currencies marked primary; empty text when there is none.
QString TSEODM::GetDefaultCurrency() const
{
    QSqlQuery query(Connection());
    host::ExecOrThrow(query, QStringLiteral(
        "SELECT code FROM currency AS cur WHERE cur.status = 'primary' ORDER BY currencyid LIMIT 1"));
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace seo
