/*
 * Implements the parse-xml command, which reads a despatch XML file through the e-dispatch-note
 * client and writes its Request to standard output as indented JSON. No database or session is
 * involved. When --embedded-dir is given, the folder goes into the envelope as an attachment with
 * a file URL before ParseXML runs.
 */
#include "parsexmlcommand.h"

#include "clioutput.h"

#include "edispatchnote/edispatchnoteclient.h"
#include "edispatchnote/recordjson.h"

#include <QDir>
#include <QJsonDocument>
#include <QUrl>

#include <cstdio>

namespace {

int Run(const QStringList &arguments)
{
    QString file;
    QString embeddedDir;
    // Anything else gives exit code 2: a second file, an unknown option, or --embedded-dir as the
    // last argument ("a.xml --embedded-dir" fails because i + 1 equals the size).
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--embedded-dir" && i + 1 < arguments.size())
            embeddedDir = arguments[++i];
        else if (file.isEmpty() && !arguments[i].startsWith(QLatin1String("--")))
            file = arguments[i];
        else
            return 2;
    }
    if (file.isEmpty())
        return 2;

    edn::TEnvelope envelope;
    if (!embeddedDir.isEmpty()) {
        // Made absolute so that the file URL names the same folder whatever the working directory
        // is.
        const QString folder = QDir(embeddedDir).absolutePath();
        envelope.Body.Request.AdditionalDocumentReferences.append(
            {edn::TAttachment{QUrl::fromLocalFile(folder).toString(), {}}});
    }
    edn::TProblemDetails problem;
    // On failure the problem's Detail is printed as the error, and the exit code is 1.
    if (!edn::TEDispatchNoteClient().ParseXML(file, envelope, problem)) {
        PrintError(problem.Detail);
        return 1;
    }
    const QByteArray json =
        QJsonDocument(edn::RequestToJson(envelope.Body.Request)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}

} // namespace

TCliCommand ParseXmlCommand()
{
    return {QStringLiteral("parse-xml"), QStringLiteral("FILE [--embedded-dir DIR]"),
            QStringLiteral("prints the document's Request as JSON; embedded files go to DIR"),
            &Run};
}
