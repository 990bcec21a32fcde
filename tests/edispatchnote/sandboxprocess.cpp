/*
 * Runs a real seo-sandbox child process for one test. The scenario and its files are written into
 * a temporary folder the object owns. The process is started on port 0, and the port it chose is
 * read from the first line of its standard output. BaseUrl, Calls and UntimedCalls all talk to
 * that port, so they mean something only after Start has found it. Stop, also run by the
 * destructor, kills the process.
 */
#include "sandboxprocess.h"

#include "testfiles.h"

#include <edispatchnote/httptransport.h>

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace edntest {

TSandboxProcess::TSandboxProcess(const QJsonObject &scenario,
                                 const QMap<QString, QByteArray> &files)
{
    // The scenario and its files must be on disk before Start, because the sandbox is given the
    // folder when it launches.
    WriteFile(m_dir.filePath(QStringLiteral("scenario.json")), QJsonDocument(scenario).toJson());
    for (auto it = files.begin(); it != files.end(); ++it)
        WriteFile(m_dir.filePath(it.key()), it.value());
    Start(m_dir.path());
}

// With this constructor m_dir stays an empty folder, used only for the sandbox's log.
TSandboxProcess::TSandboxProcess(const QString &scenarioDir)
{
    Start(scenarioDir);
}

void TSandboxProcess::Start(const QString &scenarioDir)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error goes to a file so that no unread pipe can fill up. Its content is added to
    // the failure message when the start fails.
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("sandbox.log")));
    m_process.start(QStringLiteral(SEO_SANDBOX),
                    {QStringLiteral("--scenario"), scenarioDir, QStringLiteral("--port"),
                     QStringLiteral("0"), QStringLiteral("--schemas"),
                     QStringLiteral(SEO_UBL_SCHEMAS)});
    // Waits in steps of 100 ms for at most 10 s. It stops early when a whole line has arrived or
    // the process has exited, so a sandbox that dies fails at once instead of after the full wait.
    const QDeadlineTimer deadline(10'000);
    while (!m_process.canReadLine() && !deadline.hasExpired()
           && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(100);
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(^listening on http://127\.0\.0\.1:(\d+)$)"))
            .match(line);
    // Without a match m_port stays 0, which IsRunning reports as not running. ADD_FAILURE records
    // the failure without leaving the constructor, so the caller's ASSERT on IsRunning stops the
    // test.
    if (match.hasMatch())
        m_port = match.captured(1).toInt();
    else
        ADD_FAILURE() << "seo-sandbox did not start: \"" << line.toStdString() << "\"\n"
                      << ReadFile(m_dir.filePath(QStringLiteral("sandbox.log"))).toStdString();
}

TSandboxProcess::~TSandboxProcess()
{
    Stop();
}

QString TSandboxProcess::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QJsonArray TSandboxProcess::Calls(const QString &name) const
{
    edn::TServiceSettings settings;
    settings.BaseUrl = BaseUrl();
    const edn::THttpAnswer answer = edn::THttpTransport(settings).Get(
        QStringLiteral("/sandbox/calls"), QStringLiteral("-"));
    QJsonArray calls;
    // The sandbox's own record of served calls is read over HTTP. A body that is not a JSON array
    // parses to an empty array, so no calls are returned.
    for (const QJsonValue &call : QJsonDocument::fromJson(answer.Body).array()) {
        if (name.isEmpty() || call[QStringLiteral("call")].toString() == name)
            calls.append(call);
    }
    return calls;
}

QJsonArray TSandboxProcess::UntimedCalls(const QString &name) const
{
    QJsonArray calls;
    for (const QJsonValue &value : Calls(name)) {
        QJsonObject call = value.toObject();
        // take removes the time while checking that it was there and not empty. Times differ from
        // run to run and would make whole-object comparisons fail.
        EXPECT_FALSE(call.take(QStringLiteral("time")).toString().isEmpty());
        calls.append(call);
    }
    return calls;
}

void TSandboxProcess::Stop()
{
    // Stop may run twice, once from a test and once from the destructor. This return makes the
    // second call do nothing.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace edntest
