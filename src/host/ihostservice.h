#pragma once

namespace host {

// Base of every service the console hands out by interface identifier.
class IHostService {
public:
    virtual ~IHostService() = default;
};

} // namespace host
