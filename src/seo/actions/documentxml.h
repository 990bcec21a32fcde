#pragma once

#include <edispatchnote/envelope.h>

#include <QString>
#include <QStringList>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// Reads a downloaded signed XML. With embeddedFolder, the files embedded in it are written
// there (the folder is made when needed), each reference's FileUri then naming its file.
// Raises host::Error "Došlo je do greške pri raščlanjivanju XML datoteke." with the reader's
// reason on the next line; nothing is written then.
edn::TRequest ReadDocumentXml(edn::IEDispatchNote &service, const QString &xmlPath,
                              const QString &embeddedFolder = {});

// The local paths of the files a read with an embedded-files folder wrote, in the document's
// order, each once.
QStringList EmbeddedFilePaths(const edn::TRequest &request);

// The external links of a document as it gives them, in its order, empty ones left out.
QStringList ExternalLinks(const edn::TRequest &request);

} // namespace seo
