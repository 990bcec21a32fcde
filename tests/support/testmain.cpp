// The main of every test program: the guarded application (widgets run on the offscreen
// platform, an error a slot raises is reported, not fatal),
// private configuration and data folders, then GoogleTest.
#include <host/application.h>

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    host::Application app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("seo-tests"));
    QApplication::setApplicationName(QStringLiteral("seo-tests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
