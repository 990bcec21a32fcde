// The import scenario as the sandbox serves it: every document valid UBL 2.1, downloaded in the
// role of the company's side and read as the kind and number its feed gives it.
#include "importscenario.h"
#include "sandboxprocess.h"
#include "testfiles.h"

#include "edispatchnote/edispatchnoteclient.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace edn;
using namespace edntest;

TEST(ImportScenarioTest, EveryDocumentIsValidUblAndReadsAsItsFeedListsIt)
{
    const TImportScenario scenario;
    // The scenario holds five samples. Any other count means the sample folder is absent, and the
    // loop below would then cover only the three built documents.
    ASSERT_EQ(scenario.Samples().size(), 5) << "the public samples are not beside the repository";
    TSandboxProcess sandbox(scenario.Scenario(), scenario.Files());
    ASSERT_TRUE(sandbox.IsRunning());
    TServiceSettings settings;
    settings.BaseUrl = sandbox.BaseUrl();
    TEDispatchNoteClient client(settings);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const TImportScenario::TDocument &document : scenario.Documents()) {
        SCOPED_TRACE(document.Id.toStdString());
        // Type "J" marks a receipt advice, which the company holds as supplier. Every other type
        // is fetched as a despatch advice in the customer role, matching the feed each document is
        // in.
        const bool receipt = document.Type() == QLatin1String("J");
        const QString schema = UblSchema(receipt ? "ReceiptAdvice" : "DespatchAdvice");
        ASSERT_FALSE(schema.isEmpty()) << "the UBL 2.1 schemas are not beside the repository";
        EXPECT_TRUE(SchemaValid(document.Xml, schema));

        int status = 0;
        QString written;
        TProblemDetails problem;
        // The call writes the XML into dir and returns its path in written. The HTTP status and
        // any problem come back separately, so a true return alone does not prove the download
        // succeeded.
        ASSERT_TRUE(client.ResourceById(receipt ? roSupplier : roCustomer,
                                        receipt ? moReceiptAdvices : moDespatchAdvices, reXML,
                                        dir.path(), TImportScenario::ApiKey(), document.Id,
                                        status, written, problem));
        ASSERT_EQ(status, 200) << problem.Detail.toStdString();
        TEnvelope envelope;
        ASSERT_TRUE(client.ParseXML(written, envelope, problem)) << problem.Detail.toStdString();
        EXPECT_EQ(envelope.Body.Request.RequestType, receipt ? rtReceiptAdvice : rtDespatchAdvice);
        // The number read must be the cbc:ID the feed gives the document, not the SEO identifier
        // it was fetched by.
        EXPECT_EQ(envelope.Body.Request.Id, document.Number);
    }
}
