/*
 * One function-local static ModuleObjects holds the module's shared objects. InitializeModule and
 * FinalizeModule fill and empty it, and each accessor reads or replaces one of its fields.
 * MakeService builds the dispatch-note client unless a factory has been set. UserInteraction looks
 * the interface up on the current console at every call.
 */
#include "moduleobjects.h"

#include <edispatchnote/edispatchnoteclient.h>
#include <host/error.h>
#include <host/hosttexts.h>
#include <host/iconsole.h>
#include <host/isnapinfactory.h>
#include <host/iuserinteraction.h>

namespace seo {

namespace {

struct ModuleObjects {
    std::shared_ptr<host::ISnapinFactory> factory;
    std::shared_ptr<TSEODM> dataModule;
    std::shared_ptr<host::IConsole> console;
    ServiceFactory serviceFactory;
};

ModuleObjects &Objects()
{
    // It is created on first use, so an accessor called before InitializeModule sees empty
    // pointers and an empty factory.
    static ModuleObjects objects;
    return objects;
}

} // namespace

void InitializeModule(const DataModuleMaker &makeDataModule,
                      std::shared_ptr<host::ISnapinFactory> factory)
{
    ModuleObjects &objects = Objects();
    objects.factory = std::move(factory);
    // The factory is stored before the maker runs, so SnapinFactory already returns it while the
    // data module is being made.
    objects.dataModule = makeDataModule();
}

void FinalizeModule()
{
    ModuleObjects &objects = Objects();
    // In the reverse order of creation: the snap-in (whose list shows the data module's
    // rows) goes first, then the data module, then the factory and the console.
    if (objects.factory)
        objects.factory->ReleaseSnapins();
    objects.dataModule.reset();
    objects.factory.reset();
    objects.console.reset();
}

std::shared_ptr<host::ISnapinFactory> SnapinFactory()
{
    return Objects().factory;
}

TSEODM *SEODM()
{
    return Objects().dataModule.get();
}

std::shared_ptr<host::IConsole> GlobalConsole()
{
    return Objects().console;
}

void SetGlobalConsole(std::shared_ptr<host::IConsole> console)
{
    Objects().console = std::move(console);
}

std::unique_ptr<edn::IEDispatchNote> MakeService(const edn::TServiceSettings &settings)
{
    const ServiceFactory &factory = Objects().serviceFactory;
    // An empty std::function tests false, so the real client is built until a factory is set.
    if (factory)
        return factory(settings);
    return std::make_unique<edn::TEDispatchNoteClient>(settings);
}

void SetServiceFactory(ServiceFactory factory)
{
    Objects().serviceFactory = std::move(factory);
}

host::IUserInteraction &UserInteraction()
{
    const auto &console = Objects().console;
    // A missing console and a console without the interface end in the same host::Error.
    auto *ui = console ? console->Find<host::IUserInteraction>() : nullptr;
    if (!ui)
        throw host::Error(host::res::CMN_NO_MODULE.arg(QStringLiteral("Korisnički interfejs")));
    return *ui;
}

} // namespace seo
