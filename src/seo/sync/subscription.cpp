/*
 * Calls the service's subscribe endpoint with the stored API key, keeps the subscription key it
 * returns and shows its validity period in local time.
 */
#include "subscription.h"

#include <seo/domain/resourcestrings.h>
#include <seo/store/seodm.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>
#include <host/iuserinteraction.h>

namespace seo {

void SubscribeActionExecute(edn::IEDispatchNote &service, TSEODM &dm, host::IUserInteraction &ui)
{
    // The pause object lives until the function ends, whether it returns or throws.
    const host::HostActivityPause pause(dm);
    int statusCode = 0;
    edn::TCompanyWebhookSubscriptionApiViewModel subscription;
    edn::TProblemDetails problem;
    if (!service.Subscribe(dm.ServiceApiKey(), statusCode, subscription, problem))
        throw host::Error(res::SEO_ERROR_OCCURRED_FMT.arg(problem.Detail));
    // A call that went through but did not answer 200 stores nothing and shows nothing.
    if (statusCode != 200)
        return;
    dm.SaveSubscriptionKey(subscription.SubscriptionKey);
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    // Both ends of the validity period are turned to local time before they are formatted.
    ui.Message(host::IUserInteraction::Kind::Information,
               res::SEO_SUCCESSFULL_SUBSCRIPTION_MSG_FMT.arg(
                   edn::ToLocal(subscription.ValidFrom).toString(format),
                   edn::ToLocal(subscription.ValidTo).toString(format)));
}

} // namespace seo
