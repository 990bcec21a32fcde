#include "seodm.h"

#include "displaytext.h"
#include "seosql.h"

#include <seo/domain/resourcestrings.h>
#include <seo/domain/seovocabulary.h>
#include <seo/module/moduleobjects.h>

#include <host/dbinifile.h>
#include <host/sqlerror.h>
#include <host/error.h>
#include <host/hostfunctions.h>
#include <host/hosttexts.h>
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

const QString KeySaveGenXML = QStringLiteral("SaveGenXML");
const QString KeyCarrierStatus = QStringLiteral("CarrierStatus");
const QString KeyApiKey = QStringLiteral("ApiKey");
const QString KeySubscriptionKey = QStringLiteral("SubscriptionKey");
const QString KeyServiceUrl = QStringLiteral("ServiceUrl");
const QString KeyService = QStringLiteral("Service");
const QString KeyApiKeyService = QStringLiteral("ApiKeyService");
const QString KeyConnectTimeout = QStringLiteral("ConnectTimeout");
const QString KeySilenceTimeout = QStringLiteral("SilenceTimeout");

} // namespace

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
    seoapplicationresponseZQ->OnNewRecord = [](SqlDataSet &dataSet) {
        dataSet.SetValue(QStringLiteral("applicationresponsets"), QDateTime::currentDateTime());
    };
    seobusinessmessageZQ->SetSql(sql::SEO_BUSINESS_MESSAGES);
    seobusinessmessageZQ->SetUpdateTable(QStringLiteral("seobusinessmessage"),
                                         QStringLiteral("seobusinessmessageid"));
    m_inboundWithoutDetails = false;
    LoadOptions();
    m_importPageVisible = false;
}

TSEODM::~TSEODM() = default;

std::unique_ptr<TSEODM, DataModuleDeleter> MakeDataModule()
{
    return std::unique_ptr<TSEODM, DataModuleDeleter>(new TSEODM);
}

void DataModuleDeleter::operator()(TSEODM *dataModule) const
{
    delete dataModule;
}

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

    list.SetOnGetText(QStringLiteral("seodirection"),
                      [](const SqlDataSet &dataSet, int row, const QVariant &value) {
                          const int type = dataSet.FieldIndex(QStringLiteral("type"));
                          return DirectionText(value, dataSet.ValueAt(row, type).toString());
                      });
    list.SetOnGetText(QStringLiteral("status"), [](const SqlDataSet &, int, const QVariant &value) {
        return SeoVocabulary::GetSeoDescription(value.toString());
    });
    list.SetOnSetText(QStringLiteral("status"), [](const SqlDataSet &, const QString &text) {
        return QVariant(SeoVocabulary::GetSeoName(text));
    });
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
    list.OnNewRecord = [this](SqlDataSet &dataSet) { SeoDocumentZQNewRecord(dataSet); };
    list.AfterOpen = [this](SqlDataSet &dataSet) { SeoDocumentZQAfterOpen(dataSet); };
    list.AfterPost = [this](SqlDataSet &dataSet) { SeoDocumentZQAfterOpen(dataSet); };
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

void TSEODM::SetZConnection(const QSqlDatabase &connection)
{
    TCustomDM::SetZConnection(connection);
    for (SqlDataSet *dataSet :
         {SeoDocumentZQ, seoeventZQ, seoapplicationresponseZQ, seobusinessmessageZQ}) {
        dataSet->SetConnection(connection);
    }
}

std::shared_ptr<const DocumentListQuery> TSEODM::ListQuery() const
{
    return std::make_shared<const DocumentListQuery>(m_listFilter, m_carrierStatus);
}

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

bool TSEODM::GetUser(host::TUserDesc &user) const
{
    const auto console = GlobalConsole();
    auto *security = console ? console->Find<host::ISecurityService>() : nullptr;
    if (!security)
        throw host::Error(host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME));
    return security->GetCurrentUser(user);
}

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
    const ListCondition inboundWithoutPartner{
        QStringLiteral("p.`name` IS NULL AND sd.seodirection = 1"), {QStringLiteral("p")}};
    host::ExecOrThrow(query, ListQuery()->ExistsSql(inboundWithoutPartner));
    return query.next() && query.value(0).toBool();
}

void TSEODM::SetRoleAndModel(int direction, const QString &type, edn::TRole &role,
                             edn::TModel &model)
{
    switch (direction) {
    case -1:
        role = edn::roSupplier;
        break;
    case 0:
        role = edn::roCarrier;
        break;
    case 1:
        role = edn::roCustomer;
        break;
    default:
        break;
    }
    if (type == QLatin1String("W"))
        model = edn::moDespatchAdvices;
    else if (type == QLatin1String("J"))
        model = edn::moReceiptAdvices;
}

QString TSEODM::GetSeoDescription(const QString &code) const
{
    return SeoVocabulary::GetSeoDescription(code);
}

QString TSEODM::GetSeoName(const QString &caption) const
{
    return SeoVocabulary::GetSeoName(caption);
}

QString TSEODM::GetSeoETDescription(const QString &code) const
{
    return SeoVocabulary::GetSeoETDescription(code);
}

void TSEODM::FillSeoCaptions(QStringList &list) const
{
    SeoVocabulary::FillSeoCaptions(list);
}

QString TSEODM::LocalSettingsFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(folder).filePath(program + QStringLiteral(".ini"));
}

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
        m_apiKeyService = keyService.isEmpty()
            ? std::nullopt
            : std::optional<TServiceEnvironment>(EnvironmentFromName(keyService));
    }
}

void TSEODM::SetService(TServiceEnvironment environment, const QString &ownUrl)
{
    m_service = environment;
    m_ownServiceUrl = ownUrl.trimmed();
}

edn::TServiceSettings TSEODM::ServiceSettings() const
{
    edn::TServiceSettings settings = m_serviceSettings;
    settings.BaseUrl = EnvironmentUrl(m_service, m_ownServiceUrl);
    return settings;
}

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
}

void TSEODM::SaveSubscriptionKey(const QString &key)
{
    host::TDBIniFile(Connection()).WriteString(res::SEO_MOD_NAME, KeySubscriptionKey, key);
}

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

void TSEODM::SetFilesDir(int source, const QString &folder)
{
    if (source < 0 || source >= int(FolderSettings.size()))
        return;
    QSettings local(LocalSettingsFile(), QSettings::IniFormat);
    local.beginGroup(res::SEO_MOD_NAME);
    local.setValue(QLatin1String(FolderSettings[source].key), folder);
}

} // namespace seo
