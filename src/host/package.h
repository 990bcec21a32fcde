#pragma once

#include "isnapinfactory.h"

#include <QLibrary>

#include <memory>

namespace host {

// A module loaded at run time: its "Initialize" runs after loading, "Finalize" before
// unloading, and "GetSnapinFactory" hands out its factory.
class TPackage {
public:
    // Loads the shared library at path; raises host::Error when it cannot be loaded or lacks
    // an entry.
    explicit TPackage(const QString &path);
    ~TPackage();
    TPackage(const TPackage &) = delete;
    TPackage &operator=(const TPackage &) = delete;

    std::shared_ptr<ISnapinFactory> GetSnapinFactory() const;

private:
    QFunctionPointer Resolve(const char *name);

    QLibrary m_library;
    PackageInitFunction m_finalize = nullptr;
    GetSnapinFactoryFunction m_getSnapinFactory = nullptr;
};

} // namespace host
