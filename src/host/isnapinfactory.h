#pragma once

#include <memory>

namespace host {

class IConsole;
class ISnapin;

// What a module's exported entry hands the host: the maker of its snap-in.
class ISnapinFactory {
public:
    virtual ~ISnapinFactory() = default;
    virtual std::shared_ptr<ISnapin> CreateSnapin(const std::shared_ptr<IConsole> &console) = 0;
    // Lets go of the snap-ins the factory keeps, before the module frees what they use.
    virtual void ReleaseSnapins() {}
};

// The signature of the entry every module exports under the name "GetSnapinFactory".
using GetSnapinFactoryFunction = void (*)(std::shared_ptr<ISnapinFactory> *factory);
// Run by the host right after loading a module ("Initialize") and before unloading it
// ("Finalize"): they create and free the module's own objects.
using PackageInitFunction = void (*)();

} // namespace host
