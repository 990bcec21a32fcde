#pragma once

#include "edispatchnote/iedispatchnote.h"
#include "edispatchnote/servicesettings.h"

namespace edn {

// The service library for real: the six calls over HTTP(S) and JSON to the configured base
// URL, UBL documents read and written locally. Holds no state between calls, so one object
// may serve several threads.
class TEDispatchNoteClient : public IEDispatchNote {
public:
    explicit TEDispatchNoteClient(const TServiceSettings &settings = {});

    using IEDispatchNote::ParseXML;

    bool Changes(TRole role, const QString &apiKey, int pageIndex, double day, int reserved,
                 int &statusCode, TBusinessChangePublicModelFilterResponse &page,
                 TProblemDetails &problem) override;
    bool PostRequest(const QString &apiKey, const QString &requestId, const TRequest &request,
                     const TOutput &output, int &statusCode, QString &answer,
                     TProblemDetails &problem) override;
    bool ResourceById(TRole role, TModel model, TResourceType resource,
                      const QString &targetDir, const QString &apiKey, const QString &seoId,
                      int &statusCode, QString &filePath, TProblemDetails &problem) override;
    bool ParseXML(const QString &fileName, TEnvelope &envelope,
                  TProblemDetails &problem) override;
    bool DetailsById(TRole role, TModel model, const QString &apiKey, const QString &seoId,
                     int &statusCode, TPublicCommonApiViewModel &details,
                     TProblemDetails &problem) override;
    bool Subscribe(const QString &apiKey, int &statusCode,
                   TCompanyWebhookSubscriptionApiViewModel &subscription,
                   TProblemDetails &problem) override;

    // The largest document ParseXML reads.
    static constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

private:
    TServiceSettings m_settings;
};

} // namespace edn
