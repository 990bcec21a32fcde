/*
 * Checks the listed fields in list order through a lookup the caller supplies, and stops at the
 * first blank one.
 */
#include "validator.h"

#include "error.h"
#include "hosttexts.h"

namespace host {

TValidator::TValidator(QList<TFieldValidation> validations)
    : m_validations(std::move(validations))
{}

void TValidator::Validate(const std::function<QString(const QString &)> &valueOf) const
{
    for (const TFieldValidation &validation : m_validations) {
        // A rule without a field name is skipped.
        if (validation.FieldName.isEmpty())
            continue;
        // A value of whitespace alone counts as empty.
        if (valueOf(validation.FieldName).trimmed().isEmpty()) {
            // The message names the caption, or the field name when no caption is set.
            const QString caption = validation.Caption.isEmpty() ? validation.FieldName
                                                                 : validation.Caption;
            throw Error(res::FIELD_MUST_HAVE_VALUE.arg(caption));
        }
    }
}

} // namespace host
