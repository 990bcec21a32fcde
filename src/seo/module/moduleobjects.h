#pragma once

#include <functional>
#include <memory>

namespace edn {
class IEDispatchNote;
struct TServiceSettings;
} // namespace edn

namespace host {
class IConsole;
class ISnapinFactory;
class IUserInteraction;
} // namespace host

// The module's own objects, one each while the module is loaded (between InitializeModule and
// FinalizeModule): the snap-in factory, the data module, the console the host handed to the
// factory last, and the options page shown in the host's options dialog.
namespace seo {

class TSEODM;

// Makes the data module. The store knows the class and offers MakeDataModule; this folder sits
// below it and holds the data module without knowing more of it than its name.
using DataModuleMaker = std::function<std::shared_ptr<TSEODM>()>;

// Keeps the snap-in factory (none for a program without a host, such as seo-cli), then
// creates the data module (which reads the local options).
void InitializeModule(const DataModuleMaker &makeDataModule,
                      std::shared_ptr<host::ISnapinFactory> factory = {});
// Frees in the reverse order of creation: the factory's snap-in, the data module, then the
// factory and the console.
void FinalizeModule();

std::shared_ptr<host::ISnapinFactory> SnapinFactory();
// The data module; nullptr while the module is not loaded.
TSEODM *SEODM();
std::shared_ptr<host::IConsole> GlobalConsole();
void SetGlobalConsole(std::shared_ptr<host::IConsole> console);

// The service library for the given settings: the real client, or what a test handed in.
using ServiceFactory =
    std::function<std::unique_ptr<edn::IEDispatchNote>(const edn::TServiceSettings &)>;
std::unique_ptr<edn::IEDispatchNote> MakeService(const edn::TServiceSettings &settings);
// An empty factory brings the real client back.
void SetServiceFactory(ServiceFactory factory);

// The host's user interaction; raises host::Error when the host offers none.
host::IUserInteraction &UserInteraction();

} // namespace seo
