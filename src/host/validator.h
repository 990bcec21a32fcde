#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace host {

// One rule of a data module: a field that must hold a value before its row is stored.
struct TFieldValidation {
    QString FieldName;
    QString Caption;
};

// Checks a row against the field validations of a data module before it is stored.
class TValidator {
public:
    explicit TValidator(QList<TFieldValidation> validations);

    int Count() const { return m_validations.size(); }
    // Raises host::Error naming the first field whose value is empty.
    void Validate(const std::function<QString(const QString &field)> &valueOf) const;

private:
    QList<TFieldValidation> m_validations;
};

} // namespace host
