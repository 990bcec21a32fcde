#pragma once

#include "edispatchnote/envelope.h"

#include <QByteArray>

class QXmlStreamWriter;

namespace edn {

// Writes a request record as a UBL 2.1 application response: response code, answered
// document, sender and receiver, notes, and the attached local files embedded in base64. A
// start of transportation also reports its moment, and the scanned, signed despatch advice,
// in the country extension.
class TUblWriter {
public:
    // The document as UTF-8; throws TFailure when the record is not an application response,
    // breaks a limit of the service (length of the ID or of the notes, a public-funds user
    // number that is not five digits), holds text XML cannot carry, or an attached file cannot
    // be read.
    QByteArray Write(const TRequest &request);

private:
    void WriteTransportationStart(QXmlStreamWriter &xml, double start,
                                  const TAttachment *signedDespatchAdvice);
    void WriteParty(QXmlStreamWriter &xml, const QString &element, const TParty &party);
    void WriteAddress(QXmlStreamWriter &xml, const TPostalAddress &address);
    void WriteAttachment(QXmlStreamWriter &xml, int number, const TAttachment &attachment);
    void WriteEmbeddedFile(QXmlStreamWriter &xml, const QString &fileUri);
};

} // namespace edn
