#pragma once

#include "../store/seodmfixture.h"

#include <host/idocumentservice.h>
#include <host/ipartnerservice.h>

#include <QPoint>
#include <QVariant>

#include <optional>
#include <utility>

class QWidget;

// The host's partner picker as a test drives it: it returns the partner queued, or reports
// a cancel, and counts how often it was opened.
class ScriptedPartnerService : public host::IPartnerService {
public:
    bool PickPartner(host::TPartnerDesc &partner) override;

    std::optional<host::TPartnerDesc> Answer;
    int Picks = 0;
};

// The host's document service as a test drives it: the picker returns the document queued or
// reports a cancel; the documents opened are recorded.
class ScriptedDocumentService : public host::IDocumentService {
public:
    bool PickDocument(host::TDocumentDesc &document, const QString &typeCode,
                      int direction) override;
    void OpenDocument(qint64 documentId) override;
    QString NextDocumentNumber(const QString &typeCode, const QString &returnFlag,
                               const QDate &date, int unit) override;

    std::optional<host::TDocumentDesc> Answer;
    int Picks = 0;
    std::pair<QString, int> Offered; // the type and direction the last pick offered
    QList<qint64> Opened;
};

// The module loaded and connected on a database of its own, with the scripted user, partner
// picker and document service, and helpers that write the rows a test needs with bound values.
class UiFixture : public SeoDmFixture {
protected:
    struct SeoRow {
        int Id = 0;
        QString Type = QStringLiteral("W");
        QVariant Direction = 1;
        QString Number{};
        QVariant DocumentId{};         // null: not linked
        QString Status = QStringLiteral("Sent");
        QVariant PartnerName{};        // of an unlinked row
        QString DespatchCode{};
        QString DeliveryCode{};
    };

    void SetUp() override;

    void AddSeoRow(const SeoRow &row) const;
    // A host document with its own partner; issueDate as "yyyy-MM-dd".
    void AddHostDocument(int id, const QString &number, const QString &partner,
                         const QString &issueDate) const;
    // The rows of db/demo.sql.
    void LoadDemoData() const;
    // The seodocumentid of each row of the list, in list order.
    QList<int> ListIds() const;
    // A double click of the left button at pos, as the window system delivers it.
    static void DoubleClick(QWidget *widget, const QPoint &pos);

    std::shared_ptr<host::HostConsole> m_console;
    ScriptedPartnerService m_partners;
    ScriptedDocumentService m_documents;
};
