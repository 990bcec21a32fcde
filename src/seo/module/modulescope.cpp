#include "modulescope.h"

#include "moduleobjects.h"

#include <host/isnapinfactory.h>

namespace seo {

ModuleScope::ModuleScope(std::shared_ptr<host::ISnapinFactory> factory)
{
    InitializeModule(std::move(factory));
}

ModuleScope::~ModuleScope()
{
    FinalizeModule();
}

} // namespace seo
