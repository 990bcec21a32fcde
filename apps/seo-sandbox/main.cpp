// seo-sandbox: a local stand-in for the despatch-note service, driven by a scenario folder.
// Serves the service's paths on 127.0.0.1 only and prints "listening on http://127.0.0.1:PORT"
// as its first line, so that a caller starting it with --port 0 learns the port. Posted requests
// are validated against the UBL 2.1 schema of --schemas DIR, loaded once at start.
#include "sandboxscenario.h"
#include "sandboxservice.h"
#include "xmlschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <httplib.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

// The schemas installed beside the program (<prefix>/share/seo/schemas/ubl21 for
// <prefix>/bin/seo-sandbox), so that an installed tree is whole; else those of the sources it
// was built from.
QString DefaultSchemasDir()
{
    // The path is relative to the program's directory. The presence of a maindoc folder there
    // decides, and otherwise the path fixed at build time by SEO_SANDBOX_SCHEMAS is used.
    const QDir installed(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/../share/seo/schemas/ubl21"));
    if (installed.exists(QStringLiteral("maindoc")))
        return installed.absolutePath();
    return QStringLiteral(SEO_SANDBOX_SCHEMAS);
}

int Usage()
{
    std::fprintf(stderr, "usage: seo-sandbox --scenario DIR [--port N] [--schemas DIR]\n"
                         "  --port 0 (the default) picks a free port\n"
                         "  --schemas: the OASIS UBL 2.1 schemas (maindoc/, common/), by default\n"
                         "    %s\n",
                 qPrintable(DefaultSchemasDir()));
    // Exit code 2 marks bad arguments, apart from the 1 used for load and bind failures.
    return 2;
}

// libxml2 set up for the server's threads, reading only local files; its memory is given back
// however main returns.
struct TXmlLibrary {
    TXmlLibrary()
    {
        xmlInitParser();
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    }
    ~TXmlLibrary() { xmlCleanupParser(); }
};

QString Text(const std::string &value)
{
    return QString::fromStdString(value);
}

// With a TruncateAt that is negative or not inside the body, the whole body is sent normally.
// Otherwise the full length is announced but only the first TruncateAt bytes are written. For
// example, with a 100-byte body and TruncateAt 40, the call at offset 0 writes 40 bytes and
// returns true. The call at offset 40 returns false, so 60 announced bytes never arrive.
void Send(httplib::Response &response, const TSandboxReply &reply)
{
    response.status = reply.Status;
    if (reply.TruncateAt < 0 || reply.TruncateAt >= reply.Body.size()) {
        response.set_content(reply.Body.constData(), static_cast<size_t>(reply.Body.size()),
                             reply.ContentType.c_str());
        return;
    }
    // The prefix is captured by value, so the provider still has it after Send returns and httplib
    // calls it later.
    const QByteArray sent = reply.Body.left(reply.TruncateAt);
    response.set_content_provider(
        static_cast<size_t>(reply.Body.size()), reply.ContentType.c_str(),
        [sent](size_t offset, size_t, httplib::DataSink &sink) {
            if (offset < static_cast<size_t>(sent.size()))
                sink.write(sent.constData() + offset, static_cast<size_t>(sent.size()) - offset);
            // Returning false drops the connection before the announced length.
            return offset < static_cast<size_t>(sent.size());
        });
}

QString ApiKey(const httplib::Request &request)
{
    // A request without the header gets an empty key, which the service then judges.
    return Text(request.get_header_value("Api-key"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Declared first in main, so libxml2 is cleaned up only after the service and the server are
    // gone.
    const TXmlLibrary xmlLibrary;
    const QStringList arguments = QCoreApplication::arguments();
    QString scenarioDir;
    QString schemasDir = DefaultSchemasDir();
    int port = 0;
    // Each flag needs a following value. A flag at the end without one, or any other argument,
    // prints the usage. A repeated flag keeps its last value.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--scenario" && i + 1 < arguments.size()) {
            scenarioDir = arguments[++i];
        } else if (arguments[i] == u"--port" && i + 1 < arguments.size()) {
            bool ok = false;
            port = arguments[++i].toInt(&ok);
            // Port 0 is valid and means "pick a free port" when binding below.
            if (!ok || port < 0 || port > 65535)
                return Usage();
        } else if (arguments[i] == u"--schemas" && i + 1 < arguments.size()) {
            schemasDir = arguments[++i];
        } else {
            return Usage();
        }
    }
    if (scenarioDir.isEmpty())
        return Usage();

    // The optional lets the service be built inside try and used after it. A std::exception from
    // loading the scenario or the schemas ends the run with code 1 before anything listens.
    std::optional<TSandboxService> loaded;
    try {
        loaded.emplace(TSandboxScenario::Load(scenarioDir), TXmlSchema::Load(schemasDir));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "seo-sandbox: %s\n", error.what());
        return 1;
    }
    TSandboxService &service = *loaded;

    httplib::Server server;
    // Three groups: the party folder, the document kind and the document id, read as matches[1] to
    // matches[3] by the routes below.
    const std::string documents =
        R"(/public/documents/(suppliers|customers|carriers)/)"
        R"((despatch-advices|receipt-advices|application-responses)/([^/]+))";
    server.Get(R"(/public/documents/(carriers|customers|suppliers|requests)/changes)",
               [&](const httplib::Request &request, httplib::Response &response) {
                   // A missing page means page 0, and a non-numeric one also becomes 0. A missing
                   // date parameter reaches the service as an empty string.
                   const int page = request.has_param("page")
                       ? Text(request.get_param_value("page")).toInt()
                       : 0;
                   Send(response, service.Changes(ApiKey(request), Text(request.matches[1]),
                                                  Text(request.get_param_value("date")), page));
               });
    // The same pattern with a fourth group for the resource kind, read as matches[4].
    server.Get(documents + R"(/(xml|signature|pdf)/download)",
               [&](const httplib::Request &request, httplib::Response &response) {
                   Send(response, service.Resource(ApiKey(request), Text(request.matches[1]),
                                                   Text(request.matches[2]),
                                                   Text(request.matches[3]),
                                                   Text(request.matches[4])));
               });
    server.Get(documents, [&](const httplib::Request &request, httplib::Response &response) {
        Send(response, service.Details(ApiKey(request), Text(request.matches[1]),
                                       Text(request.matches[2]), Text(request.matches[3])));
    });
    server.Post("/public/documents/requests",
                [&](const httplib::Request &request, httplib::Response &response) {
                    const auto field = [&request](const char *name) {
                        // Both fields come from the multipart form. A missing part gives an empty
                        // value, so an absent File reaches PostRequest as empty content.
                        return request.has_file(name) ? request.get_file_value(name).content
                                                      : std::string();
                    };
                    const std::string file = field("File");
                    const QByteArray content(file.data(), static_cast<qsizetype>(file.size()));
                    Send(response, service.PostRequest(
                                       ApiKey(request), Text(field("RequestId")).trimmed(),
                                       content));
                });
    server.Post("/public/webhook-notifications/subscribe",
                [&](const httplib::Request &request, httplib::Response &response) {
                    Send(response, service.Subscribe(ApiKey(request)));
                });
    // The two /sandbox/ routes read back what the service recorded and take no API key.
    server.Get("/sandbox/requests", [&](const httplib::Request &, httplib::Response &response) {
        Send(response, service.Requests());
    });
    server.Get("/sandbox/calls", [&](const httplib::Request &, httplib::Response &response) {
        Send(response, service.Calls());
    });
    // One line per call on standard error; the API key is never written.
    server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        std::fprintf(stderr, "%s %s -> %d\n", request.method.c_str(), request.path.c_str(),
                     response.status);
    });

    // bind_to_any_port returns the chosen port or -1. The boolean of bind_to_port is mapped to the
    // asked port or -1, so both cases meet one check.
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "seo-sandbox: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Flushing matters when standard output is a pipe. Without it, the line could stay in the
    // buffer and a caller waiting for the port would hang.
    std::printf("listening on http://127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    // Blocks serving requests. The exit code is 0 only if listening ends without failure.
    return server.listen_after_bind() ? 0 : 1;
}
