#include "showcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/actions/documentxml.h>
#include <seo/domain/receiptreport.h>
#include <seo/actions/resourcedownload.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/iedispatchnote.h>

#include <QFileInfo>

namespace {

void PrintField(const QString &label, const QString &value)
{
    PrintLine(value.isEmpty() ? label + QLatin1Char(':') : label + QStringLiteral(": ") + value);
}

// Indented once under its heading.
void PrintRow(QStringList cells)
{
    cells.first().prepend(QStringLiteral("  "));
    PrintCells(cells);
}

// The rows of the event query as the detail form's history lists them: the date in local time,
// the caption (the code of a type without one), the request; under a failed request, the
// service's business messages about it (code, severity, details). Nothing under the heading
// while the query is closed.
void PrintHistory(const QString &heading, const seo::SqlDataSet &events)
{
    PrintLine(heading);
    if (!events.IsOpen())
        return;
    const int id = events.FieldIndex(QStringLiteral("seoeventid"));
    const int date = events.FieldIndex(QStringLiteral("date"));
    const int type = events.FieldIndex(QStringLiteral("type"));
    const int request = events.FieldIndex(QStringLiteral("requestId"));
    for (int row = 0; row < events.RecordCount(); ++row) {
        const QString code = events.ValueAt(row, type).toString();
        const QString caption = events.TextAt(row, type);
        PrintRow({events.TextAt(row, date), caption.isEmpty() ? code : caption,
                  events.ValueAt(row, request).toString()});
        if (code != QLatin1String("DocumentRequest.Failed"))
            continue;
        const edn::TBusinessMessages messages =
            seo::SEODM()->BusinessMessagesOf(events.ValueAt(row, id).toString());
        for (const edn::TBusinessMessage &message : messages)
            PrintRow({QStringLiteral("  ") + message.Code, message.Severity,
                      message.Details.simplified()});
    }
}

// What the buyer reported in a receipt advice whose XML is here: its notes, and per line the
// item, received, short and rejected quantities and the line's notes. Nothing without the XML.
void PrintReceiptReport(const ModuleSession &session, const seo::SqlDataSet &list)
{
    if (list.Value(QStringLiteral("type")).toString() != QLatin1String("J"))
        return;
    const QString xml = seo::LocalResourcePath(seo::SEODM()->GetFilesDir(seo::fsSignedXML),
                                               list.Value(QStringLiteral("seoid")).toString(),
                                               edn::reXML);
    if (xml.isEmpty() || !QFileInfo(xml).isFile())
        return;
    const auto service = seo::MakeService(session.ServiceSettings());
    const seo::TReceiptReport report = seo::ReceiptReportOf(seo::ReadDocumentXml(*service, xml));
    PrintLine(QStringLiteral("Napomene:"));
    for (const QString &note : report.Notes)
        PrintRow({note});
    PrintLine(QStringLiteral("Stavke:"));
    for (const seo::TReceiptLineReport &line : report.Lines)
        PrintRow({line.Item, line.Received, line.Short, line.Rejected, line.Note});
}

void Show(const ModuleSession &session, const QList<qint64> &)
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
    PrintReceiptReport(session, list);

    dm.OpenDocumentEvents();
    PrintHistory(QStringLiteral("Događaji:"), *dm.seoeventZQ);
    // The requests sent for the host document and their outcomes, as the form's acceptance
    // history shows them.
    dm.OpenAcceptanceHistory();
    PrintHistory(QStringLiteral("Zahtevi:"), *dm.seoeventZQ);
}

int Run(const QStringList &arguments)
{
    return RunOnDocument(QStringLiteral("show"), arguments, 1, &Show);
}

} // namespace

TCliCommand ShowCommand()
{
    return {QStringLiteral("show"), QStringLiteral("ID [database options]"),
            QStringLiteral("prints the SEO document as the list shows it, its events and the "
                           "requests sent for its host document"),
            &Run};
}
