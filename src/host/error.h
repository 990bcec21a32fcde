#pragma once

#include <QString>

#include <stdexcept>

namespace host {

// A failure with a text meant for the user; raised by the logic and shown at the edge of the
// user interface.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {}

    const QString &Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace host
