/*
 * Writes a page of change-feed items into the local tables in one transaction, each change under a
 * savepoint of its own. MergePage loops over the items; MergeChange sends every change to the
 * event merge and the document merge, and to the application-response and business-message merges
 * when the change carries them. Each merge looks its row up by key, fills a RowWrite and updates
 * the found row or inserts a new one; empty texts from the feed are left out, so they keep what is
 * stored. Date-times are written as formatted texts.
 */
#include "changemerge.h"

#include <seo/store/rowwrite.h>

#include <edispatchnote/datetimes.h>
#include <host/error.h>
#include <host/sqlerror.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace seo {

namespace {

using edn::TBusinessChangePublicModel;

const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// The database keeps UTC date-times as they are; the text leaves the driver no zone to apply.
QVariant UtcValue(double days)
{
    return edn::ToUtc(days).toString(DateTimeFormat);
}

// Used only for the transportation start date; every other date of the feed goes through UtcValue.
QVariant LocalValue(double days)
{
    return edn::ToLocal(days).toString(DateTimeFormat);
}

QVariant Now()
{
    // Local time of the merge, used as the arrival time stamp of new rows.
    return QDateTime::currentDateTime().toString(DateTimeFormat);
}

// A stored UTC date-time as the driver hands it over (without a zone); invalid for null.
QDateTime StoredUtc(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QDateTime stored = value.toDateTime();
    // The stored date and time are relabelled as UTC, not converted, so they compare directly with
    // edn::ToUtc values.
    return QDateTime(stored.date(), stored.time(), Qt::UTC);
}

// The part of the request identifier before its first "-": the host document's id.
QString RequestPrefix(const QString &requestId)
{
    const qsizetype dash = requestId.indexOf(QLatin1Char('-'));
    // Example: "1234-5-X" gives "1234"; an identifier without a dash gives an empty text, which
    // IsInteger and DocumentIdOf reject.
    return dash < 0 ? QString() : requestId.left(dash);
}

// The part after the last "-": the kind of request.
QString RequestCode(const QString &requestId)
{
    // "1234-5-X" gives "X"; without a dash lastIndexOf is -1 and the whole identifier comes back.
    return requestId.mid(requestId.lastIndexOf(QLatin1Char('-')) + 1);
}

qint64 DocumentIdOf(const QString &prefix)
{
    bool ok = false;
    const qint64 id = prefix.toLongLong(&ok);
    // The error rolls the change back to its savepoint in MergePage.
    if (!ok)
        throw host::Error(QStringLiteral("'%1' is not a valid integer value").arg(prefix));
    return id;
}

bool IsInteger(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// True when the change has anything to say about a stored document.
bool CarriesDocumentData(const edn::TBusinessChangeData &data)
{
    const edn::TDocumentAdviceChangeData &da = data.DespatchAdvice;
    const edn::TDocumentAdviceChangeData &ra = data.ReceiptAdvice;
    // A date of 0 counts as not given, as in MergeDocument.
    return !da.Status.isEmpty() || !ra.Status.isEmpty() || !da.DeliveryAddressObjectCode.isEmpty()
           || !da.DespatchAddressObjectCode.isEmpty() || !ra.DeliveryAddressObjectCode.isEmpty()
           || !ra.DespatchAddressObjectCode.isEmpty() || !data.CancelReason.isEmpty()
           || !data.RequestStatus.isEmpty() || data.TransportationStartDate != 0
           || data.DeliveryConfirmationDateUtc != 0;
}

void SetWhenGiven(RowWrite &row, const QString &column, const QString &value)
{
    if (!value.isEmpty())
        row.Set(column, value);
}

// A status is taken over unless the stored one is newer; at equal times the later merge wins.
bool NewStatusWins(const QVariant &storedStatusDate, double changeDate)
{
    const QDateTime stored = StoredUtc(storedStatusDate);
    // A null stored date lets any status in; a stored 10:00 and a change at 10:00, both UTC, let
    // the change win.
    return !stored.isValid() || stored <= edn::ToUtc(changeDate);
}

// Runs a look-up with named values bound; the query stays on its first row, if any.
QSqlQuery Lookup(const QSqlDatabase &connection, const QString &sql,
                 const QList<std::pair<QString, QVariant>> &values)
{
    // Also runs the DELETE in MergeBusinessMessages, whose result is not read.
    QSqlQuery query(connection);
    host::PrepareOrThrow(query, sql);
    for (const auto &[name, value] : values)
        query.bindValue(name, value);
    host::ExecOrThrow(query);
    return query;
}

} // namespace

ChangeMerge::ChangeMerge(QSqlDatabase connection)
    : m_connection(std::move(connection))
{}

void ChangeMerge::AppendOrEdit(Target target, int direction,
                               const edn::TBusinessChangePublicModelFilterResponse &page,
                               int index)
{
    const TBusinessChangePublicModel &change = page.Items.at(index);
    switch (target) {
    case Target::Event:
        MergeEvent(change);
        break;
    case Target::Document:
        MergeDocument(direction, change);
        break;
    case Target::ApplicationResponse:
        MergeApplicationResponse(change);
        break;
    case Target::BusinessMessages:
        MergeBusinessMessages(change);
        break;
    }
}

void ChangeMerge::MergeChange(int direction,
                              const edn::TBusinessChangePublicModelFilterResponse &page,
                              int index)
{
    const edn::TBusinessChangeData &data = page.Items.at(index).Data;
    AppendOrEdit(Target::Event, direction, page, index);
    AppendOrEdit(Target::Document, direction, page, index);
    // The event and the document are merged for every change, in that order; MergeDocument may
    // still write nothing.
    if (!data.ApplicationResponse.Id.isEmpty())
        AppendOrEdit(Target::ApplicationResponse, direction, page, index);
    if (!data.BusinessMessages.isEmpty())
        AppendOrEdit(Target::BusinessMessages, direction, page, index);
}

int ChangeMerge::MergePage(int direction,
                           const edn::TBusinessChangePublicModelFilterResponse &page)
{
    QSqlQuery control(m_connection);
    // If no transaction can be opened, nothing of the page is merged.
    if (!m_connection.transaction())
        throw host::SqlError(control);
    int merged = 0;
    try {
        for (; merged < page.Items.size(); ++merged) {
            // The name is reused for every change, so each SAVEPOINT marks the start of the change
            // about to be merged.
            host::ExecOrThrow(control, QStringLiteral("SAVEPOINT change_merge"));
            try {
                MergeChange(direction, page, merged);
            } catch (const std::exception &error) {
                // Only the failing change is undone; the changes before it stay in the
                // transaction.
                host::ExecOrThrow(control, QStringLiteral("ROLLBACK TO SAVEPOINT change_merge"));
                throw host::Error(QStringLiteral("Promena %1: %2")
                                      .arg(page.Items.at(merged).Id,
                                           QString::fromUtf8(error.what())));
            }
        }
    } catch (...) {
        // On a failure the page's earlier changes are committed before the error goes on, so the
        // page is stored up to the change that failed; the count is returned only on success.
        m_connection.commit();
        throw;
    }
    if (!m_connection.commit())
        throw host::SqlError(control);
    // Here merged equals page.Items.size().
    return merged;
}

void ChangeMerge::MergeEvent(const TBusinessChangePublicModel &change)
{
    QSqlQuery found = Lookup(
        m_connection, QStringLiteral("SELECT * FROM seoevent AS se WHERE se.seoeventid= :eventId"),
        {{QStringLiteral(":eventId"), change.Id}});
    // A found event is updated with the same columns, so columns left out by SetWhenGiven keep
    // their stored values.
    const bool exists = found.next();
    const edn::TBusinessChangeData &data = change.Data;
    RowWrite row(QStringLiteral("seoevent"));
    row.Set(QStringLiteral("seoeventid"), change.Id);
    row.Set(QStringLiteral("type"), change.Type);
    SetWhenGiven(row, QStringLiteral("despatchadviceid"), data.DespatchAdvice.Id);
    SetWhenGiven(row, QStringLiteral("receiptadviceid"), data.ReceiptAdvice.Id);
    SetWhenGiven(row, QStringLiteral("applicationresponseid"), data.ApplicationResponse.Id);
    row.Set(QStringLiteral("date"), UtcValue(change.Date));
    SetWhenGiven(row, QStringLiteral("requestId"), change.RequestId);
    if (exists) {
        row.Update(m_connection, QStringLiteral("seoeventid"), change.Id);
    } else {
        // The time stamp tells when the event arrived; a repeated fetch leaves it as it was.
        row.Set(QStringLiteral("seoeventts"), Now());
        row.Insert(m_connection);
    }
}

void ChangeMerge::MergeDocument(int direction, const TBusinessChangePublicModel &change)
{
    const edn::TBusinessChangeData &data = change.Data;
    const QString prefix = RequestPrefix(change.RequestId);
    const bool fromRequest = !change.RequestId.isEmpty();
    // A request identifier whose prefix is not a number names no host document; such a change
    // writes no document row.
    if (fromRequest && !IsInteger(prefix))
        return;
    // The text before the first dot is the type's family: "DocumentRequest.X" is skipped.
    if (change.Type.section(QLatin1Char('.'), 0, 0) == QLatin1String("DocumentRequest"))
        return;

    QString sql = QStringLiteral("SELECT * FROM seodocument WHERE (seoid = :seodocumentId AND "
                                 "seodirection = :seodirection)");
    // :seodirection and :ownDirection are bound to the same direction.
    QList<std::pair<QString, QVariant>> values{{QStringLiteral(":seodirection"), direction}};
    if (fromRequest) {
        // The row the company wrote for its own host document before the service numbered it.
        sql += QStringLiteral(" OR (IFNULL(seoid,'') = '' AND seodirection = :ownDirection "
                              "AND documentid = :documentId)");
        values.append({QStringLiteral(":ownDirection"), direction});
        values.append({QStringLiteral(":documentId"), DocumentIdOf(prefix)});
    }
    sql += QStringLiteral(" LIMIT 1");
    // A null string when the change names neither advice, so seoid = :seodocumentId matches no
    // row; with both ids given, the receipt advice id is used.
    QVariant adviceId(QMetaType(QMetaType::QString));
    if (!data.DespatchAdvice.Id.isEmpty())
        adviceId = data.DespatchAdvice.Id;
    if (!data.ReceiptAdvice.Id.isEmpty())
        adviceId = data.ReceiptAdvice.Id;
    values.append({QStringLiteral(":seodocumentId"), adviceId});
    QSqlQuery found = Lookup(m_connection, sql, values);
    const bool exists = found.next();
    // A found document is left alone when the change carries none of its data; a new one is
    // written anyway.
    if (exists && !CarriesDocumentData(data))
        return;

    const QVariant storedStatus = exists ? found.value(QStringLiteral("status")) : QVariant();
    const QVariant storedStatusDate = exists ? found.value(QStringLiteral("statusdate"))
                                             : QVariant();
    // documentid is taken from the request prefix only for a new row or a found row without one,
    // never over a stored one.
    const bool documentIdEmpty = !exists || found.value(QStringLiteral("documentid")).isNull();

    const bool receipt = !data.ReceiptAdvice.Id.isEmpty();
    const bool despatch = !data.DespatchAdvice.Id.isEmpty();
    RowWrite row(QStringLiteral("seodocument"));
    // Receipt advice takes precedence over despatch advice: type J for a receipt, W for a
    // despatch.
    if (receipt || despatch) {
        const edn::TDocumentAdviceChangeData &advice = receipt ? data.ReceiptAdvice
                                                               : data.DespatchAdvice;
        row.Set(QStringLiteral("seoid"), advice.Id);
        // Not every event repeats the number; an empty one must not wipe the stored number.
        SetWhenGiven(row, QStringLiteral("number"), advice.Number);
        if (fromRequest && documentIdEmpty)
            row.Set(QStringLiteral("documentid"), DocumentIdOf(prefix));
        row.Set(QStringLiteral("type"), receipt ? QStringLiteral("J") : QStringLiteral("W"));
        row.Set(QStringLiteral("seodirection"), direction);
        // Status and status date are set together, so the stored date stays the one of the stored
        // status.
        if (!advice.Status.isEmpty() && NewStatusWins(storedStatusDate, change.Date)) {
            row.Set(QStringLiteral("status"), advice.Status);
            row.Set(QStringLiteral("statusdate"), UtcValue(change.Date));
        }
        SetWhenGiven(row, QStringLiteral("deliveryaddressobjectcode"),
                     advice.DeliveryAddressObjectCode);
        SetWhenGiven(row, QStringLiteral("despatchaddressobjectcode"),
                     advice.DespatchAddressObjectCode);
        if (receipt)
            row.Set(QStringLiteral("isautogenerated"), advice.IsAutogenerated);
    } else if (!RequestCode(change.RequestId).startsWith(QLatin1String("REQ"))) {
        row.Set(QStringLiteral("seodirection"), direction);
        row.Set(QStringLiteral("type"), RequestCode(change.RequestId));
        row.Set(QStringLiteral("documentid"), DocumentIdOf(prefix));
        const QString stored = storedStatus.toString();
        // The request status replaces only an empty or Pending stored status, only when it differs
        // from it, and not when the stored status is newer.
        if (!data.RequestStatus.isEmpty() && NewStatusWins(storedStatusDate, change.Date)
            && data.RequestStatus != stored
            && (stored.isEmpty() || stored == QLatin1String("Pending"))) {
            row.Set(QStringLiteral("status"), data.RequestStatus);
            row.Set(QStringLiteral("statusdate"), UtcValue(change.Date));
        }
    }
    SetWhenGiven(row, QStringLiteral("cancelreason"), data.CancelReason);
    if (data.TransportationStartDate != 0)
        row.Set(QStringLiteral("transportationstartdate"), LocalValue(data.TransportationStartDate));
    if (data.DeliveryConfirmationDateUtc != 0)
        row.Set(QStringLiteral("deliveryconfirmationdateutc"),
                UtcValue(data.DeliveryConfirmationDateUtc));

    // A found row is updated by its own seodocumentid, which also covers the row found through the
    // documentid branch of the look-up.
    if (exists)
        row.Update(m_connection, QStringLiteral("seodocumentid"),
                   found.value(QStringLiteral("seodocumentid")));
    else
        row.Insert(m_connection);
}

void ChangeMerge::MergeApplicationResponse(const TBusinessChangePublicModel &change)
{
    const edn::TApplicationResponseChangeData &response = change.Data.ApplicationResponse;
    QSqlQuery found = Lookup(m_connection,
                             QStringLiteral("SELECT * FROM seoapplicationresponse AS sar WHERE "
                                            "sar.applicationresponseid = :applicationresponseId"),
                             {{QStringLiteral(":applicationresponseId"), response.Id}});
    RowWrite row(QStringLiteral("seoapplicationresponse"));
    row.Set(QStringLiteral("applicationresponseid"), response.Id);
    row.Set(QStringLiteral("responsetypecode"), response.ResponseTypeCode);
    row.Set(QStringLiteral("isAutogenerated"), response.IsAutogenerated);
    // Unlike the event, every column here is written whatever the feed gives.
    if (found.next()) {
        row.Update(m_connection, QStringLiteral("applicationresponseid"), response.Id);
    } else {
        row.Set(QStringLiteral("applicationresponsets"), Now());
        row.Insert(m_connection);
    }
}

void ChangeMerge::MergeBusinessMessages(const TBusinessChangePublicModel &change)
{
    const QString lookup = QStringLiteral(
        "SELECT * FROM seobusinessmessage AS sbm WHERE sbm.seoeventid = :seoeventId");
    const QList<std::pair<QString, QVariant>> eventId{{QStringLiteral(":seoeventId"), change.Id}};
    QSqlQuery found = Lookup(m_connection, lookup, eventId);
    int stored = 0;
    while (found.next())
        ++stored;
    const edn::TBusinessMessages &messages = change.Data.BusinessMessages;
    // Messages are compared by count only: an equal count leaves the stored messages as they are,
    // whatever their contents.
    if (stored == messages.size())
        return;
    Lookup(m_connection,
           QStringLiteral("DELETE FROM seobusinessmessage WHERE seoeventid = :seoeventId"),
           eventId);
    // If rows remain after the delete, nothing is inserted.
    if (Lookup(m_connection, lookup, eventId).next())
        return;
    for (const edn::TBusinessMessage &message : messages) {
        RowWrite row(QStringLiteral("seobusinessmessage"));
        row.Set(QStringLiteral("seoeventid"), change.Id);
        row.Set(QStringLiteral("code"), message.Code);
        row.Set(QStringLiteral("severity"), message.Severity);
        row.Set(QStringLiteral("xmlValidationCode"), message.XmlValidationCode);
        row.Set(QStringLiteral("details"), message.Details);
        row.Set(QStringLiteral("path"), message.Path);
        // Each message row gets the merge time as its time stamp.
        row.Set(QStringLiteral("seobusinessmessagets"), Now());
        row.Insert(m_connection);
    }
}

} // namespace seo
