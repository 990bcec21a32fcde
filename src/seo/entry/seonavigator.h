#pragma once

#include <host/customnavigator.h>

namespace seo {

class TSEONavigatorForm;

// The module's search panel; its search keys are built once, on the first show on a
// connected data module.
class TSEONavigator : public host::TCustomNavigator {
public:
    explicit TSEONavigator(std::shared_ptr<host::IConsole> console);

    void ShowNavigator() override;

    TSEONavigatorForm *Form() const;

protected:
    void InternalCreateFrame() override;
};

} // namespace seo
