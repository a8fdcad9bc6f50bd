// The availability monitor: first result and changes reported later, an
// explicit check always answered.

#include "loopback_server.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/net/availability_monitor.h"
#include "runtime/net/http.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::loopback_server;

TEST(Availability, ReportsTheFirstResultAndEachChangeLater) {
    auto server = std::make_unique<loopback_server>();
    server->answers["/"] = loopback_server::response(200, "");
    const QString url = server->url("/");
    application app;
    network& net = *app.platform().net;
    object listener;
    QList<bool> reports;

    auto monitor = make<availability_monitor>(net, app.time(), url, availability_options{.interval = 1000});
    monitor->on(availability_event::CHANGED, &listener,
                [&](event& e) { reports.append(static_cast<availability_event&>(e).available()); });
    monitor->start();
    EXPECT_TRUE(reports.isEmpty()) << "not inside start()";
    EXPECT_FALSE(monitor->available().has_value());
    net.wait(5000);
    EXPECT_EQ(reports, QList<bool>({true}));

    app.time().advance(1000);
    net.wait(5000);
    EXPECT_EQ(reports, QList<bool>({true})) << "no report while nothing changed";

    server.reset();  // the address goes away
    app.time().advance(1000);
    net.wait(5000);
    EXPECT_EQ(reports, QList<bool>({true, false}));
    EXPECT_EQ(monitor->available(), false);

    monitor->check_now();
    net.wait(5000);
    EXPECT_EQ(reports, QList<bool>({true, false, false})) << "an explicit check always answers";

    monitor->destroy();
    app.time().advance(5000);
    EXPECT_EQ(net.pending(), 0) << "no probe outlives the monitor";
    listener.destroy();
}

}  // namespace
}  // namespace korvel
