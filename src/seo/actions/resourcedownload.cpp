/*
 * Downloads one resource of a document (the signed XML, its signature or the PDF) into the
 * document's local file, checking it before replacing anything. The role, model and kind are
 * validated first, then the file is downloaded into a temporary folder inside the target folder.
 * Check refuses an oversized file or content that does not match its kind, and for the XML it also
 * requires that the XML belongs to the document. Only then is the file renamed over the target.
 * Any failure raises host::Error; the temporary folder is removed when it goes out of scope, so
 * the previous local file stays as it was.
 */
#include "resourcedownload.h"

#include "documentroute.h"
#include "documentxml.h"

#include <seo/domain/documentxmlmatch.h>
#include <seo/domain/resourcestrings.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <filesystem>
#include <system_error>

namespace seo {

namespace {

// Why a downloaded signature cannot be one; empty when it is well-formed XML.
QString NotXml(const QString &path)
{
    // An unreadable file gives the open error's text as its reason.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QXmlStreamReader xml(&file);
    bool element = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A DTD or an entity reference is refused outright, even in otherwise well-formed XML.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return res::SEO_DOWNLOAD_NOT_XML;
        element = element || token == QXmlStreamReader::StartElement;
    }
    // A file that parses cleanly but has no element, such as an empty one, is still refused.
    return xml.hasError() || !element ? res::SEO_DOWNLOAD_NOT_XML : QString();
}

QString NotPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Only the first five bytes are compared, so a file shorter than five bytes is refused.
    return file.read(5) == "%PDF-" ? QString() : res::SEO_DOWNLOAD_NOT_PDF;
}

// Checks the file a download brought; for the signed XML, returns what it says.
edn::TRequest Check(edn::IEDispatchNote &service, const TDocumentRef &document,
                    edn::TResourceType kind, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qint64 limit = edn::TEDispatchNoteClient::kMaxDocumentBytes;
    // The size is checked before any parsing; the message states the limit in whole megabytes,
    // rounded down by integer division.
    if (QFileInfo(path).size() > limit)
        throw host::Error(res::SEO_DOWNLOAD_REFUSED_FMT.arg(
            name, res::SEO_DOWNLOAD_TOO_LARGE_FMT.arg(limit / (1024 * 1024))));
    QString wrong;
    switch (kind) {
    case edn::reXML:
        try {
            // Read without an embedded-files folder, so the check writes nothing; a parse error or
            // an XML that belongs to another type or number becomes the refusal's reason.
            edn::TRequest request = ReadDocumentXml(service, path);
            RequireXmlOfDocument(request, document.Type, document.Number);
            return request;
        } catch (const host::Error &error) {
            wrong = error.Text();
        }
        break;
    case edn::reSignature:
        wrong = NotXml(path);
        break;
    // Every kind other than the XML and the signature, the PDF included, is checked as a PDF.
    default:
        wrong = NotPdf(path);
        break;
    }
    if (!wrong.isEmpty())
        throw host::Error(res::SEO_DOWNLOAD_REFUSED_FMT.arg(name, wrong));
    // Only the XML yields a request; the signature and the PDF return an empty one.
    return {};
}

} // namespace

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
        // Any kind other than the three raises.
        throw host::Error(res::SEO_UNKNOWN_RESOURCE_TYPE);
    }
}

QString LocalResourcePath(const QString &folder, const QString &seoId, edn::TResourceType kind)
{
    // An identifier that IsPlainFileId refuses yields an empty path, which DownloadResource treats
    // as having no identifier.
    if (!IsPlainFileId(seoId))
        return {};
    return QDir(folder).filePath(ResourceFileName(seoId, kind));
}

TDownloadedResource DownloadResource(edn::IEDispatchNote &service, const QString &apiKey,
                                     const TDocumentRef &document, edn::TResourceType kind,
                                     const QString &folder)
{
    const edn::TRole role = RoleOf(document.Direction);
    const edn::TModel model = ModelOf(document.Type);
    // Called only so that an unknown kind raises before any folder is made or any call is sent.
    ResourceFolder(kind);
    const QString target = LocalResourcePath(folder, document.SeoId, kind);
    if (document.SeoId.trimmed().isEmpty() || target.isEmpty())
        throw host::Error(res::SEO_DOCUMENT_HAS_NO_SEOID);
    // Downloaded beside the local file, on the same disk, and put in its place only once
    // checked.
    if (!QDir().mkpath(folder))
        throw host::Error(res::SEO_FOLDER_CANNOT_BE_MADE_FMT.arg(QDir::toNativeSeparators(folder)));
    // The XXXXXX is replaced by a unique suffix; the folder and everything in it are removed when
    // arriving goes out of scope, on a throw as well.
    const QTemporaryDir arriving(QDir(folder).filePath(QStringLiteral(".preuzimanje-XXXXXX")));
    if (!arriving.isValid())
        throw host::Error(res::SEO_FOLDER_CANNOT_BE_MADE_FMT.arg(
            QDir::toNativeSeparators(arriving.path())));
    int statusCode = 0;
    QString path;
    edn::TProblemDetails problem;
    if (!service.ResourceById(role, model, kind, arriving.path(), apiKey, document.SeoId,
                              statusCode, path, problem))
        throw host::Error(res::SEO_ERROR_OCCURRED_FMT.arg(problem.Detail));
    // A call that succeeded but returned a status other than 200 reports the status followed by
    // the service's detail.
    if (statusCode != 200)
        throw host::Error(res::HTTP_STATUS_CODE.arg(statusCode) + problem.Detail);
    // The check runs before the rename, so a refused file never reaches the target path; the
    // request it returns is kept for the caller.
    TDownloadedResource downloaded{target, Check(service, document, kind, path)};
    std::error_code error;
    // std::filesystem::rename replaces an existing target, and both paths are on the same disk, so
    // the file is moved in place rather than copied.
    std::filesystem::rename(path.toStdU16String(), target.toStdU16String(), error);
    if (error)
        throw host::Error(res::SEO_FILE_CANNOT_BE_WRITTEN_FMT.arg(
            QDir::toNativeSeparators(target), QString::fromLocal8Bit(error.message())));
    return downloaded;
}

} // namespace seo
