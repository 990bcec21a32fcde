#pragma once

#include <QString>

// The statement texts of the data module's datasets.
namespace seo::sql {

inline const QString SEO_EVENTS = QStringLiteral("SELECT * FROM seoevent AS se");
inline const QString SEO_APPLICATION_RESPONSES =
    QStringLiteral("SELECT * FROM seoapplicationresponse AS sar");
inline const QString SEO_BUSINESS_MESSAGES =
    QStringLiteral("SELECT * FROM seobusinessmessage AS sbm");

// The events of one document of the company's role: "%1" is the column that names the
// document (despatchadviceid or receiptadviceid); :type is the role's family of event types,
// the part of a type code before its first ".".
inline const QString SEO_DOCUMENT_EVENTS_WHERE_FMT = QStringLiteral(
    " WHERE se.%1= :documentId AND IF(LOCATE('.', se.type) > 0, LEFT(se.type, LOCATE('.', "
    "se.type) - 1), se.type) = :type ORDER BY se.date DESC");
// The requests sent for a host document, whose request ids begin with its id and a hyphen (the
// index on requestId finds them), one line each: its outcome once the service sent one, until
// then the first note of it waiting, at the time it was sent.
inline const QString SEO_ACCEPTANCE_HISTORY = QStringLiteral(
    "SELECT * FROM seoevent AS se WHERE (se.despatchadviceid IS NULL AND se.receiptadviceid IS "
    "NULL) AND se.requestId LIKE CONCAT(:documentId, '-%') "
    "AND NOT (se.`type` = 'DocumentRequest.Pending' AND EXISTS (SELECT 1 FROM seoevent AS o "
    "WHERE o.requestId = se.requestId AND (o.`type` IN ('DocumentRequest.Succeeded', "
    "'DocumentRequest.Failed') OR (o.`type` = 'DocumentRequest.Pending' AND (o.`date` < "
    "se.`date` OR (o.`date` = se.`date` AND o.seoeventid < se.seoeventid)))))) "
    "ORDER BY se.`date` DESC, FIELD(se.`type`, 'DocumentRequest.Succeeded', "
    "'DocumentRequest.Failed', 'DocumentRequest.Pending')");

} // namespace seo::sql
