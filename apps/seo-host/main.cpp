// seo-host: the reference host. Logs a user in on the company's database, loads the module
// at run time and shows its list and navigator.
#include "logindialog.h"
#include "mainwindow.h"

#include <host/application.h>
#include <host/documentservice.h>
#include <host/error.h>
#include <host/hostconsole.h>
#include <host/partnerservice.h>
#include <host/securityservice.h>
#include <host/isnapin.h>
#include <host/package.h>
#include <host/widgetuserinteraction.h>

#include <QCommandLineParser>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace seohost;
using host::ConnectionSettings;
using host::DocumentService;
using host::HostConsole;
using host::PartnerService;
using host::SecurityService;

namespace {

// Settings gathered once from the command line and the environment. passwordGiven tells Connect
// not to prompt. A userId of 0 makes main show the login dialog. An empty screenshot means an
// interactive run.
struct Options {
    ConnectionSettings connection;
    bool passwordGiven = false;
    QString modulePath;
    qint64 userId = 0;
    QString screenshot;
};

// QCommandLineParser::process handles --help itself and ends the program on an unknown option, so
// the values read below are only reached for a valid command line. Defaults come from the option
// definitions: localhost, 3306, seo and root.
Options ParseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reference host of the despatch-note module"));
    parser.addHelpOption();
    const QCommandLineOption socket(QStringLiteral("socket"),
                                    QStringLiteral("Unix socket of the database server."),
                                    QStringLiteral("path"));
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("Database server name (default localhost); "
                                                   "several, tried in order: "
                                                   "name[:port],name[:port]..."),
                                    QStringLiteral("name"), QStringLiteral("localhost"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Database server port."),
                                  QStringLiteral("port"), QStringLiteral("3306"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Database name (default seo)."),
                                      QStringLiteral("name"), QStringLiteral("seo"));
    const QCommandLineOption login(QStringLiteral("db-user"),
                                   QStringLiteral("Database user (default root)."),
                                   QStringLiteral("name"), QStringLiteral("root"));
    const QCommandLineOption password(QStringLiteral("db-password"),
                                      QStringLiteral("Database password."),
                                      QStringLiteral("password"));
    const QCommandLineOption module(QStringLiteral("module"),
                                    QStringLiteral("The module to load (default libseo.so "
                                                   "beside the program)."),
                                    QStringLiteral("path"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("Log this user id in without asking."),
                                  QStringLiteral("id"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Draw the main window into a PNG file "
                                                       "and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({socket, server, port, database, login, password, module, user, screenshot});
    parser.process(app);

    Options options;
    options.connection.Socket = parser.value(socket);
    options.connection.HostName = parser.value(server);
    // toInt gives 0 for text that is not a number, so "--port abc" leaves Port at 0 rather than
    // failing here.
    options.connection.Port = parser.value(port).toInt();
    options.connection.Database = parser.value(database);
    options.connection.UserName = parser.value(login);
    // The password from the command line is visible to every user of the machine (ps); the
    // environment is not, and without either the login asks for it.
    options.passwordGiven = parser.isSet(password) || qEnvironmentVariableIsSet("SEO_DB_PASSWORD");
    // When both are present, the command line wins over the environment.
    if (parser.isSet(password)) {
        std::fprintf(stderr, "upozorenje: --db-password mogu da vide drugi korisnici ovog "
                             "računara; koristite promenljivu SEO_DB_PASSWORD ili unesite "
                             "lozinku pri prijavi\n");
        options.connection.Password = parser.value(password);
    } else {
        options.connection.Password = qEnvironmentVariable("SEO_DB_PASSWORD");
    }
    // Without --module, the module is taken from the program's own directory; for example, a
    // program in /opt/seo/bin loads /opt/seo/bin/libseo.so.
    options.modulePath = parser.isSet(module)
                             ? parser.value(module)
                             : QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("libseo.so"));
    // An absent or non-numeric --user yields 0, which main treats as "ask with the login dialog".
    options.userId = parser.value(user).toLongLong();
    options.screenshot = parser.value(screenshot);
    return options;
}

// Runs the host once the user is known; the order of the locals is the order of unloading.
int Run(host::Application &app, const Options &options, host::IUserInteraction &ui,
        SecurityService &security)
{
    // The console hands the module raw pointers to services that live on this stack frame. They
    // are declared before the package and the snapin, so they are destroyed after them.
    auto console = std::make_shared<HostConsole>();
    // Both services work over the security service's own connection, so they must not outlive it;
    // main keeps that object alive past this call.
    DocumentService documents(security.Connection(), nullptr);
    PartnerService partners(security.Connection(), nullptr);
    console->Register(host::ISecurityService::IID, &security);
    console->Register(host::IDocumentService::IID, &documents);
    console->Register(host::IPartnerService::IID, &partners);
    console->Register(host::IUserInteraction::IID, &ui);

    // The package is declared before the snapin, so the module stays loaded until the snapin is
    // gone.
    host::TPackage package(options.modulePath);
    // The factory receives the shared console and returns the snapin that the window and the rest
    // of this function use.
    std::shared_ptr<host::ISnapin> snapin = package.GetSnapinFactory()->CreateSnapin(console);
    int result = 0;
    {
        // The window sits in its own block so that it is destroyed, and lets go of its share of
        // the snapin, before snapin.reset below.
        MainWindow window(snapin);
        window.show();
        window.Activate();
        // In screenshot mode, one processEvents pass lets the shown window lay out and paint
        // before grab. The event loop is never entered and the result stays 0.
        if (!options.screenshot.isEmpty()) {
            QCoreApplication::processEvents();
            // A failed save becomes a host::Error. main prints it to standard error, and in
            // screenshot mode it shows no dialog.
            if (!window.grab().save(options.screenshot))
                throw host::Error(QStringLiteral("Slika %1 nije snimljena.").arg(options.screenshot));
        } else {
            // Runs until the application quits. Closing the window goes through
            // MainWindow::closeEvent, which stores its layout.
            result = app.exec();
        }
    }
    // Drops this function's reference to the snapin before the package, the services and the
    // console are destroyed in reverse order.
    snapin.reset();
    return result;
}

// Connects to the database; when the server refuses a user without a password, asks for one
// (masked) until it is right or the user gives up.
std::unique_ptr<SecurityService> Connect(const Options &options)
{
    // A copy, so that a typed password can replace the one from the options on the next attempt.
    ConnectionSettings settings = options.connection;
    for (;;) {
        // A fresh SecurityService for every attempt; a failed one is never reused.
        auto security = std::make_unique<SecurityService>(settings);
        try {
            security->Prepare();
            return security;
        } catch (const host::Error &) {
            // Prompts only if the server refused access, no password came from the option or the
            // environment, and no screenshot was asked for. Every other failure is rethrown to
            // main.
            const bool ask = security->AccessDenied() && !options.passwordGiven
                && options.screenshot.isEmpty();
            if (!ask)
                throw;
        }
        security.reset();
        bool ok = false;
        // Whatever the user confirms with OK, even an empty text, becomes the password of the next
        // attempt. A wrong one leads here again.
        settings.Password = QInputDialog::getText(
            nullptr, QStringLiteral("Prijava na bazu podataka"),
            QStringLiteral("Lozinka korisnika %1 za bazu %2 (%3):")
                .arg(settings.UserName, settings.Database, settings.ServerText()),
            QLineEdit::Password, QString(), &ok);
        // Cancelling the dialog ends the loop with an error instead of asking forever.
        if (!ok)
            throw host::Error(QStringLiteral("Prijava na bazu podataka je otkazana."));
    }
}

} // namespace

int main(int argc, char **argv)
{
    host::Application app(argc, argv);
    // Set before any QSettings is created, because MainWindow's default-constructed QSettings take
    // these names to find where its layout is stored.
    QCoreApplication::setOrganizationName(QStringLiteral("seo"));
    QCoreApplication::setApplicationName(QStringLiteral("seo-host"));
    const Options options = ParseOptions(app);

    // Given to the application here and to the module's console in Run; it lives in main's frame
    // for the whole run.
    host::WidgetUserInteraction ui;
    app.SetUserInteraction(&ui);
    try {
        // Owns the security service for the rest of main. Run borrows it, and all of Run's locals
        // are destroyed before it returns.
        const std::unique_ptr<SecurityService> connected = Connect(options);
        SecurityService &security = *connected;
        qint64 userId = options.userId;
        // Without --user, the login dialog picks the user. Rejecting the dialog is a normal exit
        // with 0, not an error.
        if (userId == 0) {
            LoginDialog login(security.Connection());
            if (login.exec() != QDialog::Accepted)
                return 0;
            userId = login.UserId();
        }
        // A user id that LogIn does not accept stops the program with an error naming that id.
        if (!security.LogIn(userId))
            throw host::Error(QStringLiteral("Korisnik %1 ne postoji.").arg(userId));
        return Run(app, options, ui, security);
    } catch (const host::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.Text()));
        if (options.screenshot.isEmpty())
            ui.Message(host::IUserInteraction::Kind::Error, error.Text());
        return 1;
    }
}
