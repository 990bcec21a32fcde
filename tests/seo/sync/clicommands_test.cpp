/*
 * Tests the seo-cli program by running it as a separate process against a sandbox service started
 * from a JSON scenario and against a test database of the fixture's own. Each run passes the
 * socket and database options and points XDG_CONFIG_HOME at a temporary directory, so any settings
 * file seo-cli reads is one the test wrote. The tests check the printed log, the listed rows, the
 * exit codes and what goes to standard error, including two fetches running at once and databases
 * that cannot serve.
 */
#include "edispatchnote/sandboxprocess.h"
#include "support/testdatabase.h"

#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one change in the form the sandbox scenario takes: the role, the day, the given id and a
// Date at 09:15Z of that day. The status is always Received, and the advice Id is "d-" plus the
// id, so Received(…, "e1", …) yields advice Id "d-e1".
QJsonObject Received(const QString &day, const QString &id, const QString &number)
{
    return {{QStringLiteral("role"), QStringLiteral("Customer")},
            {QStringLiteral("day"), day},
            {QStringLiteral("Id"), id},
            {QStringLiteral("Type"), QStringLiteral("DeliveryCustomer.DespatchAdviceReceived")},
            {QStringLiteral("Date"), day + QStringLiteral("T09:15:00Z")},
            {QStringLiteral("Data"),
             QJsonObject{{QStringLiteral("DespatchAdvice"),
                          QJsonObject{{QStringLiteral("Id"), QStringLiteral("d-") + id},
                                      {QStringLiteral("Number"), number},
                                      {QStringLiteral("Status"), QStringLiteral("Received"),
                                       },
                                      {QStringLiteral("DeliveryAddressObjectCode"),
                                       QStringLiteral("MP-NS-02")}}}}}};
}

// seo-cli run as a user runs it, on a database and a sandbox of the test's own.
class CliCommandsTest : public ::testing::Test {
protected:
    // The shared scenario accepts only the key "cli-key". It holds one received document on the
    // first day and a status-500 fault on the Carrier Changes call for page 0 of the second day.
    void SetUp() override
    {
        const QJsonObject scenario{
            {QStringLiteral("apiKey"), QStringLiteral("cli-key")},
            {QStringLiteral("changes"),
             QJsonArray{Received(QStringLiteral("2026-12-01"), QStringLiteral("e1"),
                                 QStringLiteral("OTP-7/26"))}},
            {QStringLiteral("faults"),
             QJsonArray{QJsonObject{{QStringLiteral("call"), QStringLiteral("Changes")},
                                    {QStringLiteral("role"), QStringLiteral("Carrier")},
                                    {QStringLiteral("day"), QStringLiteral("2026-12-02")},
                                    {QStringLiteral("page"), 0},
                                    {QStringLiteral("status"), 500},
                                    {QStringLiteral("Detail"), QStringLiteral("Kvar")}}}}};
        m_sandbox = std::make_unique<edntest::TSandboxProcess>(scenario);
        // Fails the test before any seo-cli run if the sandbox did not start.
        ASSERT_TRUE(m_sandbox->IsRunning());
    }

    // Runs seo-cli with the database and service options; returns the exit status.
    int Run(QStringList arguments, QString &out, const QMap<QString, QString> &environment = {},
            QString *error = nullptr)
    {
        // Appended after the caller's arguments, so every run uses this test's database rather
        // than any default one.
        arguments << QStringLiteral("--socket") << TestDatabase::Socket()
                  << QStringLiteral("--database") << m_db.Name();
        QProcess cli;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // The settings-file test writes seo/seo-cli/seo-cli.ini under this directory and sees its
        // password being used, so seo-cli looks for its settings here.
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        // Entries from the caller are inserted after XDG_CONFIG_HOME, so they win over the system
        // environment.
        for (auto it = environment.begin(); it != environment.end(); ++it)
            variables.insert(it.key(), it.value());
        cli.setProcessEnvironment(variables);
        cli.start(QStringLiteral(SEO_CLI), arguments);
        // EXPECT rather than ASSERT: after a timeout the output and exit code are still read and
        // compared, which shows what the process had printed.
        EXPECT_TRUE(cli.waitForFinished(60000));
        out = QString::fromUtf8(cli.readAllStandardOutput());
        if (error != nullptr)
            *error = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    // The key matches the scenario's apiKey; passing it on the command line makes seo-cli print a
    // warning, which the tests here do not check.
    QStringList ServiceOptions() const
    {
        return {QStringLiteral("--service-url"), m_sandbox->BaseUrl(), QStringLiteral("--api-key"),
                QStringLiteral("cli-key")};
    }

    TestDatabase m_db;
    QTemporaryDir m_config;
    // Declared last, so it is destroyed first, before the database and the config directory.
    std::unique_ptr<edntest::TSandboxProcess> m_sandbox;
};

TEST_F(CliCommandsTest, FetchPrintsTheLogAndListShowsTheDocument)
{
    QString out;
    EXPECT_EQ(Run(QStringList{QStringLiteral("fetch-changes"), QStringLiteral("--from"),
                              QStringLiteral("2026-12-01")}
                      + ServiceOptions(),
                  out),
              0);
    // Only the first day is fetched, so the fault planned for the second day is never reached and
    // the exit status is 0.
    EXPECT_TRUE(out.contains(
        QStringLiteral("01.12.2026\tPromene na ulaznim dokumentima učitane.\n")))
        << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral(
        "01.12.2026\tNovih dokumenata: 1, izmenjenih dokumenata: 0, novih događaja: 1.\n")))
        << out.toStdString();
    // The whole log is five lines; the last one is the tally, with one new document and one new
    // event.
    EXPECT_EQ(out.count(QLatin1Char('\n')), 5);

    // No service options are passed: list reads only the database that the fetch filled.
    EXPECT_EQ(Run({QStringLiteral("list")}, out), 0);
    // The event was dated 09:15Z, but the row shows 10:15:00, and the Received status is shown in
    // its translated form.
    EXPECT_EQ(out, QStringLiteral("Ulazni\tW\tOTP-7/26\t\t\tMP-NS-02\tPrimljeno\t"
                                  "01.12.2026 10:15:00\n"));
}

TEST_F(CliCommandsTest, DayWithCommunicationErrorEndsWithStatusOne)
{
    QString out;
    // The second day hits the planned 500 fault. The run still finishes, but its exit status is 1.
    EXPECT_EQ(Run(QStringList{QStringLiteral("fetch-changes"), QStringLiteral("--from"),
                              QStringLiteral("2026-12-01"), QStringLiteral("--to"),
                              QStringLiteral("2026-12-02")}
                      + ServiceOptions(),
                  out),
              1);
    EXPECT_TRUE(out.contains(QStringLiteral("02.12.2026\tDošlo je do greške tokom komunikacije.")))
        << out.toStdString();
}

TEST_F(CliCommandsTest, SecretsComeFromWhereOthersCannotReadThem)
{
    struct Case {
        const char *name;
        bool keyOnCommandLine;
        const char *settingsPassword; // written to seo-cli's settings file; nullptr: none
        QFile::Permissions permissions;
        int exitCode;
        const char *warning; // nullptr: no warning at all
    };
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // The last two cases use the same wrong password. Exit 3 shows that seo-cli used the password
    // from the owner-only file. Exit 0 with a chmod warning shows that it ignored the file others
    // can read.
    const Case cases[] = {
        {"key from the environment", false, nullptr, ownerOnly, 0, nullptr},
        {"key on the command line", true, nullptr, ownerOnly, 0, "--api-key mogu da vide"},
        {"password in a settings file others can read", false, "wrong", ownerOnly | QFile::ReadOther,
         0, "chmod 600"},
        // Taken, and so refused by the server: proof that it was used.
        {"password in a settings file only its owner reads", false, "wrong", ownerOnly, 3, nullptr},
    };
    const QString settingsFile = m_config.filePath(QStringLiteral("seo/seo-cli/seo-cli.ini"));
    QDir().mkpath(QFileInfo(settingsFile).path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case, so a file left by an earlier case does not carry over into a
        // case that expects none.
        QFile::remove(settingsFile);
        if (c.settingsPassword) {
            QFile file(settingsFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[Database]\nPassword=") + c.settingsPassword + "\n");
            file.close();
            // Permissions are set after writing, so the file exists with exactly the case's bits
            // when seo-cli starts.
            file.setPermissions(c.permissions);
        }
        QStringList arguments{QStringLiteral("fetch-changes"), QStringLiteral("--from"),
                              QStringLiteral("2026-12-01"), QStringLiteral("--service-url"),
                              m_sandbox->BaseUrl()};
        QMap<QString, QString> environment;
        // The key comes either from the command line or from SEO_API_KEY, never both, so each case
        // shows where the warning comes from.
        if (c.keyOnCommandLine)
            arguments << QStringLiteral("--api-key") << QStringLiteral("cli-key");
        else
            environment.insert(QStringLiteral("SEO_API_KEY"), QStringLiteral("cli-key"));
        QString out;
        QString error;
        EXPECT_EQ(Run(arguments, out, environment, &error), c.exitCode) << error.toStdString();
        // With no expected warning, standard error must hold no warning word at all, not just miss
        // the specific text.
        if (c.warning)
            EXPECT_TRUE(error.contains(QLatin1String(c.warning))) << error.toStdString();
        else
            EXPECT_FALSE(error.contains(QStringLiteral("upozorenje"))) << error.toStdString();
        // Checked in every case, including the one where the password was refused.
        EXPECT_FALSE(error.contains(QStringLiteral("wrong")) || out.contains(QStringLiteral("wrong")))
            << "the password is never shown";
    }
    QFile::remove(settingsFile);
}

TEST_F(CliCommandsTest, TwoFetchesAtOnceGiveOneRowPerDocument)
{
    // A scheduled fetch and a user's fetch of the same days at the same time.
    QJsonArray changes;
    // 300 documents, each with two events: received on the first day and delivered on the second.
    // The minute is n % 60, zero-padded, so n = 7 gives 09:07 and n = 75 gives 09:15.
    for (int n = 0; n < 300; ++n) {
        QJsonObject received = Received(QStringLiteral("2026-12-01"),
                                        QStringLiteral("r%1").arg(n), QStringLiteral("OTP-%1").arg(n));
        received.insert(QStringLiteral("Date"),
                        QStringLiteral("2026-12-01T09:%1:00Z").arg(n % 60, 2, 10, QLatin1Char('0')));
        changes.append(received);
        QJsonObject delivered = Received(QStringLiteral("2026-12-02"),
                                         QStringLiteral("d%1").arg(n), QString());
        QJsonObject data = delivered[QStringLiteral("Data")].toObject();
        QJsonObject advice = data[QStringLiteral("DespatchAdvice")].toObject();
        // The delivered event names advice d-r<n>, the same as the received one, so it updates
        // that document instead of adding one. Its Number is empty.
        advice.insert(QStringLiteral("Id"), QStringLiteral("d-r%1").arg(n));
        advice.insert(QStringLiteral("Status"), QStringLiteral("Delivered"));
        data.insert(QStringLiteral("DespatchAdvice"), advice);
        delivered.insert(QStringLiteral("Data"), data);
        changes.append(delivered);
    }
    // Replaces the fixture's sandbox, which is destroyed by the assignment. This scenario has no
    // faults, so both days should succeed.
    m_sandbox = std::make_unique<edntest::TSandboxProcess>(
        QJsonObject{{QStringLiteral("apiKey"), QStringLiteral("cli-key")},
                    {QStringLiteral("changes"), changes}});
    ASSERT_TRUE(m_sandbox->IsRunning());
    // Built by hand instead of through Run, because Run waits for each process and both must run
    // at the same time.
    const QStringList arguments = QStringList{QStringLiteral("fetch-changes"),
                                              QStringLiteral("--from"), QStringLiteral("2026-12-01"),
                                              QStringLiteral("--to"), QStringLiteral("2026-12-02"),
                                              QStringLiteral("--socket"), TestDatabase::Socket(),
                                              QStringLiteral("--database"), m_db.Name()}
                                  + ServiceOptions();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    QProcess first;
    QProcess second;
    for (QProcess *cli : {&first, &second}) {
        cli->setProcessEnvironment(environment);
        cli->start(QStringLiteral(SEO_CLI), arguments);
    }
    // Whichever stores a document or an event first counts it as added; the other finds it.
    int added = 0;
    int events = 0;
    for (QProcess *cli : {&first, &second}) {
        ASSERT_TRUE(cli->waitForFinished(120000));
        const QString out = QString::fromUtf8(cli->readAllStandardOutput());
        EXPECT_EQ(cli->exitCode(), 0) << out.toStdString();
        // Anchored at the final line. It captures the new-document and new-event counts from each
        // process's tally.
        const QRegularExpressionMatch tally =
            QRegularExpression(QStringLiteral("Novih dokumenata: (\\d+), izmenjenih dokumenata: "
                                              "\\d+, novih događaja: (\\d+)\\.\\n$"))
                .match(out);
        ASSERT_TRUE(tally.hasMatch()) << out.toStdString();
        added += tally.captured(1).toInt();
        events += tally.captured(2).toInt();
    }
    // Across both processes, each document and each event is counted exactly once: 300 documents
    // and 600 events.
    EXPECT_EQ(added, 300);
    EXPECT_EQ(events, 600);
    QSqlQuery query(m_db.Connection());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT COUNT(*), COUNT(DISTINCT seoid, seodirection), SUM(status = 'Delivered'), "
        "SUM(`number` LIKE 'OTP-%') FROM seodocument")));
    ASSERT_TRUE(query.next());
    // All four equal 300: no duplicate rows, every document reached Delivered, and no document
    // lost its OTP number to the delivered event's empty one.
    EXPECT_EQ(query.value(0).toInt(), 300);
    EXPECT_EQ(query.value(1).toInt(), 300);
    EXPECT_EQ(query.value(2).toInt(), 300);
    EXPECT_EQ(query.value(3).toInt(), 300);
}

TEST_F(CliCommandsTest, DatabaseThatCannotServeIsNamedWithoutACrash)
{
    // A real database on the test server with none of the module's tables.
    const QString empty = m_db.Name() + QStringLiteral("_empty");
    QSqlQuery(m_db.Connection()).exec(QStringLiteral("CREATE DATABASE `%1`").arg(empty));
    struct Case {
        const char *name;
        QStringList arguments;
        QByteArray named;
    };
    // Run is not used, because it would append the fixture's socket and database after these
    // options.
    const Case cases[] = {
        {"unreachable server",
         {QStringLiteral("--socket"), QStringLiteral("/nonexistent.sock")},
         "/nonexistent.sock"},
        {"database without the module's tables",
         {QStringLiteral("--socket"), TestDatabase::Socket(), QStringLiteral("--database"), empty},
         "doesn't exist"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess cli;
        cli.start(QStringLiteral(SEO_CLI), QStringList{QStringLiteral("list")} + c.arguments);
        ASSERT_TRUE(cli.waitForFinished(30000));
        // A normal exit tells a controlled failure apart from a crash, which a non-zero exit code
        // alone would not.
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "no crash at exit";
        EXPECT_EQ(cli.exitCode(), 3);
        const QByteArray error = cli.readAllStandardError();
        // The error message must name what failed: the socket path, or the missing table.
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
    }
    // Dropped by name with backtick quoting, matching how it was created.
    QSqlQuery(m_db.Connection()).exec(QStringLiteral("DROP DATABASE `%1`").arg(empty));
}

} // namespace
