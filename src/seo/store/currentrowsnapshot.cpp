/*
 * CurrentRowSnapshot reads the document dataset's state and its current row into a TRowSnapshot. A
 * row being edited or inserted is always read, whatever its record number.
 */
#include "currentrowsnapshot.h"

#include "sqldataset.h"

namespace seo {

TRowSnapshot CurrentRowSnapshot(const SqlDataSet &documents)
{
    TRowSnapshot row;
    const SqlDataSet::State state = documents.DataSetState();
    row.Editing = state == SqlDataSet::State::Edit || state == SqlDataSet::State::Insert;
    // A browsing dataset that is closed or has no current record returns the snapshot with HasRow
    // false.
    if (!row.Editing && (state == SqlDataSet::State::Inactive || documents.RecNo() < 0))
        return row;
    const auto value = [&documents](const char *field) {
        return documents.Value(QLatin1String(field));
    };
    row.HasRow = true;
    row.Type = value("type").toString();
    const QVariant direction = value("seodirection");
    bool isNumber = false;
    const int number = direction.toInt(&isNumber);
    // A null or non-numeric direction leaves Direction at its default.
    if (!direction.isNull() && isNumber)
        row.Direction = number;
    row.Status = value("status").toString();
    row.HasSeoId = !value("seoid").toString().isEmpty();
    row.DocumentId = value("documentid").toLongLong();
    // A receipt advice linked to the host document of the despatch advice it answers has
    // that document's date, not its own.
    const QString hostType = value("DocumentType").toString();
    // The date is known when there is no linked host document, when the file gives its own date,
    // or when the host document has the row's own type.
    row.IssueDateKnown = row.DocumentId <= 0 || !value("xmlissuedate").isNull()
        || hostType.isEmpty() || hostType == row.Type;
    row.HasTransportationStart = !value("transportationstartdate").isNull();
    return row;
}

} // namespace seo
