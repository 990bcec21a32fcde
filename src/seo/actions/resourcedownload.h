#pragma once

#include <seo/domain/localfilenames.h>
#include <seo/store/documentref.h>
#include <seo/store/filessource.h>

#include <edispatchnote/envelope.h>
#include <edispatchnote/enums.h>

#include <QString>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// The folder a downloaded resource of the kind goes to: signed XML, signature or PDF. Raises
// host::Error for any other kind.
FilesSource ResourceFolder(edn::TResourceType kind);
// The resource's local path in folder; empty when seoId cannot name a file.
QString LocalResourcePath(const QString &folder, const QString &seoId, edn::TResourceType kind);

// A downloaded resource, in its place; for the signed XML also what it says.
struct TDownloadedResource {
    QString Path;
    edn::TRequest Document;
};

// Downloads a resource of the document into folder, asked in the role of its direction and the
// model of its type. What came is checked before it takes the place of the local file: the
// signed XML reads and is the document's own (its kind and number), a signature is XML, a PDF
// is a PDF, and none is larger than a document may be. Raises host::Error, the local file left
// as it was: for a direction or type it cannot ask for and a document without usable
// identifier (before any call), a failed call ("Došlo je do greške!\r\nDetalj: ..."), an
// answer other than 200 (its status and the service's detail), and a file that fails its
// check (why). Blocks until the service answers.
TDownloadedResource DownloadResource(edn::IEDispatchNote &service, const QString &apiKey,
                                     const TDocumentRef &document, edn::TResourceType kind,
                                     const QString &folder);

} // namespace seo
