#pragma once

#include "idocumentservice.h"

#include <QSqlDatabase>

class QWidget;

namespace host {

// The host's document service over the "document" table.
class DocumentService : public IDocumentService {
public:
    DocumentService(QSqlDatabase connection, QWidget *dialogParent);

    bool PickDocument(TDocumentDesc &document, const QString &typeCode, int direction) override;
    // Reads the document of that id as the picker describes it; false when there is none.
    // Raises SqlError when the statement fails.
    bool FindDocument(qint64 documentId, TDocumentDesc &document) const;
    void OpenDocument(qint64 documentId) override;
    // Numbers run per type and year: "W-2026-00017".
    QString NextDocumentNumber(const QString &typeCode, const QString &returnFlag,
                               const QDate &date, int unit) override;

private:
    QSqlDatabase m_connection;
    QWidget *m_dialogParent;
};

} // namespace host
