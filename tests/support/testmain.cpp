// The main of every test program: a fixed time zone, the guarded application (widgets run on
// the offscreen platform, an error a slot raises is reported, not fatal),
// private configuration and data folders, then GoogleTest.
#include <host/application.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    // Local times in tests are Central European time wherever a test program is started (CTest,
    // an IDE, a shell), given as a POSIX rule so that no time zone database is needed. Set
    // before Qt or the C library reads the zone; programs the tests start inherit it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Widget tests are written for the offscreen platform; a display is not needed even to list
    // the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test program, and with CTest every test case, has a home of its own, so that cases
    // running at once never share a settings file or a download folder.
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    host::Application app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("seo-tests"));
    QApplication::setApplicationName(QStringLiteral("seo-tests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
