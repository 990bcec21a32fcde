#pragma once

#include <edispatchnote/enums.h>

#include <QString>

namespace seo {

// True when an identifier may become part of a local file name: letters, digits, "-", "_"
// and "." (never ".."), beginning with a letter or digit. The service's identifiers are
// GUIDs; anything else found in a row never names a file or a folder.
bool IsPlainFileId(const QString &id);

// The name the service library gives the downloaded resource of the document: seoid + ".xml",
// + "_signature.xml" or + ".pdf". Raises host::Error for another kind.
QString ResourceFileName(const QString &seoId, edn::TResourceType kind);

} // namespace seo
