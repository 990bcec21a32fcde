/*
 * Checks how ConnectionSettings turns HostName and Port into the list of servers to try and into
 * the text naming them. HostName may hold one server or a comma-separated list whose entries are
 * trimmed, and a trailing comma adds no empty server. An entry keeps its own port after a colon
 * only when that port is a number and the entry is not an IPv6 address. Otherwise the entry gets
 * Port, here 3307.
 */
#include <host/connectionsettings.h>

#include <gtest/gtest.h>

namespace {

TEST(ConnectionSettings, ServersAreReadInOrderWithTheirPorts)
{
    using Servers = QList<QPair<QString, int>>;
    struct Case {
        const char *name;
        QString hostName;
        Servers servers;
        QString text;
    };
    const Case cases[] = {
        {"one server takes the port", QStringLiteral("db.firma.rs"),
         {{QStringLiteral("db.firma.rs"), 3307}}, QStringLiteral("„seo“ na db.firma.rs:3307")},
        {"a cluster's nodes, blanks around, one without a port",
         QStringLiteral(" 10.0.0.1:3311, 10.0.0.2 ,10.0.0.3:3313,"),
         {{QStringLiteral("10.0.0.1"), 3311}, {QStringLiteral("10.0.0.2"), 3307},
          {QStringLiteral("10.0.0.3"), 3313}},
         QStringLiteral("„seo“ na 10.0.0.1:3311, 10.0.0.2:3307, 10.0.0.3:3313")},
        {"an IPv6 address is not cut at its colons", QStringLiteral("::1"),
         {{QStringLiteral("::1"), 3307}}, QStringLiteral("„seo“ na ::1:3307")},
        {"a text after the colon is not a port", QStringLiteral("db:prvi"),
         {{QStringLiteral("db:prvi"), 3307}}, QStringLiteral("„seo“ na db:prvi:3307")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host::ConnectionSettings settings;
        settings.HostName = c.hostName;
        // Port is the fallback only. The first case shows that an explicit ":3307" and the
        // fallback give the same pair.
        settings.Port = 3307;
        EXPECT_EQ(settings.Servers(), c.servers);
        EXPECT_EQ(settings.ServerText(), c.text);
    }
}

} // namespace
