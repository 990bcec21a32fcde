#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace seo {

// The request codes by response code ("REQCA" for 1, a cancellation); "W" and "J" stand at 0
// and 9. Empty outside 0 to 9.
QString ReqType(int responseCode);

// The response code (1 to 8) of the request code that ends a request identifier; 0 for
// another ending.
int RequestResponseCode(const QString &requestId);

// The caption of a request kind by its response code ("Početak vožnje" for 7); empty outside
// 1 to 8.
QString RequestKindCaption(int responseCode);

// The identifier of a status request: the host document's id, "-", the type's first letter and
// the direction's ("O" for -1, "T" for 0, "I" for 1, none for another), "-", the moment as
// yyMMdd-HHmmss, "-" and the request code. Its first hyphen ends the host document's id: the
// history finds the request's outcomes by it.
QString BuildRequestId(const QString &documentId, const QString &type, int direction,
                       const QString &code, const QDateTime &moment);

// What a request identifier says when read back: the host document's id before its first "-"
// (none when that is not a number), and the request code after its last "-" ("REQCA", or "W"
// and "J" for a document of the company's own).
struct TRequestIdParts {
    std::optional<qint64> DocumentId;
    QString Code;
};
TRequestIdParts ParseRequestId(const QString &requestId);

// A date kept as ISO text ("2026-12-04"), read the same whatever the locale; raises
// host::Error naming the text for anything else, an empty text too.
QDate ISODateToDate(const QString &text);

} // namespace seo
