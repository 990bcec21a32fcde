#pragma once

#include "iviewer.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractItemView;

namespace host {

class IConsole;

// Base of a module's viewer: owns the frame widget, created on first use, and tells the
// console which grid is on show.
class TCustomViewer : public IViewer {
public:
    explicit TCustomViewer(std::shared_ptr<IConsole> console);
    ~TCustomViewer() override;

    QWidget *Frame() override;
    void Load(ISnapin *snapin) override;
    void Show() override;
    void Hide() override;
    QList<QAction *> GetActionList() override { return m_actionList; }

    int ViewerType() const { return m_viewerType; }

protected:
    virtual void InternalCreateFrame() = 0;
    virtual void InternalDestroyFrame();

    const std::shared_ptr<IConsole> &Console() const { return m_console; }

    QPointer<QWidget> m_frame;
    QList<QAction *> m_actionList;
    int m_viewerType = 0;

private:
    std::shared_ptr<IConsole> m_console;
};

} // namespace host
