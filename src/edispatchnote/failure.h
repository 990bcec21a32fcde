#pragma once

#include <QString>

#include <stdexcept>

namespace edn {

// A failure inside the library, with a text a user can act on. The six calls catch it at
// their boundary and turn it into a false result with the text as the problem's Detail.
class TFailure : public std::runtime_error {
public:
    explicit TFailure(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {}

    const QString &Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace edn
