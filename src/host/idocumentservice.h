#pragma once

#include "documentdesc.h"
#include "ihostservice.h"

#include <QDate>
#include <QUuid>

namespace host {

// The host's document service: pick a document, open one, and number new ones.
class IDocumentService : public IHostService {
public:
    static inline const QUuid IID{"{F0D1EC42-35DC-4A4C-A783-CBC6F7FFD556}"};

    // Offers the documents of one type and direction (1 outbound, -1 inbound); false when the
    // user cancels the picker.
    virtual bool PickDocument(TDocumentDesc &document, const QString &typeCode,
                              int direction) = 0;
    virtual void OpenDocument(qint64 documentId) = 0;
    // The next free number of a document type; returnFlag is "y" for returns, else "n".
    virtual QString NextDocumentNumber(const QString &typeCode, const QString &returnFlag,
                                       const QDate &date, int unit) = 0;
};

} // namespace host
