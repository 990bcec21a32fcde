/*
 * Implements list. Run parses only the database options and refuses any positional argument. It
 * starts a session, opens the document data set and waits for its rows. It then prints each row's
 * chosen fields, in a fixed order, as one tab-separated line.
 */
#include "listcommand.h"

#include "clioutput.h"
#include "modulesession.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>

#include <QCommandLineParser>

#include <memory>

namespace {

int Run(const QStringList &arguments)
{
    QCommandLineParser parser;
    ModuleSession::AddOptions(parser);
    if (!ModuleSession::Parse(parser, QStringLiteral("list"), arguments)
        || !parser.positionalArguments().isEmpty())
        return ExitUsage;
    const std::unique_ptr<ModuleSession> session = ModuleSession::Start(parser);
    if (!session)
        return ExitNoStart;
    try {
        seo::SqlDataSet &list = *seo::SEODM()->SeoDocumentZQ;
        list.Open();
        // Waiting for the rows before the loop lets RecordCount cover the rows the query returned.
        list.WaitForRows();
        const QStringList fields{QStringLiteral("seodirection"), QStringLiteral("type"),
                                 QStringLiteral("number"), QStringLiteral("DocPartner"),
                                 QStringLiteral("despatchaddress"),
                                 QStringLiteral("deliveryaddress"), QStringLiteral("status"),
                                 QStringLiteral("statusdate")};
        // Field indexes are looked up once by name, so each row reads its cells by position in the
        // order of fields.
        QList<int> columns;
        for (const QString &field : fields)
            columns << list.FieldIndex(field);
        for (int row = 0; row < list.RecordCount(); ++row) {
            QStringList cells;
            // simplified collapses runs of whitespace and line breaks into single spaces, so
            // "Main\n  St" prints as "Main St"; PrintCells then escapes whatever remains.
            for (const int column : columns)
                cells << list.TextAt(row, column).simplified();
            PrintCells(cells);
        }
        return ExitComplete;
    } catch (const host::Error &error) {
        PrintError(error.Text());
        return ExitIncomplete;
    }
}

} // namespace

TCliCommand ListCommand()
{
    return {QStringLiteral("list"), QStringLiteral("[database options]"),
            QStringLiteral("prints the document list: direction, type, number, partner, "
                           "addresses, status, status date"),
            &Run};
}
