#pragma once

#include "edispatchnote/businesschangepublicmodelfilterresponse.h"
#include "edispatchnote/companywebhooksubscriptionapiviewmodel.h"
#include "edispatchnote/enums.h"
#include "edispatchnote/envelope.h"
#include "edispatchnote/problemdetails.h"
#include "edispatchnote/publiccommonapiviewmodel.h"

#include <QString>

namespace edn {

// The six calls of the service library. Each returns false when the call failed (no answer,
// an unusable answer, a local failure), with problem.Detail saying why; true when the service
// answered, its HTTP status code in statusCode, 200 being the only success (the problem record
// is filled for other codes too). Module code takes this interface, so that tests can hand it
// a fake.
class IEDispatchNote {
public:
    virtual ~IEDispatchNote() = default;

    // One page (from 0, at most 1000 changes) of the change feed of role for the local day of
    // `day`; `reserved` is always 0.
    virtual bool Changes(TRole role, const QString &apiKey, int pageIndex, double day,
                         int reserved, int &statusCode,
                         TBusinessChangePublicModelFilterResponse &page,
                         TProblemDetails &problem) = 0;

    // Sends request as an application response under requestId; true only when the service
    // took it (status 200). answer receives the service's answer text. When output.Save is
    // set the document is kept as output.Directory/requestId.xml.
    virtual bool PostRequest(const QString &apiKey, const QString &requestId,
                             const TRequest &request, const TOutput &output, int &statusCode,
                             QString &answer, TProblemDetails &problem) = 0;

    // Downloads a resource of the document seoId into targetDir as seoId + ".xml",
    // + "_signature.xml" or + ".pdf"; filePath receives the written file. The file appears
    // whole or not at all.
    virtual bool ResourceById(TRole role, TModel model, TResourceType resource,
                              const QString &targetDir, const QString &apiKey,
                              const QString &seoId, int &statusCode, QString &filePath,
                              TProblemDetails &problem) = 0;

    // Reads a despatch advice, receipt advice or application response. When the first
    // element of envelope.Body.Request.AdditionalDocumentReferences names a folder in its
    // FileUri, the embedded files are written there and each reference's FileUri names its
    // file. Writes nothing when the document cannot be read.
    virtual bool ParseXML(const QString &fileName, TEnvelope &envelope,
                          TProblemDetails &problem) = 0;
    bool ParseXML(const QString &fileName, TEnvelope &envelope)
    {
        TProblemDetails ignored;
        return ParseXML(fileName, envelope, ignored);
    }

    // The current state of the document seoId.
    virtual bool DetailsById(TRole role, TModel model, const QString &apiKey,
                             const QString &seoId, int &statusCode,
                             TPublicCommonApiViewModel &details, TProblemDetails &problem) = 0;

    // Subscribes the company to the service's notifications.
    virtual bool Subscribe(const QString &apiKey, int &statusCode,
                           TCompanyWebhookSubscriptionApiViewModel &subscription,
                           TProblemDetails &problem) = 0;
};

} // namespace edn
