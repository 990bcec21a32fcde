#pragma once

#include <seo/domain/actionstate.h>

class QAction;

namespace seo {

// Shows an action as its rule says: visible, enabled, and when it cannot be used, its reason
// as tool tip and status tip (the buttons and menu entries of the action show both); otherwise
// the action's own text as its tool tip and no status tip.
void ShowActionState(QAction &action, const TActionState &state);

} // namespace seo
