#include "showcommand.h"

#include "clioutput.h"
#include "runondocument.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/sqlerror.h>

#include <QSqlQuery>

namespace {

void PrintField(const QString &label, const QString &value)
{
    PrintLine(value.isEmpty() ? label + QLatin1Char(':') : label + QStringLiteral(": ") + value);
}

void PrintRow(const QStringList &cells)
{
    PrintLine(QStringLiteral("  ") + cells.join(QLatin1Char('\t')));
}

// The document's own events, as the detail form lists them: newest first, the date in local
// time, the caption (the code of a type without one), the request.
void PrintEvents(seo::TSEODM &dm)
{
    dm.OpenDocumentEvents();
    const seo::SqlDataSet &events = *dm.seoeventZQ;
    const int date = events.FieldIndex(QStringLiteral("date"));
    const int type = events.FieldIndex(QStringLiteral("type"));
    const int request = events.FieldIndex(QStringLiteral("requestId"));
    PrintLine(QStringLiteral("Događaji:"));
    for (int row = 0; row < events.RecordCount(); ++row) {
        const QString caption = events.TextAt(row, type);
        PrintRow({events.TextAt(row, date),
                  caption.isEmpty() ? events.ValueAt(row, type).toString() : caption,
                  events.ValueAt(row, request).toString()});
    }
}

// The business messages of the answers to the requests sent for the document's host document,
// in the order of the detail form's history.
void PrintRequestMessages(seo::TSEODM &dm)
{
    dm.OpenAcceptanceHistory();
    const seo::SqlDataSet &answers = *dm.seoeventZQ;
    QSqlQuery messages(answers.Connection());
    host::PrepareOrThrow(messages, QStringLiteral(
        "SELECT code, severity, details FROM seobusinessmessage WHERE seoeventid = ? "
        "ORDER BY seobusinessmessageid"));
    PrintLine(QStringLiteral("Poslovne poruke:"));
    if (!answers.IsOpen())
        return;
    const int id = answers.FieldIndex(QStringLiteral("seoeventid"));
    for (int row = 0; row < answers.RecordCount(); ++row) {
        messages.bindValue(0, answers.ValueAt(row, id));
        host::ExecOrThrow(messages);
        while (messages.next())
            PrintRow({messages.value(0).toString(), messages.value(1).toString(),
                      messages.value(2).toString().simplified()});
    }
}

void Show(const ModuleSession &, const QList<qint64> &)
{
    seo::TSEODM &dm = *seo::SEODM();
    const seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    const auto text = [&list](const char *field) {
        return list.Text(QLatin1String(field)).simplified();
    };
    PrintField(seo::res::SEO_DIRECTION, text("seodirection"));
    PrintField(seo::res::SEO_TYPE, text("type"));
    PrintField(QStringLiteral("SEO id"), text("seoid"));
    PrintField(QStringLiteral("Broj"), text("number"));
    PrintField(QStringLiteral("Broj dokumenta"), text("DocumentNumber"));
    // The caption and the service's code: "Primljeno (Received)".
    const QString code = list.Value(QStringLiteral("status")).toString();
    const QString status = code.isEmpty() ? QString() : QStringLiteral("(%1)").arg(code);
    PrintField(seo::res::SEO_STATUS,
               QStringList{text("status"), status}.join(QLatin1Char(' ')).trimmed());
    PrintField(QStringLiteral("Datum statusa"), text("statusdate"));
    PrintField(seo::res::SEO_PARTNER, text("DocPartner"));
    PrintField(QStringLiteral("Adresa otpreme"), text("despatchaddress"));
    PrintField(QStringLiteral("Adresa odredišta"), text("deliveryaddress"));
    PrintField(QStringLiteral("Datum izdavanja"), text("documentissuedate"));
    const qint64 documentId = list.Value(QStringLiteral("documentid")).toLongLong();
    PrintField(QStringLiteral("Povezani dokument"),
               documentId > 0 ? QString::number(documentId) : QString());
    PrintField(QStringLiteral("Korisnik"), text("UserName"));
    if (!list.Value(QStringLiteral("cancelreason")).isNull())
        PrintField(QStringLiteral("Razlog otkazivanja"), text("cancelreason"));

    PrintEvents(dm);
    PrintRequestMessages(dm);
}

int Run(const QStringList &arguments)
{
    return RunOnDocument(QStringLiteral("show"), arguments, 1, &Show);
}

} // namespace

TCliCommand ShowCommand()
{
    return {QStringLiteral("show"), QStringLiteral("ID [database options]"),
            QStringLiteral("prints the SEO document as the list shows it, its events and its "
                           "requests' business messages"),
            &Run};
}
