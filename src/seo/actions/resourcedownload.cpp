#include "resourcedownload.h"

#include "documentroute.h"

#include <seo/domain/resourcestrings.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QDir>

namespace seo {

FilesSource ResourceFolder(edn::TResourceType kind)
{
    switch (kind) {
    case edn::reXML:
        return fsSignedXML;
    case edn::reSignature:
        return fsSignature;
    case edn::rePDF:
        return fsPDF;
    default:
        throw host::Error(res::SEO_UNKNOWN_RESOURCE_TYPE);
    }
}

QString LocalResourcePath(const QString &folder, const QString &seoId, edn::TResourceType kind)
{
    if (!IsPlainFileId(seoId))
        return {};
    return QDir(folder).filePath(ResourceFileName(seoId, kind));
}

QString DownloadResource(edn::IEDispatchNote &service, const QString &apiKey,
                         const QVariant &seodirection, const QString &type, const QString &seoId,
                         edn::TResourceType kind, const QString &folder)
{
    const edn::TRole role = RoleOf(seodirection);
    const edn::TModel model = ModelOf(type);
    ResourceFolder(kind);
    if (seoId.trimmed().isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    int statusCode = 0;
    QString path;
    edn::TProblemDetails problem;
    if (!service.ResourceById(role, model, kind, folder, apiKey, seoId, statusCode, path, problem))
        throw host::Error(res::SEO_ERROR_OCCURRED_FMT.arg(problem.Detail));
    if (statusCode != 200)
        throw host::Error(res::HTTP_STATUS_CODE.arg(statusCode) + problem.Detail);
    return path;
}

} // namespace seo
