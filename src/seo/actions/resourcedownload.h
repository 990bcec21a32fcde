#pragma once

#include <seo/domain/localfilenames.h>
#include <seo/store/filessource.h>

#include <edispatchnote/enums.h>

#include <QString>
#include <QVariant>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// The folder a downloaded resource of the kind goes to: signed XML, signature or PDF. Raises
// host::Error for any other kind.
FilesSource ResourceFolder(edn::TResourceType kind);
// The resource's local path in folder; empty when seoId cannot name a file.
QString LocalResourcePath(const QString &folder, const QString &seoId, edn::TResourceType kind);

// Downloads a resource of the document into folder, asked in the role of its direction and the
// model of its type, and returns the written file's path. Raises host::Error: for a direction
// or type it cannot ask for and a document without usable identifier (before any call), a
// failed call ("Došlo je do greške!\r\nDetalj: ..."), and an answer other than 200 (its status
// and the service's detail). Blocks until the service answers.
QString DownloadResource(edn::IEDispatchNote &service, const QString &apiKey,
                         const QVariant &seodirection, const QString &type, const QString &seoId,
                         edn::TResourceType kind, const QString &folder);

} // namespace seo
