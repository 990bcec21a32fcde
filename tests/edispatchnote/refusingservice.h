/*
 * Gives every call of IEDispatchNote shown here a body that returns false and leaves its
 * out-parameters as they came. A test fake derives from it and overrides only the calls its test
 * is about. Any other call the code under test makes then reads as a refusal, never as a success
 * with empty data.
 */
#pragma once

#include <edispatchnote/iedispatchnote.h>

namespace edntest {

// A service that refuses every call; a test's fake overrides the calls it is about.
class RefusingService : public edn::IEDispatchNote {
public:
    bool Changes(edn::TRole, const QString &, int, double, int, int &,
                 edn::TBusinessChangePublicModelFilterResponse &, edn::TProblemDetails &) override
    {
        return false;
    }
    bool PostRequest(const QString &, const QString &, const edn::TRequest &, const edn::TOutput &,
                     int &, QString &, edn::TProblemDetails &) override
    {
        return false;
    }
    bool ResourceById(edn::TRole, edn::TModel, edn::TResourceType, const QString &,
                      const QString &, const QString &, int &, QString &,
                      edn::TProblemDetails &) override
    {
        return false;
    }
    using edn::IEDispatchNote::ParseXML;
    bool ParseXML(const QString &, edn::TEnvelope &, edn::TProblemDetails &) override
    {
        return false;
    }
    bool DetailsById(edn::TRole, edn::TModel, const QString &, const QString &, int &,
                     edn::TPublicCommonApiViewModel &, edn::TProblemDetails &) override
    {
        return false;
    }
    bool Subscribe(const QString &, int &, edn::TCompanyWebhookSubscriptionApiViewModel &,
                   edn::TProblemDetails &) override
    {
        return false;
    }
};

} // namespace edntest
