/*
 * Derived snap-ins fill the protected fields, and the ISnapin getters return them as they stand;
 * the console given at construction is kept for them and reached through Console().
 */
#pragma once

#include "isnapin.h"

#include <memory>

namespace host {

class IConsole;

// Base of a module's snap-in: holds what the host shows of the module.
class TCustomSnapin : public ISnapin {
public:
    explicit TCustomSnapin(std::shared_ptr<IConsole> console);

    QObject *GetDataSet() const override { return m_dataSet; }
    QString GetDescription() const override { return m_description; }
    QIcon GetImage() const override { return m_image; }
    QString GetName() const override { return m_name; }
    int GetSnapinType() const override { return m_snapinType; }

protected:
    const std::shared_ptr<IConsole> &Console() const { return m_console; }

    QObject *m_dataSet = nullptr;
    QString m_description;
    QIcon m_image;
    QString m_name;
    // Stays 0 unless a derived snap-in sets it.
    int m_snapinType = 0;

private:
    std::shared_ptr<IConsole> m_console;
};

} // namespace host
