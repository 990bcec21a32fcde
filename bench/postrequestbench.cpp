// postrequestbench: the peak memory and the time of posting a start of transportation with a
// large scan attached (200 MB by default), as `seo-cli request start ID --file SCAN` posts it:
// PostRequest of the library, the generated XML kept as the module keeps it, to a real
// seo-sandbox on loopback. It generates the scan (random bytes) into a temporary folder, starts
// the sandbox, posts three requests one after the other, and prints for each the process's
// peak resident memory (VmHWM) above what was in use before it, the time, and the size of the
// document sent; then the medians. The sandbox and the folder go however the benchmark ends.
#include "benchrun.h"
#include "peakmemory.h"

#include "edispatchnote/datetimes.h"
#include "edispatchnote/edispatchnoteclient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 3;
const QString kApiKey = QStringLiteral("bench-key");
const QString kCompany = QStringLiteral("101234567");

double Megabytes(qint64 bytes)
{
    return static_cast<double>(bytes) / 1e6;
}

// Random bytes a mebibyte at a time, so that the generator itself stays small.
void GenerateScan(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        BenchFail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QRandomGenerator random(2026);
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < bytes;) {
        random.fillRange(reinterpret_cast<quint32 *>(piece.data()), piece.size() / 4);
        const qint64 size = std::min<qint64>(piece.size(), bytes - written);
        if (file.write(piece.constData(), size) != size)
            BenchFail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        written += size;
    }
}

// seo-sandbox playing a scenario of one company, on a free loopback port; stopped when the
// object goes, or by the system when the benchmark ends without unwinding.
class Sandbox {
public:
    explicit Sandbox(const QString &folder)
    {
        const QString scenario = QDir(folder).filePath(QStringLiteral("scenario"));
        QDir().mkpath(scenario);
        QFile file(QDir(scenario).filePath(QStringLiteral("scenario.json")));
        if (!file.open(QIODevice::WriteOnly))
            BenchFail(QStringLiteral("cannot write the scenario: ") + file.errorString());
        file.write(QJsonDocument(QJsonObject{
                                     {QStringLiteral("apiKey"), kApiKey},
                                     {QStringLiteral("company"),
                                      QJsonObject{{QStringLiteral("CompanyId"), kCompany}}}})
                       .toJson());
        file.close();
        m_process.setStandardErrorFile(QDir(folder).filePath(QStringLiteral("sandbox.log")));
        EndWithBench(m_process);
        m_process.start(QStringLiteral(SEO_SANDBOX),
                        {QStringLiteral("--scenario"), scenario, QStringLiteral("--port"),
                         QStringLiteral("0")});
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) {
        }
        const QRegularExpressionMatch listening =
            QRegularExpression(QStringLiteral(R"(^listening on (http://127\.0\.0\.1:\d+)$)"))
                .match(QString::fromUtf8(m_process.readLine()).trimmed());
        if (!listening.hasMatch())
            BenchFail(QStringLiteral("seo-sandbox did not start; see %1/sandbox.log").arg(folder));
        m_url = listening.captured(1);
    }
    ~Sandbox()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10'000))
            m_process.kill();
        m_process.waitForFinished();
    }
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    QString Url() const { return m_url; }

private:
    QProcess m_process;
    QString m_url;
};

// A start of transportation of the company's own despatch advice with the scan, as the
// module's status request builds it.
edn::TRequest StartOfTransportation(const QString &scan, int round)
{
    edn::TRequest request;
    request.RequestType = edn::rtApplicationResponse;
    request.Id = QStringLiteral("REQTS-OTP-BENCH-%1").arg(round);
    request.IssueDate = edn::FromLocal(QDateTime::currentDateTime());
    request.SupplierParty.CompanyId = kCompany;
    request.CustomerParty.CompanyId = QStringLiteral("107775252");
    request.DocumentResponse.ResponseCode = 7;
    request.DocumentResponse.DocumentReference.Id = QStringLiteral("OTP-BENCH");
    request.DocumentResponse.DocumentReference.IssueDate = edn::FromDate(QDate::currentDate());
    request.DocumentResponse.DocumentReference.Party = request.SupplierParty;
    request.AdditionalDocumentReferences.append(
        {edn::TAttachment{QUrl::fromLocalFile(scan).toString(), {}}});
    return request;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Run(qint64 scanBytes)
{
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/postrequestbench.XXXXXX"));
    if (!folder.isValid())
        BenchFail(QStringLiteral("no temporary folder"));
    const QString scan = folder.filePath(QStringLiteral("skenirana otpremnica.pdf"));
    GenerateScan(scan, scanBytes);
    const QString generated = folder.filePath(QStringLiteral("Generated_XML_files"));
    const Sandbox sandbox(folder.path());
    edn::TServiceSettings settings;
    settings.BaseUrl = sandbox.Url();
    edn::TEDispatchNoteClient client(settings);

    std::printf("attachment: %.1f MB; posted %d times to seo-sandbox at %s, the XML kept\n",
                Megabytes(scanBytes), kRounds, qPrintable(sandbox.Url()));
    std::vector<double> peaks;
    std::vector<double> seconds;
    for (int round = 1; round <= kRounds; ++round) {
        const edn::TRequest request = StartOfTransportation(scan, round);
        const QString requestId = QStringLiteral("1-WO-BENCH-%1-REQTS").arg(round);
        ResetPeakMemory();
        const qint64 before = PeakMemory();
        QElapsedTimer timer;
        timer.start();
        int status = 0;
        QString answer;
        edn::TProblemDetails problem;
        const bool posted = client.PostRequest(kApiKey, requestId, request,
                                               edn::TOutput{true, generated, 1}, status, answer,
                                               problem);
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        peaks.push_back(Megabytes(PeakMemory() - before));
        if (!posted || status != 200)
            BenchFail(QStringLiteral("the request was not taken (HTTP %1): %2")
                          .arg(status)
                          .arg(problem.Detail));
        const QString kept = QDir(generated).filePath(requestId + QStringLiteral(".xml"));
        std::printf("  round %d: peak memory (VmHWM) %8.1f MB above the %.1f MB in use before, "
                    "%6.2f s, document %.1f MB\n",
                    round, peaks.back(), Megabytes(before), seconds.back(),
                    Megabytes(QFileInfo(kept).size()));
        QFile::remove(kept);
    }
    std::printf("median of %d: peak memory %8.1f MB above the memory in use before, %6.2f s\n",
                kRounds, Median(peaks), Median(seconds));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = true;
    const qint64 megabytes = arguments.size() > 1 ? arguments[1].toLongLong(&isNumber) : 200;
    if (!isNumber || megabytes <= 0) {
        std::fprintf(stderr, "usage: postrequestbench [MEGABYTES]  (the scan, 200 by default)\n");
        return 2;
    }
    return RunBench([megabytes] { return Run(megabytes * 1'000'000); });
}
