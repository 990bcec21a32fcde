#pragma once

#include <seo/domain/actionid.h>
#include <seo/domain/rowsnapshot.h>

#include <QString>

namespace seo {
class SqlDataSet;
}

// Why the detail form would not let the user send a status request about the document on
// which the list stands, in words the user can act on (the reason its button shows); empty
// when it would. action is the
// form's action of the request, request its name ("storniranje otpremnice"), row what the
// availability rule reads of the document, the awaited requests included.
QString RequestRefusal(seo::TActionId action, const QString &request, const seo::SqlDataSet &list,
                       const seo::TRowSnapshot &row);
