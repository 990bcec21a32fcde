#pragma once

#include "actionid.h"
#include "rowsnapshot.h"

namespace seo {

// Whether an action is shown and whether it may be used.
struct TActionState {
    bool Visible = true;
    bool Enabled = true;

    bool operator==(const TActionState &) const = default;
};

// The availability of an action for the current row. Type and status compare exactly,
// case-sensitively, with the stored codes. An action without a rule is shown and enabled.
TActionState ActionAvailability(TActionId action, const TRowSnapshot &row);

} // namespace seo
