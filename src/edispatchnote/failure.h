#pragma once

#include <QString>

#include <stdexcept>

namespace edn {

// A failure inside the library, with a text a user can act on. The six calls catch it at
// their boundary and turn it into a false result with the text as the problem's Detail.
class TFailure : public std::runtime_error {
public:
    // outcomeUnknown: the service may have acted on the call, which sent everything and then
    // heard nothing back.
    explicit TFailure(const QString &text, bool outcomeUnknown = false)
        : std::runtime_error(text.toStdString())
        , m_text(text)
        , m_outcomeUnknown(outcomeUnknown)
    {}

    const QString &Text() const { return m_text; }
    bool OutcomeUnknown() const { return m_outcomeUnknown; }

private:
    QString m_text;
    bool m_outcomeUnknown = false;
};

} // namespace edn
