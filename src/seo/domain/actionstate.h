#pragma once

#include "actionid.h"
#include "rowsnapshot.h"

#include <QString>

namespace seo {

// Whether an action is shown and whether it may be used, and when it is shown but may not be
// used, why and what to do, in the user's words.
struct TActionState {
    bool Visible = true;
    bool Enabled = true;
    QString Reason = {};

    bool operator==(const TActionState &) const = default;
};

// The availability of an action for the current row. Type and status compare exactly,
// case-sensitively, with the stored codes. An action without a rule is shown and enabled. A
// shown action that may not be used always has a reason; the list, the detail form and seo-cli
// show that reason and no other.
TActionState ActionAvailability(TActionId action, const TRowSnapshot &row);

// Whether the row's document can be imported when its XML is fetched first if missing: the
// import action of its type (a despatch advice's or a receipt advice's), by the same rule.
TActionState ImportAvailability(TRowSnapshot row);

} // namespace seo
