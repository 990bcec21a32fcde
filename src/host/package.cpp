#include "package.h"

#include "error.h"
#include "isnapin.h"

#include <QLibrary>

namespace host {

namespace {

// The loaded library: finalised and unloaded when the last holder lets go.
class LoadedModule {
public:
    explicit LoadedModule(const QString &path)
        : m_library(path)
    {}
    ~LoadedModule()
    {
        if (m_finalize)
            m_finalize();
        m_library.unload();
    }
    LoadedModule(const LoadedModule &) = delete;
    LoadedModule &operator=(const LoadedModule &) = delete;

    void Load(PackageInitFunction &initialize, GetSnapinFactoryFunction &getSnapinFactory)
    {
        if (!m_library.load())
            throw Error(QStringLiteral("Modul %1 nije učitan: %2")
                            .arg(m_library.fileName(), m_library.errorString()));
        initialize = reinterpret_cast<PackageInitFunction>(Resolve("Initialize"));
        const auto finalize = reinterpret_cast<PackageInitFunction>(Resolve("Finalize"));
        getSnapinFactory = reinterpret_cast<GetSnapinFactoryFunction>(
            Resolve("GetSnapinFactory"));
        initialize();
        m_finalize = finalize;
    }

private:
    QFunctionPointer Resolve(const char *name)
    {
        const QFunctionPointer function = m_library.resolve(name);
        if (!function)
            throw Error(QStringLiteral("Modul %1 nema ulaz %2.")
                            .arg(m_library.fileName(), QLatin1String(name)));
        return function;
    }

    QLibrary m_library;
    PackageInitFunction m_finalize = nullptr;
};

// A snap-in as the host holds it: the snap-in goes first, then its hold on the library.
struct HeldSnapin {
    std::shared_ptr<LoadedModule> Module;
    std::shared_ptr<ISnapin> Snapin;
};

// The module's factory as the host sees it: it and every snap-in it makes keep the library
// loaded.
class HoldingFactory : public ISnapinFactory {
public:
    HoldingFactory(std::shared_ptr<LoadedModule> module, std::shared_ptr<ISnapinFactory> factory)
        : m_module(std::move(module))
        , m_factory(std::move(factory))
    {}

    std::shared_ptr<ISnapin> CreateSnapin(const std::shared_ptr<IConsole> &console) override
    {
        auto held = std::make_shared<HeldSnapin>(HeldSnapin{m_module, m_factory->CreateSnapin(console)});
        return std::shared_ptr<ISnapin>(held, held->Snapin.get());
    }

private:
    // Declared first, so that the module's own factory goes before the library does.
    std::shared_ptr<LoadedModule> m_module;
    std::shared_ptr<ISnapinFactory> m_factory;
};

} // namespace

TPackage::TPackage(const QString &path)
{
    auto module = std::make_shared<LoadedModule>(path);
    PackageInitFunction initialize = nullptr;
    GetSnapinFactoryFunction getSnapinFactory = nullptr;
    module->Load(initialize, getSnapinFactory);
    std::shared_ptr<ISnapinFactory> factory;
    getSnapinFactory(&factory);
    m_factory = std::make_shared<HoldingFactory>(std::move(module), std::move(factory));
}

TPackage::~TPackage() = default;

} // namespace host
