/*
 * Get, Download and Post each build a TCall around the checked base URL and hand it to Perform,
 * which runs the request on a fresh libcurl easy handle and blocks until it ends. The TCall is the
 * state the callbacks share: OnHeader keeps the last status line in its Answer, the body callback
 * fills Answer.Body or the download target, and the progress callback records how much of the
 * upload went out. Any HTTP answer comes back as it is. A libcurl failure becomes a TFailure whose
 * text matches the failure code. A post that went out whole but got no answer is flagged as having
 * an unknown outcome.
 */
#include "edispatchnote/httptransport.h"

#include "edispatchnote/failure.h"

#include <QIODevice>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace edn {

namespace {

// JSON answers of the service are far smaller; a larger one is a fault, not data.
constexpr qsizetype kMaxAnswerBytes = 64 * 1024 * 1024;

// Perform calls this before making any handle; call_once runs the global libcurl setup exactly
// once, even when calls race on several threads.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// These deleters let unique_ptr free the handle, header list and form on every way out of Perform,
// throws included.
struct CurlDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};

QString BaseUrl(const TServiceSettings &settings)
{
    QString base = settings.BaseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        throw TFailure(QStringLiteral("Adresa servisa „%1“ nije ispravna; očekuje se adresa "
                                      "oblika https://server.")
                           .arg(settings.BaseUrl));
    return base;
}

// A form field's content read from its device as libcurl sends it; the part is the device
// from its start, so that a rewind (a retried send) starts it over.
size_t ReadSource(char *buffer, size_t size, size_t count, void *context)
{
    // Returns the count read, so 0 at the device's end closes the part. A read error aborts the
    // transfer; Perform reports that abort as an unreadable file.
    auto *source = static_cast<QIODevice *>(context);
    const qint64 read = source->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

// libcurl calls this to rewind a part; only an absolute seek that the device accepts counts as
// success.
int SeekSource(void *context, curl_off_t offset, int origin)
{
    auto *source = static_cast<QIODevice *>(context);
    return origin == SEEK_SET && source->seek(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

} // namespace

// Lives for one Perform; its address is the context of the body and progress callbacks.
struct THttpTransport::TCall {
    QString Url;
    QString Base;
    QString ApiKey;
    // Borrowed from the caller of Post; it must stay alive until Perform returns.
    const QList<TFormField> *Fields = nullptr;
    bool Post = false;
    // Set only by Download; otherwise null, and every body goes into Answer.
    QSaveFile *Target = nullptr;
    // Set by Perform so that the body callback can ask the handle for the status code.
    CURL *Handle = nullptr;
    THttpAnswer Answer;
    // The body callback sets this or TargetFailed when it refuses data, so that Perform can tell
    // which cause lies behind a write error.
    bool TooLarge = false;
    bool TargetFailed = false;
    // How much of the request body went out, of how much.
    curl_off_t Sent = 0;
    curl_off_t ToSend = 0;
};

// The settings are copied here; each call checks them again through BaseUrl.
THttpTransport::THttpTransport(const TServiceSettings &settings)
    : m_settings(settings)
{}

// BaseUrl runs before any network work, so a bad address setting throws at once.
THttpAnswer THttpTransport::Get(const QString &path, const QString &apiKey)
{
    TCall call;
    call.Base = BaseUrl(m_settings);
    call.Url = call.Base + path;
    call.ApiKey = apiKey;
    return Perform(call);
}

// Perform writes into target but never commits or cancels it; that is left to the caller.
THttpAnswer THttpTransport::Download(const QString &path, const QString &apiKey,
                                     QSaveFile &target)
{
    TCall call;
    call.Base = BaseUrl(m_settings);
    call.Url = call.Base + path;
    call.ApiKey = apiKey;
    call.Target = &target;
    return Perform(call);
}

// fields is held by pointer; this is fine because Perform finishes before Post returns.
THttpAnswer THttpTransport::Post(const QString &path, const QString &apiKey,
                                 const QList<TFormField> &fields)
{
    TCall call;
    call.Base = BaseUrl(m_settings);
    call.Url = call.Base + path;
    call.ApiKey = apiKey;
    call.Fields = &fields;
    call.Post = true;
    return Perform(call);
}

namespace {

// Called once per header line. Returning the full length lets the transfer go on. Because a later
// status line replaces an earlier one, "HTTP/1.1 100 Continue" followed by "HTTP/1.1 200 OK"
// leaves the 200 line.
size_t OnHeader(char *data, size_t size, size_t count, void *context)
{
    auto *answer = static_cast<THttpAnswer *>(context);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    // Each answer (after a 100 Continue, say) begins with its own status line.
    if (line.startsWith("HTTP/"))
        answer->StatusLine = QString::fromLatin1(line);
    return size * count;
}

} // namespace

THttpAnswer THttpTransport::Perform(TCall &call)
{
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle)
        throw TFailure(QStringLiteral("Veza sa servisom ne može da se pripremi."));
    CURL *curl = handle.get();
    // Stored before the transfer starts, because the body callback needs it.
    call.Handle = curl;

    const QByteArray url = call.Url.toUtf8();
    const QByteArray keyHeader = "Api-key: " + call.ApiKey.toUtf8();
    std::unique_ptr<curl_slist, SlistDeleter> headers(
        curl_slist_append(nullptr, keyHeader.constData()));
    // The list is released and then reseated so that it has one owner again after it grows.
    headers.reset(curl_slist_append(headers.release(), "Accept: application/json"));
    // Zeroed so that an empty buffer after a failure means libcurl left no detail; the reason text
    // below reads it.
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Keeps libcurl from using signals, which matters when calls run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(m_settings.ConnectTimeoutMs));
    // Less than a byte a second for the silence time-out counts as silence.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The silence time-out is rounded up to whole seconds, with at least one: 2500 ms gives
    // (2500+999)/1000 = 3 s, and 0 gives 1 s. Slower than 1 byte a second for that long ends the
    // call as a time-out.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max(1, (m_settings.SilenceTimeoutMs + 999) / 1000)));
    // An empty value lets libcurl offer every encoding it supports and decode the body itself.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "edispatchnote/1");
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &call.Answer);

    // The unary plus turns the lambda into a plain function pointer, the type this setopt option
    // takes. A 200 answer to a Download goes straight to the target, and a short write stops the
    // transfer. Any other body is buffered, up to the size limit. Returning 0 makes libcurl end
    // with a write error.
    auto onBody = +[](char *data, size_t size, size_t count, void *context) -> size_t {
        auto *current = static_cast<TCall *>(context);
        const qsizetype length = static_cast<qsizetype>(size * count);
        long status = 0;
        curl_easy_getinfo(current->Handle, CURLINFO_RESPONSE_CODE, &status);
        if (current->Target != nullptr && status == 200) {
            if (current->Target->write(data, length) != length) {
                current->TargetFailed = true;
                return 0;
            }
            return size * count;
        }
        // The limit is 64 × 1024 × 1024 = 67108864 bytes across all chunks of one answer.
        if (current->Answer.Body.size() + length > kMaxAnswerBytes) {
            current->TooLarge = true;
            return 0;
        }
        current->Answer.Body.append(data, length);
        return size * count;
    };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &call);
    // Keeps the latest upload total and count, which are the third and fourth counters; returning
    // 0 never cancels the transfer.
    auto onProgress = +[](void *context, curl_off_t, curl_off_t, curl_off_t toSend,
                          curl_off_t sent) -> int {
        auto *current = static_cast<TCall *>(context);
        current->ToSend = toSend;
        current->Sent = sent;
        return 0;
    };
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &call);
    // Without this, libcurl never calls the progress callback, and Sent and ToSend would stay 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    std::unique_ptr<curl_mime, MimeDeleter> mime;
    // Holds the UTF-8 bytes of names, file names and types until Perform returns.
    QList<QByteArray> keep;
    if (call.Post) {
        // No fields means a plain POST with a zero-length body, not an empty multipart form.
        if (call.Fields->isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
        } else {
            mime.reset(curl_mime_init(curl));
            for (const TFormField &field : *call.Fields) {
                curl_mimepart *part = curl_mime_addpart(mime.get());
                keep.append(field.Name.toUtf8());
                curl_mime_name(part, keep.last().constData());
                if (field.Source != nullptr) {
                    // The part is sent from the device's start. A device that cannot rewind throws
                    // before anything is sent.
                    if (!field.Source->seek(0))
                        throw TFailure(QStringLiteral("Sadržaj polja %1 ne može da se pročita: "
                                                      "%2")
                                           .arg(field.Name, field.Source->errorString()));
                    // The size is given up front, and no free function is passed, so the device
                    // stays the caller's.
                    curl_mime_data_cb(part, static_cast<curl_off_t>(field.Source->size()),
                                      &ReadSource, &SeekSource, nullptr, field.Source);
                } else {
                    curl_mime_data(part, field.Content.constData(),
                                   static_cast<size_t>(field.Content.size()));
                }
                // A file name makes the part travel as a file.
                if (!field.FileName.isEmpty()) {
                    keep.append(field.FileName.toUtf8());
                    curl_mime_filename(part, keep.last().constData());
                }
                if (!field.ContentType.isEmpty()) {
                    keep.append(field.ContentType.toUtf8());
                    curl_mime_type(part, keep.last().constData());
                }
            }
            curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
        }
    }

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    // Read even after a failure; it stays 0 when no answer arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    call.Answer.Status = static_cast<int>(status);
    // Any HTTP status counts as an answer here; callers judge the code.
    if (result == CURLE_OK)
        return call.Answer;

    const QString reason = errorText[0] != '\0' ? QString::fromLocal8Bit(errorText)
                                                : QString::fromLatin1(curl_easy_strerror(result));
    // A post that went out whole may have been acted on, though its answer never came: whoever
    // posted must not take it for refused and send it again.
    const bool sentWhole = call.Post && call.ToSend > 0 && call.Sent >= call.ToSend;
    if (sentWhole && result != CURLE_WRITE_ERROR)
        throw TFailure(QStringLiteral("Servis %1 je primio zahtev, ali njegov odgovor nije "
                                      "stigao: %2")
                           .arg(call.Base, reason),
                       true);
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        throw TFailure(QStringLiteral("Servis na adresi %1 ne prihvata vezu. Proverite adresu "
                                      "servisa u podešavanjima i da li je servis dostupan.")
                           .arg(call.Base));
    case CURLE_OPERATION_TIMEDOUT:
        throw TFailure(QStringLiteral("Servis na adresi %1 nije odgovorio (vreme čekanja je "
                                      "isteklo: %2). Pokušajte ponovo kasnije.")
                           .arg(call.Base, reason));
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        throw TFailure(QStringLiteral("Adresa servisa %1 nije pronađena. Proverite adresu "
                                      "servisa i internet vezu.")
                           .arg(call.Base));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        throw TFailure(QStringLiteral("Bezbedna veza sa servisom %1 nije uspostavljena: %2")
                           .arg(call.Base, reason));
    // ReadSource aborted because the device failed to read.
    case CURLE_ABORTED_BY_CALLBACK:
        throw TFailure(QStringLiteral("Slanje servisu %1 je prekinuto: datoteka koja se šalje "
                                      "ne može da se pročita.")
                           .arg(call.Base));
    case CURLE_WRITE_ERROR:
        // The size limit is reported in MB: 67108864 / 1048576 = 64.
        if (call.TooLarge)
            throw TFailure(QStringLiteral("Servis %1 je poslao odgovor veći od %2 MB.")
                               .arg(call.Base)
                               .arg(kMaxAnswerBytes / (1024 * 1024)));
        if (call.TargetFailed)
            throw TFailure(QStringLiteral("Datoteka %1 ne može da se upiše: %2")
                               .arg(call.Target->fileName(), call.Target->errorString()));
        // A write error with neither flag set falls through to the generic text.
        break;
    default:
        break;
    }
    throw TFailure(
        QStringLiteral("Greška u komunikaciji sa servisom %1: %2").arg(call.Base, reason));
}

} // namespace edn
