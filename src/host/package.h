#pragma once

#include "isnapinfactory.h"

#include <QString>

#include <memory>

namespace host {

// A module loaded at run time: its "Initialize" runs after loading, "GetSnapinFactory" hands
// out its factory, and "Finalize" runs, then the library is unloaded, when the last object
// made by its code is gone: the package itself, the factory and every snap-in it made, in
// whatever order the host lets go of them.
class TPackage {
public:
    // Loads the shared library at path; raises host::Error when it cannot be loaded or lacks
    // an entry.
    explicit TPackage(const QString &path);
    ~TPackage();
    TPackage(const TPackage &) = delete;
    TPackage &operator=(const TPackage &) = delete;

    std::shared_ptr<ISnapinFactory> GetSnapinFactory() const { return m_factory; }

private:
    std::shared_ptr<ISnapinFactory> m_factory;
};

} // namespace host
