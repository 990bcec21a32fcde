/*
 * Serves host documents from the document table: a picker lists documents of one type and
 * direction and returns the chosen one as a TDocumentDesc, a lookup reads the same description by
 * id, a read-only dialog shows a document's main fields, and numbers are taken from per-type,
 * per-year sequences in documentnumber. The picker and the lookup share one select, so both read
 * the same columns.
 */
#include "documentservice.h"

#include "sqlpickerdialog.h"

#include "error.h"
#include "hostfunctions.h"
#include "sqlerror.h"

#include <QFormLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace host {

namespace {

// The picker shows the first three columns, as the user reads them; a TDocumentDesc is read
// from the others. The statements add their WHERE and ORDER BY.
const QString DocumentSelect = QStringLiteral(
    "SELECT d.`number` AS shownnumber, DATE_FORMAT(d.documentissuedate, '%d.%m.%Y') AS "
    "showndate, p.`name` AS shownpartner, d.documentid, d.documenttype, d.direction, "
    "d.`number`, d.documentissuedate, d.partnerid, d.partneraddressid, d.warehouseid "
    "FROM document AS d LEFT JOIN partner AS p ON d.partnerid = p.partnerid ");

// "Otpremnica, ulazna": the host counts 1 outbound, -1 inbound.
QString KindCaption(const QString &typeCode, int direction)
{
    // A code with no caption is shown as the code itself: "Q" with direction 1 gives "Q, izlazna".
    const QString type = GetDocDescription(typeCode);
    const QString name = type.isEmpty() ? typeCode : type;
    switch (direction) {
    case 1:
        return name + QStringLiteral(", izlazna");
    case -1:
        return name + QStringLiteral(", ulazna");
    default:
        return name;
    }
}

// Fields are read by column name, so "number" is d.`number` and not the shownnumber alias; a null
// id, as for a document without a partner, reads as 0.
TDocumentDesc DocumentOf(const QSqlRecord &row)
{
    TDocumentDesc document;
    document.DocumentId = row.value(QStringLiteral("documentid")).toLongLong();
    document.DocumentTypeCode = row.value(QStringLiteral("documenttype")).toString();
    document.Direction = row.value(QStringLiteral("direction")).toInt();
    document.Number = row.value(QStringLiteral("number")).toString();
    document.IssueDate = row.value(QStringLiteral("documentissuedate")).toDate();
    document.PartnerId = row.value(QStringLiteral("partnerid")).toLongLong();
    document.PartnerAddressId = row.value(QStringLiteral("partneraddressid")).toLongLong();
    document.WarehouseId = row.value(QStringLiteral("warehouseid")).toLongLong();
    return document;
}

} // namespace

DocumentService::DocumentService(QSqlDatabase connection, QWidget *dialogParent)
    : m_connection(std::move(connection))
    , m_dialogParent(dialogParent)
{}

bool DocumentService::PickDocument(TDocumentDesc &document, const QString &typeCode,
                                   int direction)
{
    // Only documents of typeCode and direction are listed, newest issue date first and, on the
    // same date, the higher id first.
    SqlPickerDialog picker(
        m_connection,
        DocumentSelect
            + QStringLiteral(
                "WHERE CONCAT(d.`number`, ' ', IFNULL(p.`name`, '')) LIKE CONCAT('%', ?) "
                "AND d.documenttype = ? AND d.direction = ? "
                "ORDER BY d.documentissuedate DESC, d.documentid DESC"),
        {QStringLiteral("Broj"), QStringLiteral("Datum"), QStringLiteral("Partner")},
        m_dialogParent, {typeCode, direction});
    picker.setWindowTitle(
        QStringLiteral("Izbor dokumenta: %1").arg(KindCaption(typeCode, direction)));
    // A cancelled dialog, or an accepted one with no row picked, returns false and leaves document
    // unchanged.
    if (picker.exec() != QDialog::Accepted)
        return false;
    const QSqlRecord row = picker.PickedRow();
    if (row.isEmpty())
        return false;
    document = DocumentOf(row);
    return true;
}

bool DocumentService::FindDocument(qint64 documentId, TDocumentDesc &document) const
{
    QSqlQuery query(m_connection);
    PrepareOrThrow(query, DocumentSelect + QStringLiteral("WHERE d.documentid = ?"));
    query.addBindValue(documentId);
    ExecOrThrow(query);
    if (!query.next())
        return false;
    document = DocumentOf(query.record());
    return true;
}

void DocumentService::OpenDocument(qint64 documentId)
{
    QSqlQuery query(m_connection);
    PrepareOrThrow(query, QStringLiteral(
        "SELECT d.documenttype, d.`number`, d.documentissuedate, p.`name` "
        "FROM document AS d LEFT JOIN partner AS p ON d.partnerid = p.partnerid "
        "WHERE d.documentid = ?"));
    query.addBindValue(documentId);
    ExecOrThrow(query);
    // A missing document raises Error with its id instead of opening an empty dialog.
    if (!query.next())
        throw Error(QStringLiteral("Dokument %1 ne postoji.").arg(documentId));

    QDialog dialog(m_dialogParent);
    // Columns are read by position: 0 type, 1 number, 2 issue date, 3 partner name, which is empty
    // when the document has no partner.
    dialog.setWindowTitle(QStringLiteral("Dokument %1").arg(query.value(1).toString()));
    auto *form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Tip:"),
                 new QLabel(GetDocDescription(query.value(0).toString()), &dialog));
    form->addRow(QStringLiteral("Broj:"), new QLabel(query.value(1).toString(), &dialog));
    form->addRow(QStringLiteral("Datum izdavanja:"),
                 new QLabel(query.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                            &dialog));
    form->addRow(QStringLiteral("Partner:"), new QLabel(query.value(3).toString(), &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    dialog.exec();
}

QString DocumentService::NextDocumentNumber(const QString &typeCode, const QString &returnFlag,
                                            const QDate &date, int unit)
{
    // Only "y" marks a return, so any other flag, empty included, counts as 0; a negative unit is
    // treated as 0, meaning no unit.
    const int docReturn = returnFlag == QLatin1String("y") ? 1 : 0;
    const int year = date.year();
    const int unitKey = std::max(unit, 0);
    // One statement takes the number: the first time a sequence is used it continues after
    // the documents already there (documents keep no unit, so a unit's own sequence starts at
    // one), afterwards the stored last number goes up by one. The connection remembers the
    // value it set, whoever else takes numbers meanwhile.
    QSqlQuery take(m_connection);
    // With type W, no return, year 2026, unit 0 and 16 matching documents, the first call stores
    // and yields 17; each later call yields the stored number plus one.
    PrepareOrThrow(take, QStringLiteral(
        "INSERT INTO documentnumber (documenttype, docreturn, `year`, unit, lastnumber) "
        "VALUES (?, ?, ?, ?, LAST_INSERT_ID(IF(? > 0, 0, (SELECT COUNT(*) FROM document WHERE "
        "documenttype = ? AND YEAR(documentissuedate) = ? AND docreturn = ?)) + 1)) "
        "ON DUPLICATE KEY UPDATE lastnumber = LAST_INSERT_ID(lastnumber + 1)"));
    // The bound values follow the placeholders in order: four for the inserted key, unitKey for
    // the IF test, then type, year and return flag for the count.
    for (const QVariant &value : {QVariant(typeCode), QVariant(docReturn), QVariant(year),
                                  QVariant(unitKey), QVariant(unitKey), QVariant(typeCode),
                                  QVariant(year),
                                  QVariant(docReturn)})
        take.addBindValue(value);
    ExecOrThrow(take);
    QSqlQuery taken(m_connection);
    ExecOrThrow(taken, QStringLiteral("SELECT LAST_INSERT_ID()"));
    // LAST_INSERT_ID is kept per connection, so this reads the number the statement above set; 0
    // or no row means none was taken.
    const qint64 next = taken.next() ? taken.value(0).toLongLong() : 0;
    if (next <= 0)
        throw Error(QStringLiteral("Broj dokumenta nije dodeljen."));
    // A return adds P to the type and a unit adds -unit, then the number is padded to at least
    // five digits: W, return, unit 3, year 2026 and 17 give "WP-3-2026-00017".
    QString prefix = docReturn == 1 ? typeCode + QStringLiteral("P") : typeCode;
    if (unitKey > 0)
        prefix += QStringLiteral("-%1").arg(unitKey);
    return QStringLiteral("%1-%2-%3").arg(prefix).arg(year).arg(next, 5, 10, QLatin1Char('0'));
}

} // namespace host
