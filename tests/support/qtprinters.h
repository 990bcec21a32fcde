#pragma once

// Lets GoogleTest print Qt's strings and values in its failure messages.

#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << (value.isNull() ? std::string("null") : '"' + value.toString().toStdString() + '"');
}
