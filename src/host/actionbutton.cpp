#include "actionbutton.h"

#include <QAbstractButton>
#include <QAction>

namespace host {

void BindButtonToAction(QAbstractButton *button, QAction *action)
{
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
        // A disabled button still shows its tip: why it cannot be used, and what to do.
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
    };
    QObject::connect(action, &QAction::changed, button, follow);
    follow();
}

} // namespace host
