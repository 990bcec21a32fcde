#pragma once

#include <seo/domain/documentdetails.h>
#include <seo/domain/serviceenvironment.h>

#include <memory>
#include <optional>

#include <seo/domain/companyinfodesc.h>
#include "documentlistquery.h"
#include "documentref.h"
#include "filessource.h"
#include "importoptions.h"
#include "sqldataset.h"


#include <edispatchnote/businessmessage.h>
#include <edispatchnote/enums.h>
#include <edispatchnote/servicesettings.h>
#include <host/customdm.h>
#include <host/documentdesc.h>
#include <host/userdesc.h>

#include <QSet>
#include <QStringList>

namespace seo {

// The module's one data module: owns the four datasets of the module's tables, their display
// handlers and new-row defaults, the current-user look-up and the module's settings.
class TSEODM : public host::TCustomDM {
    Q_OBJECT

public:
    explicit TSEODM(QObject *parent = nullptr);
    ~TSEODM() override;

    void SetZConnection(const QSqlDatabase &connection) override;

    SqlDataSet *const SeoDocumentZQ;
    SqlDataSet *const seoeventZQ;
    SqlDataSet *const seoapplicationresponseZQ;
    SqlDataSet *const seobusinessmessageZQ;

    // The document list's statement under the search's conditions and the carrier switch.
    std::shared_ptr<const DocumentListQuery> ListQuery() const;
    // The search's conditions, from the next opening of the list on, and how they read to
    // the user ("Smer: Ulazni, Od datuma: 25.11.2026"; empty for none).
    void SetListFilter(QList<ListCondition> conditions, const QString &text = {});
    const QList<ListCondition> &ListFilter() const { return m_listFilter; }
    const QString &ListFilterText() const { return m_listFilterText; }
    // The logged-in user; raises host::Error when the host has no security service.
    bool GetUser(host::TUserDesc &user) const;
    // The name of the host document's partner; empty for none or an id not above 0.
    QString GetPartnerName(qint64 documentId) const;
    // True when an SEO document other than exceptSeoDocumentId is linked to the host document;
    // linkedSeoDocumentId is then that row's seodocumentid, else 0.
    bool isDocumentLinked(qint64 documentId, qint64 &linkedSeoDocumentId,
                          qint64 exceptSeoDocumentId = 0) const;
    // The warning that a host document is linked to the SEO record linkedSeoDocumentId
    // already, naming that record by its number.
    QString AlreadyLinkedWarning(qint64 linkedSeoDocumentId) const;
    // True when an SEO document of the type and direction may be linked to a host document of
    // the type and direction: the same type, the host counting directions the other way round;
    // never a document assigned to the company as carrier (direction 0), which is neither
    // inbound nor outbound.
    static bool canMakeLink(const QString &seoType, int seoDirection, const QString &hostType,
                            int hostDirection);
    static QString ComposeAddress(const QStringList &parts);
    // The composed address of a row of "warehouse" or "partneraddress"; empty when there is
    // no such row. Any other table raises host::Error.
    QString GetAndComposeAddress(qint64 id, const QString &table) const;
    // The company from the host's settings, section "CompanyInfo".
    void GetCompanyInfo(TCompanyInfoDesc &info) const;
    // The warning that refuses linking the current document to a host document, in the order
    // the checks run; empty when the link may be made.
    QString LinkRefusal(const host::TDocumentDesc &picked) const;
    // Links the current document to the picked host document in the edit buffer: documentid,
    // and what the list shows of a linked document. The row stays in edit state; its post
    // checks again that nobody linked the host document meanwhile.
    void LinkDocument(const host::TDocumentDesc &picked);
    // Removes the link in the edit buffer; the row shows the service's number and codes, or the
    // details read from its XML, again.
    void UnlinkDocument();
    // Stamps the logged-in user on the current row; nothing without one. post: post the row.
    void SetUser(bool post);
    // The event query on the current document's own events of the company's role, newest
    // first.
    void OpenDocumentEvents();
    // The event query on the outcomes of the requests sent for the current document's host
    // document; left closed for an unlinked document.
    void OpenAcceptanceHistory();
    // The event query closed and back on every event.
    void ResetEvents();
    // The service's business messages about an event, in the order the service gave them.
    edn::TBusinessMessages BusinessMessagesOf(const QString &seoEventId) const;
    // The same, one numbered line each, as the error dialog shows them.
    void ComposeBusinessMessages(const QString &seoEventId, QStringList &lines) const;
    // True when a request of this identifier has been sent or answered.
    bool RequestIdTaken(const QString &requestId) const;
    // Notes a request sent: a "DocumentRequest.Pending" event of it at the moment it was made,
    // until its outcome comes.
    void RecordRequestSent(const QString &requestId, const QDateTime &madeUtc) const;
    // The response codes of the requests about a host document that await their outcome: sent
    // or pending at the service, neither succeeded nor failed yet, the document's status not
    // changed since, and sent less than a day ago.
    QSet<int> AwaitedResponseCodes(qint64 documentId) const;
    // True when the list holds a received document whose details are still to be read from its
    // XML (DocumentListQuery::WithoutDetails).
    bool TransactionsWithNoDetailsExist(const SqlDataSet &dataSet) const;
    // Those documents of the list, as they are stored now, newest first.
    QList<TDocumentRef> DocumentsWithoutDetails() const;
    // Stores what was read from a document's XML in its row, by key, and nothing else: the
    // list's row, which may hold a link waiting to be applied, is neither posted nor moved. A
    // partner the XML does not name is stored empty, so the document counts as read.
    void StoreDocumentDetails(qint64 seoDocumentId, const TDocumentDetails &details) const;
    // Set after each open and post of the document list.
    bool InboundWithoutDetailsExist() const { return m_inboundWithoutDetails; }

    // The host's next number of a document type, for a return ("y") or not ("n"); empty
    // without the host's document service.
    QString GetDocumentNymber(const QString &typeCode, const QString &returnFlag,
                              const QDate &date, int unit) const;
    // The code of the primary currency; empty when there is none.
    QString GetDefaultCurrency() const;
    // Settings: switches and folders in the local settings file, keys in the database store.
    void LoadOptions();
    void SaveOptions();
    // Stores the notification subscription's key in the database's settings; the loaded copy
    // is read again with the other settings.
    void SaveSubscriptionKey(const QString &key);
    QString GetFilesDir(int source) const;
    // The folder the files embedded in a document's XML go to: a folder of its own in the
    // embedded-files folder, named by its SEO identifier; empty for an identifier that cannot
    // name a folder.
    QString EmbeddedFilesDir(const QString &seoId) const;
    // Appends the local files of the document found in the folders of the sources, in their
    // order: its signed XML, signature and PDF by their exact names, and every file in its
    // embedded-files folder. Nothing for an identifier that cannot name a file.
    void GetFiles(const QString &seoId, const QList<FilesSource> &sources,
                  QStringList &list) const;
    // Appends the XML kept in folder of each request named by an event of the document's own
    // side (its supplier's events when sent, its customer's when received), or sent for its
    // host document (from the moment it is sent), once each.
    void GetFilesEx(const QString &seoId, int direction, const QString &folder,
                    QStringList &list) const;
    void SetFilesDir(int source, const QString &folder);
    // The local settings file: in the user's configuration folder, named after the program.
    static QString LocalSettingsFile();

    bool SaveGenXML() const { return m_saveGenXML; }
    void SetSaveGenXML(bool on) { m_saveGenXML = on; }
    bool CarrierStatus() const { return m_carrierStatus; }
    // Documents assigned to the company as a third party are listed only while it is on.
    void SetCarrierStatus(bool on);
    const QString &ApiKey() const { return m_apiKey; }
    void SetApiKey(const QString &key) { m_apiKey = key; }
    // The service the stored key was saved for (with SaveOptions); nullopt for a key saved
    // before the module kept that.
    std::optional<TServiceEnvironment> ApiKeyService() const { return m_apiKeyService; }
    // The stored key when it was saved for the service at baseUrl, else empty: a key is never
    // sent to another service than its own. A key set in memory, or saved before the module
    // kept its service, goes to the service chosen.
    QString ApiKeyFor(const QString &baseUrl) const;
    // The key for the chosen service (ApiKeyFor its address).
    QString ServiceApiKey() const;
    // The service the stored key was saved for, as a user reads it: "Produkcija (https://…)".
    QString ApiKeyServiceText() const;
    // Which service: the local settings "Service" and, for an own address, "ServiceUrl".
    TServiceEnvironment ServiceEnvironment() const { return m_service; }
    const QString &OwnServiceUrl() const { return m_ownServiceUrl; }
    void SetService(TServiceEnvironment environment, const QString &ownUrl);
    // The chosen service's address and the time-outs.
    edn::TServiceSettings ServiceSettings() const;
    const QString &SubscriptionKey() const { return m_subscriptionKey; }
    void SetSubscriptionKey(const QString &key) { m_subscriptionKey = key; }
    ImportOptions &Import() { return m_import; }
    bool ImportPageVisible() const { return m_importPageVisible; }

private:
    void SetUpDocumentList();
    void SetUpEvents();
    void SeoDocumentZQNewRecord(SqlDataSet &dataSet) const;
    void SeoDocumentZQAfterOpen(SqlDataSet &dataSet);
    // A changed link is checked again inside the post's transaction.
    void SeoDocumentZQBeforePost(SqlDataSet &dataSet) const;

    bool m_inboundWithoutDetails = false;
    bool m_importPageVisible = false;
    bool m_saveGenXML = true;
    bool m_carrierStatus = false;
    QString m_apiKey;
    QString m_subscriptionKey;
    edn::TServiceSettings m_serviceSettings;
    TServiceEnvironment m_service = TServiceEnvironment::Demo;
    QString m_ownServiceUrl;
    std::optional<TServiceEnvironment> m_apiKeyService;
    // The address of that service when the key was saved.
    QString m_apiKeyServiceUrl;
    ImportOptions m_import;
    QList<ListCondition> m_listFilter;
    QString m_listFilterText;
};

// The data module a program hands to InitializeModule.
std::shared_ptr<TSEODM> MakeDataModule();

} // namespace seo
