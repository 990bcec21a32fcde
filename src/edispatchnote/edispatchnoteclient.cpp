/*
 * Implements the service client by validating the key and identifiers, building a path under
 * /public/, and sending one request through a fresh THttpTransport made from the stored settings.
 * A 200 answer is read into a model by the json readers. Each call runs inside Guarded, so a
 * thrown failure becomes a false result with its text in problem. A non-200 status still gives
 * true, with statusCode set and problem read from the body. PostRequest and ResourceById stream
 * documents through files on disk, and ParseXML reads a local UBL file, optionally extracting its
 * embedded files.
 */
#include "edispatchnote/edispatchnoteclient.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/embeddedfilewriter.h"
#include "edispatchnote/failure.h"
#include "edispatchnote/httptransport.h"
#include "edispatchnote/servicejson.h"
#include "edispatchnote/ublreader.h"
#include "edispatchnote/ublwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

#include <new>

namespace edn {

namespace {

// Runs one call; failures become a false result with the text in problem.Detail.
template <typename Call>
bool Guarded(TProblemDetails &problem, Call &&call)
{
    // The lambda's own result passes through; true means the call ran to its end, and only
    // statusCode tells whether the service accepted it.
    try {
        return call();
    } catch (const TFailure &failure) {
        // Reset first, so no field left from an earlier answer sits beside the failure text.
        problem = TProblemDetails();
        problem.Detail = failure.Text();
        // kOutcomeUnknownProblemType marks a failure after which the request may still have
        // reached the service.
        if (failure.OutcomeUnknown())
            problem.Type = kOutcomeUnknownProblemType;
    } catch (const std::bad_alloc &) {
        // bad_alloc is caught ahead of std::exception, from which it derives, so running out of
        // memory gets its own message.
        problem = TProblemDetails();
        problem.Detail = QStringLiteral("Nema dovoljno memorije za obradu odgovora.");
    } catch (const std::exception &error) {
        problem = TProblemDetails();
        problem.Detail = QStringLiteral("Neočekivana greška: %1")
                             .arg(QString::fromLocal8Bit(error.what()));
    }
    // Reached only after one of the catches above.
    return false;
}

void RequireKey(const QString &apiKey)
{
    // A key of blanks alone counts as missing.
    if (apiKey.trimmed().isEmpty())
        throw TFailure(QStringLiteral("API ključ nije podešen. Unesite ga u podešavanjima "
                                      "modula."));
    // A line break in the key would add a header of its own to the request.
    for (const QChar c : apiKey) {
        // Rejects every code below 0x20 (tab, CR and LF among them) and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            throw TFailure(QStringLiteral("API ključ sadrži kontrolne znakove (na primer "
                                          "prelazak u novi red) i zato nije poslat. Unesite "
                                          "ključ ponovo u podešavanjima modula."));
    }
}

// Identifiers become URL path segments and file names: only plain ones pass.
void RequirePlainId(const QString &id, const QString &what)
{
    // The first character must be a letter or digit, so "-x", ".hidden" and "" fail, and "A1-2.b"
    // passes; the second test also rejects "a..b", which the pattern alone allows.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9_.-]*$)"));
    if (!plain.match(id).hasMatch() || id.contains(QStringLiteral("..")))
        throw TFailure(QStringLiteral("%1 „%2“ nije ispravan.").arg(what, id));
}

QString RolePath(TRole role)
{
    // A value outside these four, for example from a cast, falls past the switch to the throw.
    switch (role) {
    case roCarrier: return QStringLiteral("carriers");
    case roCustomer: return QStringLiteral("customers");
    case roSupplier: return QStringLiteral("suppliers");
    case roRequest: return QStringLiteral("requests");
    }
    throw TFailure(QStringLiteral("Nepoznata uloga %1.").arg(static_cast<int>(role)));
}

QString DocumentRolePath(TRole role)
{
    // The document paths have no segment for the request role, so it is refused before any request
    // is made.
    if (role == roRequest)
        throw TFailure(QStringLiteral("Dokumenti se ne traže u ulozi zahteva; izaberite ulogu "
                                      "prevoznika, primaoca ili pošiljaoca."));
    return RolePath(role);
}

QString ModelPath(TModel model)
{
    switch (model) {
    case moDespatchAdvices: return QStringLiteral("despatch-advices");
    case moReceiptAdvices: return QStringLiteral("receipt-advices");
    case moApplicationResponses: return QStringLiteral("application-responses");
    }
    throw TFailure(QStringLiteral("Nepoznata vrsta dokumenta %1.").arg(static_cast<int>(model)));
}

QString LocalFolder(const QString &uriOrPath)
{
    const QUrl url(uriOrPath);
    return url.isLocalFile() ? url.toLocalFile() : uriOrPath;
}

// Statuses other than 200 are answers, not failures: the caller decides what they mean.
bool Answered(const THttpAnswer &answer, int &statusCode, TProblemDetails &problem)
{
    // Set for every status, 200 included, so the caller always sees what the service answered.
    statusCode = answer.Status;
    if (answer.Status == 200)
        return true;
    // The error body is read into problem for the caller; the result stays true in the callers.
    problem = json::ReadProblem(answer.Status, answer.StatusLine, answer.Body);
    return false;
}

} // namespace

TEDispatchNoteClient::TEDispatchNoteClient(const TServiceSettings &settings)
    : m_settings(settings)
{}

bool TEDispatchNoteClient::Changes(TRole role, const QString &apiKey, int pageIndex, double day,
                                   int reserved, int &statusCode,
                                   TBusinessChangePublicModelFilterResponse &page,
                                   TProblemDetails &problem)
{
    // Zeroed first, so a failure before any answer leaves 0 rather than a value from an earlier
    // call.
    statusCode = 0;
    return Guarded(problem, [&] {
        RequireKey(apiKey);
        // 0 means "not given"; for any other value only the date counts, so 45700.75 and 45700.0
        // ask for the same day.
        const QDate date = DatePart(day);
        if (day == 0 || !date.isValid())
            throw TFailure(QStringLiteral("Dan za koji se traže promene nije zadat."));
        const QString path = QStringLiteral("/public/documents/%1/changes?date=%2&page=%3")
                                 .arg(RolePath(role), date.toString(Qt::ISODate))
                                 .arg(std::max(pageIndex, 0));
        const THttpAnswer answer = THttpTransport(m_settings).Get(path, apiKey);
        // On any other status page is left as it was.
        if (Answered(answer, statusCode, problem))
            page = json::ReadChangesPage(answer.Body);
        return true;
    });
}

bool TEDispatchNoteClient::PostRequest(const QString &apiKey, const QString &requestId,
                                       const TRequest &request, const TOutput &output,
                                       int &statusCode, QString &answerText,
                                       TProblemDetails &problem)
{
    statusCode = 0;
    return Guarded(problem, [&] {
        RequireKey(apiKey);
        RequirePlainId(requestId, QStringLiteral("Identifikator zahteva"));
        const QString fileName = requestId + QStringLiteral(".xml");
        // The document is written to a file and uploaded from it, never held whole in memory:
        // with the files it embeds it may run to hundreds of megabytes. A kept document is
        // written where it is kept, so that the copy and the upload are one file.
        const QString folder = output.Save ? LocalFolder(output.Directory) : QDir::tempPath();
        if (!QDir().mkpath(folder))
            throw TFailure(QStringLiteral("Direktorijum %1 ne može da se napravi.")
                               .arg(QDir::toNativeSeparators(folder)));
        // The ".XXXXXX" ending gives a unique name such as "R1.xml.a1B2c3"; the file goes away
        // with the object unless keep turns autoRemove off.
        QTemporaryFile document(QDir(folder).filePath(fileName + QStringLiteral(".XXXXXX")));
        if (!document.open())
            throw TFailure(QStringLiteral("Zahtev ne može da se sačuva u %1: %2")
                               .arg(QDir::toNativeSeparators(folder), document.errorString()));
        TUblWriter().Write(request, document);
        // Flushing before the upload makes a write error, such as a full disk, fail here before
        // anything is sent.
        if (!document.flush())
            throw TFailure(QStringLiteral("Zahtev ne može da se sačuva u %1: %2")
                               .arg(QDir::toNativeSeparators(document.fileName()),
                                    document.errorString()));
        // The file part is sent under fileName without the random ending, with the open document
        // as its source.
        const QList<TFormField> fields = {
            {QStringLiteral("RequestId"), requestId.toUtf8(), {}, {}},
            {QStringLiteral("File"), {}, fileName, QStringLiteral("application/xml"), &document},
        };
        // The copy kept under the request's identifier is that of a request the service took,
        // or may have taken (its answer never came), the one the module records and lists: an
        // attempt not taken leaves none, and the attempt after it, a request of its own, writes
        // its own. A copy that cannot take its name stays under the temporary one rather than
        // be lost.
        const auto keep = [&] {
            if (!output.Save)
                return;
            const QString kept = QDir(folder).filePath(fileName);
            // Turned off before the rename, so a rename that fails leaves the file under its
            // temporary name instead of deleting it.
            document.setAutoRemove(false);
            // A rename does not replace an existing file, so an older copy under the same name
            // goes first.
            QFile::remove(kept);
            document.rename(kept);
        };
        THttpAnswer answer;
        try {
            answer = THttpTransport(m_settings).Post(QStringLiteral("/public/documents/requests"),
                                                     apiKey, fields);
        } catch (const TFailure &failure) {
            // The request may have arrived even though no answer came, so the copy is kept; other
            // failures leave no file.
            if (failure.OutcomeUnknown())
                keep();
            throw;
        }
        // Only an accepted request is kept; any other status leaves the temporary file to be
        // removed.
        if (answer.Status == 200)
            keep();
        // The raw body is handed back for every status, not just 200.
        answerText = QString::fromUtf8(answer.Body);
        return Answered(answer, statusCode, problem);
    });
}

bool TEDispatchNoteClient::ResourceById(TRole role, TModel model, TResourceType resource,
                                        const QString &targetDir, const QString &apiKey,
                                        const QString &seoId, int &statusCode,
                                        QString &filePath, TProblemDetails &problem)
{
    statusCode = 0;
    return Guarded(problem, [&] {
        RequireKey(apiKey);
        RequirePlainId(seoId, QStringLiteral("SEO identifikator"));
        QString segment;
        QString suffix;
        // The suffix keeps the three downloads of one identifier apart, for example "AB12.xml",
        // "AB12_signature.xml" and "AB12.pdf".
        switch (resource) {
        case reXML:
            segment = QStringLiteral("xml");
            suffix = QStringLiteral(".xml");
            break;
        case reSignature:
            segment = QStringLiteral("signature");
            suffix = QStringLiteral("_signature.xml");
            break;
        case rePDF:
            segment = QStringLiteral("pdf");
            suffix = QStringLiteral(".pdf");
            break;
        default:
            throw TFailure(QStringLiteral("Resurs vrste %1 nije datoteka i ne može da se preuzme.")
                               .arg(static_cast<int>(resource)));
        }
        const QString path = QStringLiteral("/public/documents/%1/%2/%3/%4/download")
                                 .arg(DocumentRolePath(role), ModelPath(model), seoId, segment);
        const QString folder = LocalFolder(targetDir);
        if (!QDir().mkpath(folder))
            throw TFailure(QStringLiteral("Direktorijum %1 ne može da se napravi.")
                               .arg(QDir::toNativeSeparators(folder)));
        const QString target = QDir(folder).filePath(seoId + suffix);
        // Written beside the real name and renamed at the end: a broken download leaves the
        // real name untouched.
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            throw TFailure(QStringLiteral("Datoteka %1 ne može da se upiše: %2")
                               .arg(QDir::toNativeSeparators(target), file.errorString()));
        // The body is streamed into the save file rather than held in memory.
        const THttpAnswer answer = THttpTransport(m_settings).Download(path, apiKey, file);
        if (!Answered(answer, statusCode, problem)) {
            // A non-200 body is discarded, so an error text never replaces an existing file under
            // the target name.
            file.cancelWriting();
            return true;
        }
        // commit moves the finished download onto the real name; filePath is set only after that
        // succeeds.
        if (!file.commit())
            throw TFailure(QStringLiteral("Datoteka %1 ne može da se upiše: %2")
                               .arg(QDir::toNativeSeparators(target), file.errorString()));
        filePath = target;
        return true;
    });
}

bool TEDispatchNoteClient::ParseXML(const QString &fileName, TEnvelope &envelope,
                                    TProblemDetails &problem)
{
    return Guarded(problem, [&] {
        // The folder for embedded files comes in through the caller's envelope, in the first
        // reference's FileUri, and is read before that envelope is replaced.
        const QList<TAdditionalDocumentReference> &given =
            envelope.Body.Request.AdditionalDocumentReferences;
        // With no reference given, or an empty FileUri, there is no folder and embedded files are
        // not extracted.
        const QString folder =
            given.isEmpty() ? QString() : LocalFolder(given.first().Attachment.FileUri);

        const QFileInfo info(fileName);
        if (!info.exists())
            throw TFailure(QStringLiteral("Datoteka %1 ne postoji.")
                               .arg(QDir::toNativeSeparators(fileName)));
        if (!info.isFile())
            throw TFailure(QStringLiteral("%1 nije obična datoteka.")
                               .arg(QDir::toNativeSeparators(fileName)));
        // Checked before opening; the limit of 64 MiB is shown as "64 MB".
        if (info.size() > kMaxDocumentBytes)
            throw TFailure(QStringLiteral("Datoteka %1 je veća od %2 MB i ne čita se kao "
                                          "dokument.")
                               .arg(QDir::toNativeSeparators(fileName))
                               .arg(kMaxDocumentBytes / (1024 * 1024)));
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw TFailure(QStringLiteral("Datoteka %1 ne može da se otvori: %2")
                               .arg(QDir::toNativeSeparators(fileName), file.errorString()));

        // Filled separately and assigned at the end, so a failure leaves the caller's envelope as
        // it was.
        TEnvelope parsed;
        if (folder.isEmpty()) {
            parsed.Body.Request = TUblReader().Read(file, info.fileName(), nullptr);
        } else {
            TEmbeddedFileWriter files(folder);
            parsed.Body.Request = TUblReader().Read(file, info.fileName(), &files);
            // Files get their names only after the whole document was read; if Read throws, the
            // writer's destructor removes what it kept aside.
            files.Write(parsed.Body.Request);
        }
        envelope = parsed;
        return true;
    });
}

bool TEDispatchNoteClient::DetailsById(TRole role, TModel model, const QString &apiKey,
                                       const QString &seoId, int &statusCode,
                                       TPublicCommonApiViewModel &details,
                                       TProblemDetails &problem)
{
    statusCode = 0;
    return Guarded(problem, [&] {
        RequireKey(apiKey);
        RequirePlainId(seoId, QStringLiteral("SEO identifikator"));
        const QString path = QStringLiteral("/public/documents/%1/%2/%3")
                                 .arg(DocumentRolePath(role), ModelPath(model), seoId);
        const THttpAnswer answer = THttpTransport(m_settings).Get(path, apiKey);
        // As in Changes, details change only on a 200 answer.
        if (Answered(answer, statusCode, problem))
            details = json::ReadDetails(answer.Body);
        return true;
    });
}

bool TEDispatchNoteClient::Subscribe(const QString &apiKey, int &statusCode,
                                     TCompanyWebhookSubscriptionApiViewModel &subscription,
                                     TProblemDetails &problem)
{
    statusCode = 0;
    return Guarded(problem, [&] {
        RequireKey(apiKey);
        // The subscription call sends an empty form.
        const THttpAnswer answer = THttpTransport(m_settings).Post(
            QStringLiteral("/public/webhook-notifications/subscribe"), apiKey, {});
        if (Answered(answer, statusCode, problem))
            subscription = json::ReadSubscription(answer.Body);
        return true;
    });
}

} // namespace edn
