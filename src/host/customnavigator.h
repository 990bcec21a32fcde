#pragma once

#include "inavigable.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace host {

class IConsole;

// Base of a module's navigator: owns the search panel, created on first use.
class TCustomNavigator : public INavigable {
public:
    explicit TCustomNavigator(std::shared_ptr<IConsole> console);
    ~TCustomNavigator() override;

    QWidget *Frame() override;
    void ShowNavigator() override;
    void HideNavigator() override;

protected:
    virtual void InternalCreateFrame() = 0;
    virtual void InternalDestroyFrame();

    const std::shared_ptr<IConsole> &Console() const { return m_console; }

    QPointer<QWidget> m_frame;

private:
    std::shared_ptr<IConsole> m_console;
};

} // namespace host
