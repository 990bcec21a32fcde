#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace edntest {

// A real seo-sandbox process on a free loopback port, playing a scenario written into a
// temporary folder and validating against the repository's UBL 2.1 schemas. Stopped when
// destroyed.
class TSandboxProcess {
public:
    // files: paths relative to the scenario folder and their contents.
    explicit TSandboxProcess(const QJsonObject &scenario,
                             const QMap<QString, QByteArray> &files = {});
    // Plays a scenario folder as it is.
    explicit TSandboxProcess(const QString &scenarioDir);
    ~TSandboxProcess();

    bool IsRunning() const { return m_port != 0; }
    QString BaseUrl() const;
    // The calls the sandbox has served so far, in order, as its /sandbox/calls lists them;
    // only those of one kind ("Changes", "ResourceById", ...) when name is given.
    QJsonArray Calls(const QString &name = {}) const;
    // The same, each without its time (a failure when one has none), to be compared whole with
    // the calls a test expects.
    QJsonArray UntimedCalls(const QString &name = {}) const;
    void Stop();

private:
    void Start(const QString &scenarioDir);

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace edntest
