#pragma once

#include "isnapinfactory.h"

namespace host {

// Base of a module's snap-in factory: the host asks it for the snap-in with its console.
class TCustomSnapinFactory : public ISnapinFactory {
public:
    std::shared_ptr<ISnapin> CreateSnapin(const std::shared_ptr<IConsole> &console) override
    {
        return DoCreateSnapin(console);
    }

protected:
    virtual std::shared_ptr<ISnapin> DoCreateSnapin(const std::shared_ptr<IConsole> &console) = 0;
};

} // namespace host
