#pragma once

#include "edispatchnote/servicesettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;
class QSaveFile;

namespace edn {

// What the service answered.
struct THttpAnswer {
    int Status = 0;
    // "HTTP/1.1 503 Service Unavailable", for messages when the body says nothing.
    QString StatusLine;
    QByteArray Body;
};

// One field of a multipart form; a field with a file name travels as a file. Its content is
// Content, or, when Source is set, the whole of that device (open for reading, of known size,
// a file say), read a piece at a time as it is sent.
struct TFormField {
    QString Name;
    QByteArray Content;
    QString FileName;
    QString ContentType;
    QIODevice *Source = nullptr;
};

// Blocking HTTP(S) calls to the service over libcurl: TLS verification on, connect and total
// time-outs, no redirects, the API key in the Api-key header and nowhere else. A call that
// gets no answer throws TFailure with a text for the user; any HTTP answer is returned.
class THttpTransport {
public:
    explicit THttpTransport(const TServiceSettings &settings);

    THttpAnswer Get(const QString &path, const QString &apiKey);
    // A 200 answer's body goes into target (opened for writing), any other into the answer.
    THttpAnswer Download(const QString &path, const QString &apiKey, QSaveFile &target);
    // A multipart form; no fields posts an empty body.
    THttpAnswer Post(const QString &path, const QString &apiKey, const QList<TFormField> &fields);

private:
    struct TCall;
    THttpAnswer Perform(TCall &call);

    TServiceSettings m_settings;
};

} // namespace edn
