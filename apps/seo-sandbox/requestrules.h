#pragma once

#include "postedrequest.h"
#include "sandboxscenario.h"

#include <QString>

#include <optional>

// The service's checks of a schema-valid application response, in the order it makes them;
// the first refusal ends them:
// 1. the sender is the company of the scenario (when it names one);
// 2. the response code is one a party may send (1 and 3 to 8);
// 3. the answered document exists under its number, and
// 4. with the issue date the reference gives;
// 5. the code fits the document's kind and, with a company, the company's part in it;
// 6. the document's state allows the answer.
// Each refusal has a code of its own and details in Serbian, as the service words them.
class TRequestRules {
public:
    struct TRefusal {
        QString Code;
        QString Details;
        QString Path;
    };

    // The model of the documents a response code answers; empty for a code no party sends.
    static QString AnsweredModel(const QString &responseCode);

    // document: the scenario document the request names, looked up in AnsweredModel first;
    // null when there is none.
    static std::optional<TRefusal> Check(const TSandboxScenario::TCompany &company,
                                         const TPostedRequest &request,
                                         const TSandboxScenario::TDocument *document);
};
