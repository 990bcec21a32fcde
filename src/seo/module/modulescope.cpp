/*
 * Ties InitializeModule and FinalizeModule to one object's constructor and destructor.
 */
#include "modulescope.h"

#include "moduleobjects.h"

#include <host/isnapinfactory.h>

namespace seo {

ModuleScope::ModuleScope(const DataModuleMaker &makeDataModule,
                         std::shared_ptr<host::ISnapinFactory> factory)
{
    InitializeModule(makeDataModule, std::move(factory));
}

ModuleScope::~ModuleScope()
{
    FinalizeModule();
}

} // namespace seo
