#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The host's helper functions that modules call.
namespace host {

class IUserInteraction;

// select with condition as its WHERE clause; select unchanged for an empty condition.
QString ChangeSQLCondition(const QString &select, const QString &condition);

// Host document types: caption to type code and back; empty when unknown.
QString GetDocName(const QString &caption);
QString GetDocDescription(const QString &typeCode);

// Host product types: caption to code and back; empty when unknown.
QString GetProdTypeName(const QString &caption);
QString GetProdTypeCaption(const QString &code);
// The captions of the product types in the host's order.
QStringList ProdTypeCaptions();

// A UTC date-time in the local time zone; an invalid value stays invalid.
QDateTime UTCToLocalDateTime(const QDateTime &utc);

// Makes folder when it does not exist and checks that a file can be written into it; raises
// Error naming the folder when either fails.
void ForceWritableFolder(const QString &folder);

// Asks for a folder, starting in startFolder; empty when cancelled.
QString BrowseDialog(IUserInteraction &ui, const QString &title, const QString &startFolder);
// Asks for a date starting at value; true when one was picked.
bool GetDate(IUserInteraction &ui, QDateTime &value);

QString FilePathToUri(const QString &path);
QString UriToFilePath(const QString &uri);

} // namespace host
