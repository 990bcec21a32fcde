// The entries the host resolves by name after loading the module.
#include "seosnapinfactory.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/isnapinfactory.h>

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT void Initialize()
{
    seo::InitializeModule(seo::MakeDataModule, std::make_shared<seo::TSEOSnapinFactory>());
}

Q_DECL_EXPORT void Finalize()
{
    seo::FinalizeModule();
}

Q_DECL_EXPORT void GetSnapinFactory(std::shared_ptr<host::ISnapinFactory> *factory)
{
    *factory = seo::SnapinFactory();
}

}
