// The desktop's online devices: the game-server client's configuration and
// line handling, the web view signing in at the local identity provider, the
// share sheet and the social network's stand-in.

#include "local_server.h"
#include "runtime/core/platform.h"
#include "runtime/device/share_sheet.h"
#include "runtime/device/social_network.h"
#include "runtime/device/web_view.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/stage.h"
#include "runtime/net/game_server_client.h"
#include "runtime/net/html_page.h"
#include "runtime/text/text_field.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace korvel {
namespace {

using testing::local_server;
using testing::pump_until;

TEST(GameServerConfig, ReadsEveryElementKeepsDefaultsAndRefusesBadValues) {
    auto full = parse_game_server_config(
        "<c><ip>10.0.0.2</ip><port>9000</port><zone>Korvel</zone><debug>true</debug><httpPort>8081</httpPort>"
        "<useBlueBox>false</useBlueBox><blueBoxPollingRate>750</blueBoxPollingRate><other>x</other></c>");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->ip, "10.0.0.2");
    EXPECT_EQ(full->port, 9000);
    EXPECT_TRUE(full->debug);
    EXPECT_EQ(full->http_port, 8081);
    EXPECT_EQ(full->blue_box_polling_rate, 750);
    auto sparse = parse_game_server_config("<c><ip>h</ip></c>");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->port, 9933);
    EXPECT_EQ(sparse->zone, "Korvel");

    for (const char* bad : {"", "<c><port>99999</port></c>", "<c><port>x</port></c>", "<c><debug>yes</debug></c>",
                            "<c><ip></ip></c>", "<c><ip>h</ip>"}) {
        QString why;
        EXPECT_FALSE(parse_game_server_config(bad, &why)) << bad;
        EXPECT_FALSE(why.isEmpty()) << bad;
    }
}

TEST(GameServerConfig, TheBuildWritesTheFileIntoTheApplicationFolder) {
    const QString dir = qEnvironmentVariable("KORVEL_APP_DIR", QDir::currentPath());
    auto c = read_game_server_config(QDir(dir).filePath("mpx-config.xml"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->zone, "Korvel");
    EXPECT_FALSE(c->use_blue_box);
    EXPECT_EQ(c->http_port, 8080);
}

TEST(HtmlPage, KeepsTitleTextLinksAndFormsAndDropsScripts) {
    const auto page = parse_html(
        "<html><head><title>Sign &amp; go</title><script>alert('x')</script></head><body>"
        "<h1>Hello</h1><p>Read <a href='/terms'>the terms</a>.</p>"
        "<form method=post action=\"/o/ok\"><input type=hidden name=state value=\"s&quot;1\">"
        "<label>Mail <input type=\"email\" name=\"email\"></label>"
        "<button type=submit name=decision value=allow>Allow</button></form><style>p{}</style></body></html>");
    EXPECT_EQ(page.title, "Sign & go");
    ASSERT_EQ(page.forms.size(), 1u);
    EXPECT_EQ(page.forms[0].method, "POST");
    EXPECT_EQ(page.forms[0].action, "/o/ok");
    QStringList seen;
    for (const auto& b : page.blocks)
        for (const auto& i : b.items)
            seen << QString::number(int(i.type)) + ":" + i.text + i.name + "=" + i.value + i.href;
    EXPECT_EQ(seen, QStringList({"0:Hello=", "0:Read=", "1:the terms=/terms", "0:.=", "2:state=s\"1",
                                 "0:Mail=", "2:email=", "3:Allowdecision=allow"}));
    EXPECT_FALSE(seen.join(" ").contains("alert"));
}

struct OnlineDevices : ::testing::Test {
    local_server server;
    application app;
    object owner;
    void TearDown() override { owner.destroy(); }
};

node* find_on_stage(stage& s, const QString& name) { return s.find(name); }

void press(stage& s, node* n) {
    ASSERT_TRUE(n);
    const rect r = n->bounds_in(&s);
    s.click_at({r.x + r.width / 2, r.y + r.height / 2});
}

TEST_F(OnlineDevices, WebViewSignsInAtTheIdentityProviderThroughItsForm) {
    own<web_view> view = app.platform().web->make();
    QStringList notices;
    view->on(web_view_events::COMPLETE, &owner, [&](event&) { notices << "complete:" + view->title(); });
    view->on(web_view_events::LOCATION_CHANGE, &owner, [&](event&) { notices << "location"; });
    view->set_stage(&app.stage());
    view->set_viewport({0, 40, 480, 680});
    QUrlQuery q;
    q.addQueryItem("client_id", "korvel-test");
    q.addQueryItem("response_type", "code");
    q.addQueryItem("redirect_uri", "urn:ietf:wg:oauth:2.0:oob");
    q.addQueryItem("state", "s42");
    q.addQueryItem("scope", "profile");
    view->load_url(server.web() + "/o/oauth2/auth?" + q.toString(QUrl::FullyEncoded));
    EXPECT_TRUE(notices.isEmpty()) << "a page arrives later";
    ASSERT_TRUE(pump_until([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices, QStringList({"location", "complete:" + view->title()}));
    EXPECT_TRUE(view->location().startsWith(server.web() + "/o/oauth2/auth"));
    EXPECT_EQ(view->view()->y(), 40);

    stage& s = app.stage();
    for (auto [name, value] : {std::pair{"email", "ana@example.org"},
                               {"password", "limes"},
                               {"given_name", "Ana"},
                               {"family_name", "Ruiz"}}) {
        auto* field = dynamic_cast<text_field*>(find_on_stage(s, name));
        ASSERT_TRUE(field) << name;
        press(s, field);
        ASSERT_TRUE(field->focused()) << name;
        field->type(value);
    }
    EXPECT_TRUE(dynamic_cast<text_field*>(find_on_stage(s, "password"))->password());
    view->set_viewport({0, 60, 400, 600});  // a new layout keeps what was typed
    EXPECT_EQ(dynamic_cast<text_field*>(find_on_stage(s, "email"))->text(), "ana@example.org");
    notices.clear();
    press(s, find_on_stage(s, "Allow"));
    ASSERT_TRUE(pump_until([&] { return notices.size() >= 2; }));
    EXPECT_TRUE(view->title().startsWith("Success code=")) << view->title().left(8).toStdString();
    EXPECT_TRUE(view->title().endsWith("&state=s42"));

    view->set_stage(nullptr);
    EXPECT_FALSE(view->view());
    EXPECT_FALSE(find_on_stage(s, "web_view"));
}

TEST_F(OnlineDevices, WebViewReportsALoadThatFailsAndRefusesOtherSchemes) {
    own<web_view> view = app.platform().web->make();
    QStringList errors;
    view->on(web_view_events::ERROR, &owner, [&](event& e) { errors << static_cast<web_view_event&>(e).error; });
    view->load_url("file:///etc/passwd");
    ASSERT_TRUE(pump_until([&] { return errors.size() == 1; }));
    view->load_url("http://127.0.0.1:1/");
    ASSERT_TRUE(pump_until([&] { return errors.size() == 2; }));
    EXPECT_TRUE(view->title().isEmpty());
}

TEST_F(OnlineDevices, ShareSheetShowsSubjectTextAndPictureAndCopiesThem) {
    auto* sheet = dynamic_cast<stage_share_sheet*>(app.platform().sharing.get());
    ASSERT_TRUE(sheet);
    QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    sheet->share({.subject = "Mojito", .text = "<b>I made it</b>", .picture = make_bitmap(img, 1)});
    stage& s = app.stage();
    ASSERT_TRUE(sheet->shown());
    EXPECT_EQ(dynamic_cast<text_field*>(s.find("share_subject"))->text(), "Mojito");
    EXPECT_EQ(dynamic_cast<text_field*>(s.find("share_text"))->text(), "<b>I made it</b>");
    node* pic = s.find("share_picture");
    ASSERT_TRUE(pic);
    EXPECT_GT(pic->width(), 100);
    EXPECT_LE(pic->width(), 220);
    press(s, s.find("Copy"));
    EXPECT_EQ(sheet->copied_text(), "Mojito\n<b>I made it</b>");
    EXPECT_FALSE(sheet->copied_picture().null());
    press(s, s.find("Close"));
    EXPECT_FALSE(sheet->shown());
}

TEST_F(OnlineDevices, DesktopSocialNetworkReportsAFailedSignIn) {
    social_network& net = *app.platform().social;
    QStringList notices;
    net.on(social_notices::SIGN_IN_FAILED, &owner, [&](event& e) { notices << e.type(); });
    net.authenticate({"user_likes"});
    EXPECT_TRUE(notices.isEmpty());
    ASSERT_TRUE(pump_until([&] { return !notices.isEmpty(); }));
    EXPECT_FALSE(net.authenticated());
}

// A game server that sends what a test gives it, in one write.
struct scripted_peer {
    QTcpServer listener;
    QTcpSocket* socket = nullptr;
    scripted_peer() {
        listener.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] { socket = listener.nextPendingConnection(); });
    }
};

TEST_F(OnlineDevices, GameServerClientDropsBrokenLinesAndKeepsGoing) {
    scripted_peer peer;
    own<game_server_client> client = app.platform().game_servers->make();
    QStringList heard;
    for (const QString& t : {game_server_events::CONNECTION, game_server_events::LOGIN, game_server_events::LOGIN_ERROR,
                             game_server_events::PRIVATE_MESSAGE, game_server_events::CONNECTION_LOST})
        client->on(t, &owner, [&](event& e) {
            auto& g = static_cast<game_server_event&>(e);
            heard << e.type() + ":" + g.user.name + g.message;
        });
    client->connect_to("127.0.0.1", peer.listener.serverPort());
    ASSERT_TRUE(pump_until([&] { return peer.socket && heard.size() == 1; }));
    QByteArray junk = "not json\n[1,2]\n{\"type\":\"login\",\"ok\":true,\"user\":\"ana\"}\n";
    junk += "{\"type\":\"privateMessage\",\"sender\":" + QByteArray(70000, ' ') + "{}}\n";
    junk += "{\"type\":\"login\",\"ok\":true,\"user\":{\"id\":\"3\",\"name\":\"ana\"}}\r\n{\"type\":\"privateMess";
    peer.socket->write(junk);
    ASSERT_TRUE(pump_until([&] { return heard.size() == 3; }));
    EXPECT_TRUE(client->me() && client->me()->id == 3);
    peer.socket->write("age\",\"sender\":{\"id\":4,\"name\":\"bo\"},\"message\":7,\"data\":[]}\n");
    ASSERT_TRUE(pump_until([&] { return heard.size() == 4; }));
    peer.socket->disconnectFromHost();
    ASSERT_TRUE(pump_until([&] { return heard.size() == 5; }));
    EXPECT_EQ(heard, QStringList({"connection:", "loginError:", "login:ana", "privateMessage:bo", "connectionLost:"}));
}

}  // namespace
}  // namespace korvel
