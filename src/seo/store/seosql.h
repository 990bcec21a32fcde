#pragma once

#include <QString>

// The statement texts of the data module's datasets.
namespace seo::sql {

inline const QString SEO_EVENTS = QStringLiteral("SELECT * FROM seoevent AS se");
inline const QString SEO_APPLICATION_RESPONSES =
    QStringLiteral("SELECT * FROM seoapplicationresponse AS sar");
inline const QString SEO_BUSINESS_MESSAGES =
    QStringLiteral("SELECT * FROM seobusinessmessage AS sbm");

} // namespace seo::sql
