#pragma once

#include "edispatchnote/businesschangepublicmodelfilterresponse.h"
#include "edispatchnote/companywebhooksubscriptionapiviewmodel.h"
#include "edispatchnote/problemdetails.h"
#include "edispatchnote/publiccommonapiviewmodel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Reading the service's JSON answers into records. Keys are matched without regard to case
// (pull answers are camelCase, pushed ones PascalCase); missing or null values stay empty;
// dates are read tolerantly (see datetimes.h).
namespace edn::json {

// The object of an answer body; throws TFailure for a body that is not a JSON object.
QJsonObject ParseObject(const QByteArray &body);

TBusinessChangePublicModelFilterResponse ReadChangesPage(const QByteArray &body);
TPublicCommonApiViewModel ReadDetails(const QByteArray &body);
TCompanyWebhookSubscriptionApiViewModel ReadSubscription(const QByteArray &body);

// The problem of a non-200 answer: the service's problem details when the body has them.
// Detail is the service's detail, else its title, else the first business message's details,
// else a text built from the status line.
TProblemDetails ReadProblem(int status, const QString &statusLine, const QByteArray &body);

} // namespace edn::json
