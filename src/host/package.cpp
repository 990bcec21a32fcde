#include "package.h"

#include "error.h"

namespace host {

TPackage::TPackage(const QString &path)
    : m_library(path)
{
    if (!m_library.load())
        throw Error(QStringLiteral("Modul %1 nije učitan: %2").arg(path, m_library.errorString()));
    const auto initialize = reinterpret_cast<PackageInitFunction>(Resolve("Initialize"));
    m_finalize = reinterpret_cast<PackageInitFunction>(Resolve("Finalize"));
    m_getSnapinFactory = reinterpret_cast<GetSnapinFactoryFunction>(Resolve("GetSnapinFactory"));
    initialize();
}

TPackage::~TPackage()
{
    m_finalize();
    m_library.unload();
}

std::shared_ptr<ISnapinFactory> TPackage::GetSnapinFactory() const
{
    std::shared_ptr<ISnapinFactory> factory;
    m_getSnapinFactory(&factory);
    return factory;
}

QFunctionPointer TPackage::Resolve(const char *name)
{
    const QFunctionPointer function = m_library.resolve(name);
    if (!function) {
        const QString path = m_library.fileName();
        m_library.unload();
        throw Error(QStringLiteral("Modul %1 nema ulaz %2.").arg(path, QLatin1String(name)));
    }
    return function;
}

} // namespace host
