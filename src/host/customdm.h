#pragma once

#include "validator.h"

#include <QObject>
#include <QSqlDatabase>
#include <QVariant>
#include <QStringList>

#include <memory>
#include <utility>

namespace host {

// Base of a module's data module: the database connection it works on, the id of the last
// inserted row, column look-ups, and the validation of its fields.
class TCustomDM : public QObject {
    Q_OBJECT

public:
    explicit TCustomDM(QObject *parent = nullptr);
    ~TCustomDM() override;

    // Takes the host's connection; the data module uses it on the user-interface thread only.
    virtual void SetZConnection(const QSqlDatabase &connection);
    QSqlDatabase Connection() const { return m_connection; }
    bool HasConnection() const { return m_connection.isValid(); }
    bool IsConnected() const { return m_connection.isValid() && m_connection.isOpen(); }

    // The id the connection gave the row it inserted last.
    qint64 GetLastInsertID() const;
    // The values of one column of a table, in table order, of the rows whose columns equal the
    // given values (bound, never written into the statement).
    QStringList GetFieldValues(const QString &table, const QString &column,
                               const QList<std::pair<QString, QVariant>> &equal = {}) const;

    // False while the module runs a long call of its own on the connection's thread; the host
    // holds back its own periodic use of the connection meanwhile.
    bool HostActivityAllowed() const { return m_hostActivityAllowed; }
    void AllowHostActivity(bool allowed) { m_hostActivityAllowed = allowed; }

    const TValidator *Validator() const { return m_validator.get(); }

protected:
    // Prepares what every data module has; derived modules call it from their constructor.
    void DataModuleCreate();
    void SetValidator(std::unique_ptr<TValidator> validator) { m_validator = std::move(validator); }

private:
    QSqlDatabase m_connection;
    bool m_hostActivityAllowed = true;
    std::unique_ptr<TValidator> m_validator;
};

// Sets the data module's host-activity flag to false for its lifetime, and back in all cases.
class HostActivityPause {
public:
    explicit HostActivityPause(TCustomDM &dm)
        : m_dm(dm)
    {
        m_dm.AllowHostActivity(false);
    }
    ~HostActivityPause() { m_dm.AllowHostActivity(true); }
    HostActivityPause(const HostActivityPause &) = delete;
    HostActivityPause &operator=(const HostActivityPause &) = delete;

private:
    TCustomDM &m_dm;
};

} // namespace host
