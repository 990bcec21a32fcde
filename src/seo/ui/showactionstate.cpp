#include "showactionstate.h"

#include <QAction>

namespace seo {

void ShowActionState(QAction &action, const TActionState &state)
{
    action.setVisible(state.Visible);
    action.setEnabled(state.Enabled);
    // An empty tool tip gives the action's text back.
    action.setToolTip(state.Reason);
    action.setStatusTip(state.Reason);
}

} // namespace seo
