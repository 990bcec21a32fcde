#include "requestcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "requestrefusal.h"
#include "runondocument.h"

#include <seo/actions/statusrequest.h>
#include <seo/domain/requestid.h>
#include <seo/domain/requestkind.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>
#include <seo/store/currentrowsnapshot.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The cancellation's reason and the files of a start of transportation, as given.
struct TRequestInput {
    QString Comment;
    QStringList Files;
};

// The steps of the detail form's SendRequest, without its questions.
void Send(const seo::TRequestKind &kind, const TRequestInput &input, const ModuleSession &session)
{
    session.RequireUser();
    seo::TSEODM &dm = *seo::SEODM();
    seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    const qint64 documentId = list.Value(QStringLiteral("documentid")).toLongLong();
    seo::TRowSnapshot row = seo::CurrentRowSnapshot(list);
    row.AwaitedRequests = dm.AwaitedResponseCodes(documentId);
    // Named in messages as the history names it, in lower case.
    const QString name = seo::RequestKindCaption(kind.ResponseCode).toLower();
    const QString refusal = RequestRefusal(kind.Action, name, list, row);
    if (!refusal.isEmpty())
        throw host::Error(refusal);
    // The files as absolute paths; the status request refuses those that cannot go.
    QStringList files;
    for (const QString &file : input.Files)
        files << QFileInfo(file).absoluteFilePath();
    seo::TCompanyInfoDesc company;
    dm.GetCompanyInfo(company);
    const seo::StatusRequest request(dm, kind.ResponseCode, company, input.Comment, files);
    const auto service = seo::MakeService(session.ServiceSettings());
    const seo::StatusRequest::PostOutcome outcome = request.Post(*service, session.ApiKey());
    // The service has the request, or may have it: it is noted and its identifier printed
    // before the user is stamped, so that a failure of the stamp cannot hide that it was sent,
    // and a request whose answer never came is not sent again.
    request.Record(dm);
    PrintLine(request.RequestId());
    try {
        dm.SetUser(true);
    } catch (const host::Error &error) {
        list.Cancel();
        throw host::Error(seo::res::SEO_REQUEST_SENT_USER_NOT_STAMPED_FMT.arg(error.Text()));
    }
    if (outcome.Unknown)
        throw host::Error(outcome.Text);
}

int Run(const QStringList &arguments)
{
    const seo::TRequestKind *kind =
        arguments.isEmpty() ? nullptr : seo::RequestKindByWord(arguments.first());
    if (kind == nullptr) {
        PrintError(QStringLiteral("the request is one of cancel, accept, reject, confirm, start"));
        return ExitUsage;
    }
    const QCommandLineOption comment(QStringLiteral("comment"),
                                     QStringLiteral("cancel: the reason of the cancellation."),
                                     QStringLiteral("text"));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("start: a file sent with the request; repeat "
                                                 "it for more, in their order."),
                                  QStringLiteral("path"));
    TRequestInput input;
    const auto readOptions = [&](const QCommandLineParser &parser) -> QString {
        using Asks = seo::TRequestKind::Asks;
        if (parser.isSet(comment) && kind->Input != Asks::ConfirmationAndComment)
            return QStringLiteral("--comment goes with cancel only");
        if (parser.isSet(file) && kind->Input != Asks::Files)
            return QStringLiteral("--file goes with start only");
        input = {parser.value(comment), parser.values(file)};
        return {};
    };
    return RunOnDocument(
        QStringLiteral("request"), arguments.mid(1), 1,
        [&](const ModuleSession &session, const QList<qint64> &) { Send(*kind, input, session); },
        {comment, file}, readOptions);
}

} // namespace

TCliCommand RequestCommand()
{
    return {QStringLiteral("request"),
            QStringLiteral("cancel|accept|reject|confirm|start ID [--comment TEXT] "
                           "[--file PATH]... --user USERID [database and service options]"),
            QStringLiteral("sends the detail form's status request about the SEO document "
                           "(cancel 1, accept 3, reject 4, confirm delivery 6, start of "
                           "transportation 7) and prints its identifier; no question is asked"),
            &Run};
}
