#pragma once

#include "moduleobjects.h"

#include <memory>

namespace host {
class ISnapinFactory;
}

namespace seo {

// The module's objects for the lifetime of the scope: InitializeModule on construction,
// FinalizeModule on destruction, also when what follows the construction fails, so that they
// never outlive the program's database and Qt objects.
class ModuleScope {
public:
    explicit ModuleScope(const DataModuleMaker &makeDataModule,
                         std::shared_ptr<host::ISnapinFactory> factory = {});
    ~ModuleScope();
    ModuleScope(const ModuleScope &) = delete;
    ModuleScope &operator=(const ModuleScope &) = delete;
};

} // namespace seo
