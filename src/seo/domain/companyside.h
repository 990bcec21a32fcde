#pragma once

#include <edispatchnote/enums.h>

#include <QString>
#include <QVariant>

namespace seo {

// The company's side in a document, by the document's stored direction: -1 it supplies the
// goods, 0 it carries them, 1 it receives them. One row says what each side means to the
// service (the role the company asks in), to the change feed (the family its events' types
// begin with) and to a request identifier (its direction letter).
struct TCompanySide {
    int Direction;
    edn::TRole Role;
    const char *EventFamily;
    const char *RequestLetter;
};

// The side of a stored direction; nullptr for a null, non-numeric or other direction.
const TCompanySide *CompanySideOf(const QVariant &seodirection);

} // namespace seo
