#pragma once

class QAbstractButton;
class QAction;

namespace host {

// Makes a button the face of an action: a click triggers it, and the button shows whether the
// action is visible and enabled, and its tool tip and status tip, as they change. The action
// keeps its own text; the button keeps the caption it was given.
void BindButtonToAction(QAbstractButton *button, QAction *action);

} // namespace host
