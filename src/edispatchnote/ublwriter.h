#pragma once

#include "edispatchnote/envelope.h"

#include <QByteArray>

class QXmlStreamWriter;

namespace edn {

// Writes a request record as a UBL 2.1 application response: response code, answered
// document, sender and receiver, notes, and the attached local files embedded in base64.
class TUblWriter {
public:
    // The document as UTF-8; throws TFailure when the record is not an application response or
    // an attached file cannot be read.
    QByteArray Write(const TRequest &request);

private:
    void WriteParty(QXmlStreamWriter &xml, const QString &element, const TParty &party);
    void WriteAddress(QXmlStreamWriter &xml, const TPostalAddress &address);
    void WriteAttachment(QXmlStreamWriter &xml, int number, const TAttachment &attachment);
};

} // namespace edn
