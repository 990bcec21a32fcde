#pragma once

class QWidget;

namespace host {

// The module's search panel beside its main view.
class INavigable {
public:
    virtual ~INavigable() = default;

    virtual QWidget *Frame() = 0;
    virtual void ShowNavigator() = 0;
    virtual void HideNavigator() = 0;
};

} // namespace host
