#pragma once

#include <QList>

class QAction;
class QWidget;

namespace host {

class ISnapin;

// The module's main view in the host window.
class IViewer {
public:
    virtual ~IViewer() = default;

    // The view's widget, created on first use; the host places it in its window.
    virtual QWidget *Frame() = 0;
    // Called when the host activates the module; snapin may be nullptr.
    virtual void Load(ISnapin *snapin) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual QList<QAction *> GetActionList() = 0;
};

} // namespace host
