#pragma once

#include "edispatchnote/envelope.h"

class QIODevice;
class QXmlStreamWriter;

namespace edn {

// Writes a request record as a UBL 2.1 application response: response code, answered
// document, sender and receiver, notes, and the attached local files embedded in base64. A
// start of transportation also reports its moment, and the scanned, signed despatch advice,
// in the country extension. The document goes to a device as it is written, and each file is
// read and encoded a piece at a time, so that memory holds a piece, never a file or the
// document.
class TUblWriter {
public:
    // Bytes of a file read and encoded at a time; a multiple of 3, so that only the last
    // piece of a file ends in base64 padding.
    static constexpr qint64 kPieceBytes = 48 * 1024;

    // Writes the document in UTF-8 into target (open for writing). Throws TFailure when the
    // record is not an application response, breaks a limit of the service (length of the ID
    // or of the notes, a public-funds user number that is not five digits), holds text XML
    // cannot carry, or an attached file cannot be read; a file the attachment rule refuses is
    // refused before anything is written. What was written by then is not a document.
    void Write(const TRequest &request, QIODevice &target);

private:
    void WriteTransportationStart(QXmlStreamWriter &xml, double start,
                                  const TAttachment *signedDespatchAdvice);
    void WriteParty(QXmlStreamWriter &xml, const QString &element, const TParty &party);
    void WriteAddress(QXmlStreamWriter &xml, const TPostalAddress &address);
    void WriteAttachment(QXmlStreamWriter &xml, int number, const TAttachment &attachment);
    void WriteEmbeddedFile(QXmlStreamWriter &xml, const QString &fileUri);
};

} // namespace edn
