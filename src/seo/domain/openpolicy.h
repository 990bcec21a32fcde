#pragma once

#include <QString>

namespace seo {

// True when the file is of a type that a desktop opens as a document to read (PDF, pictures,
// XML, text, office files), judged by its last extension alone. Anything else (a program, a
// script, a launcher, a file without extension) may run when it is opened, so the user is
// asked first.
bool IsDocumentFile(const QString &path);

// True for an absolute http or https address with a host: the only links the module opens.
// Links of any other scheme (file:, UNC paths, javascript:, ...) are shown as text only.
bool IsWebLink(const QString &link);

} // namespace seo
