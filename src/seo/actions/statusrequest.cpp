#include "statusrequest.h"

#include <seo/domain/businessmessageline.h>
#include <seo/domain/requestid.h>
#include <seo/domain/resourcestrings.h>
#include <seo/store/filessource.h>
#include <seo/store/seodm.h>

#include <edispatchnote/attachmentrule.h>
#include <edispatchnote/datetimes.h>
#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>
#include <host/hostfunctions.h>

namespace seo {

namespace {

edn::TParty Party(const QString &companyId, const QString &publicFundsUserNumber)
{
    edn::TParty party;
    party.CompanyId = companyId;
    party.PublicFundsUserNumber = publicFundsUserNumber;
    return party;
}

} // namespace

StatusRequest::StatusRequest(const TSEODM &dm, int responseCode, const TCompanyInfoDesc &company,
                             const QString &comment, const QStringList &files,
                             const QDateTime &moment)
{
    const SqlDataSet &row = *dm.SeoDocumentZQ;
    const auto value = [&row](const char *field) { return row.Value(QLatin1String(field)); };
    const qint64 documentId = value("documentid").toLongLong();
    if (documentId <= 0)
        throw host::Error(res::SEO_REQUEST_NEEDS_LINK);
    // The reference repeats the answered document's own issue date, read from its XML; a
    // document whose XML was not read has its host document's.
    const QVariant ownIssueDate = value("xmlissuedate");
    const QVariant issueDate = ownIssueDate.isNull() ? value("documentissuedate") : ownIssueDate;
    const QDate issued = ISODateToDate(issueDate.typeId() == QMetaType::QDate
                                           ? issueDate.toDate().toString(Qt::ISODate)
                                           : issueDate.toString());
    const QString code = ReqType(responseCode);
    const QString type = value("type").toString();
    const int direction = value("seodirection").toInt();
    const QString number = value("number").toString();

    QDateTime at = moment;
    m_requestId = BuildRequestId(QString::number(documentId), type, direction, code, at);
    while (dm.RequestIdTaken(m_requestId)) {
        at = at.addSecs(1);
        m_requestId = BuildRequestId(QString::number(documentId), type, direction, code, at);
    }

    const bool cancellation = responseCode == 1;
    const bool transportationStart = responseCode == 7;
    m_request.RequestType = edn::rtApplicationResponse;
    // The service takes the identifier from the call; the record carries it for the two
    // requests about the company's own despatch advice.
    if (cancellation || transportationStart)
        m_request.RequestId = m_requestId;
    m_request.Id = code + QLatin1Char('-') + number;
    m_request.IssueDate = edn::FromLocal(at);
    // A cancellation without a reason goes without a note: an empty one says nothing.
    if (cancellation && !comment.trimmed().isEmpty())
        m_request.Notes = QStringList{comment};
    if (transportationStart) {
        for (const QString &file : files) {
            const QString refusal = edn::TAttachmentRule::Refusal(file);
            if (!refusal.isEmpty())
                throw host::Error(refusal);
            edn::TAdditionalDocumentReference reference;
            reference.Attachment.FileUri = host::FilePathToUri(file);
            m_request.AdditionalDocumentReferences.append(reference);
        }
    }
    const edn::TParty self = Party(company.Code, company.DebitorCompanyNumber);
    const edn::TParty partner = Party(value("customerCode").toString(),
                                      value("customerPublicFundsUserNumber").toString());
    m_request.SupplierParty = self;
    m_request.CustomerParty = partner;
    m_request.DocumentResponse.ResponseCode = responseCode;
    m_request.DocumentResponse.DocumentReference.Id = number;
    m_request.DocumentResponse.DocumentReference.IssueDate = edn::FromDate(issued);
    // The issuer of the answered document: the company of its own despatch advice, the
    // partner of a receipt advice or of a despatch advice received.
    m_request.DocumentResponse.DocumentReference.Party =
        cancellation || transportationStart ? self : partner;

    m_output.Save = transportationStart ? dm.SaveGenXML() : true;
    m_output.Directory = dm.GetFilesDir(fsGenXML);
}

StatusRequest::PostOutcome StatusRequest::Post(edn::IEDispatchNote &service,
                                               const QString &apiKey) const
{
    int statusCode = 0;
    QString answer;
    edn::TProblemDetails problem;
    if (service.PostRequest(apiKey, m_requestId, m_request, m_output, statusCode, answer,
                            problem))
        return {};
    if (problem.Type == edn::kOutcomeUnknownProblemType)
        return {true, res::SEO_REQUEST_OUTCOME_UNKNOWN_FMT.arg(m_requestId, problem.Detail)};
    // What the service found wrong, one message a line: the detail alone may name only the
    // first.
    QString text = res::SEO_ERROR_OCCURRED_FMT.arg(problem.Detail);
    for (const edn::TBusinessMessage &message : std::as_const(problem.BusinessMessages))
        text += QStringLiteral("\r\n") + BusinessMessageLine(message);
    throw host::Error(text);
}

void StatusRequest::Record(const TSEODM &dm) const
{
    dm.RecordRequestSent(m_requestId, m_madeUtc);
}

} // namespace seo
