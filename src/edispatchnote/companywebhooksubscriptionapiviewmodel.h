#pragma once

#include <QString>

namespace edn {

// A notification subscription: its key and validity, in local time.
struct TCompanyWebhookSubscriptionApiViewModel {
    QString SubscriptionKey;
    double ValidFrom = 0;
    double ValidTo = 0;
};

} // namespace edn
