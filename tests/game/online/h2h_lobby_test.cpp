// The head-to-head screen and lobby in the whole game, against the local
// server with the other players as bare game-server clients, and against a
// scripted server for broken lines and a start joined with what follows it.

#include "../front/front_fixture.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_module_game.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_online/_h2h_lobby.h"
#include "_module_online/_h2h_lobby_user_item.h"
#include "_module_online/_h2h_screen.h"
#include "_module_online/_h2h_words.h"
#include "_module_screen_menues/_title_bar_ui.h"
#include "runtime/online/local_server.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_short_lived_alert.h"
#include "studio/_components/_textfield.h"
#include "studio/_mpx_manager.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace korvel {
namespace {

using testing::front_game;
using testing::local_server;
using testing::pump_until;
namespace ev = game_server_events;

// Another player: a bare client that keeps what it heard.
struct other_player {
    own<game_server_client> client;
    object owner;
    std::vector<game_server_event> heard;

    other_player(int port, const QString& name) {
        client = application::current().platform().game_servers->make();
        for (const QString& t : {ev::ROOM_JOIN, ev::INVITATION, ev::EXTENSION_RESPONSE, ev::USER_EXIT_ROOM})
            client->on(t, &owner, [this](event& e) { heard.push_back(static_cast<game_server_event&>(e)); });
        client->on(ev::CONNECTION, &owner, [this, name](event&) { client->login("Korvel", name, ""); });
        client->on(ev::LOGIN, &owner, [this](event&) { client->join_room("Beginner"); });
        client->connect_to("127.0.0.1", port);
        EXPECT_TRUE(pump_until([&] { return count(ev::ROOM_JOIN) == 1; })) << name.toStdString();
    }
    ~other_player() {
        owner.destroy();
        client->destroy();
    }
    int count(const QString& type, const QString& command = {}) const {
        return int(std::count_if(heard.begin(), heard.end(), [&](const game_server_event& e) {
            return e.type() == type && (command.isEmpty() || e.command == command);
        }));
    }
    void invite(const QString& name) { client->send_extension("_invite", {{"username", name}, {"appVersion", "2.0"}}); }
    void leave() { client->disconnect(); }
};

QStringList labels_of(_scroll_list* list) {
    QStringList out;
    if (!list || !list->mc_scroll_list()) return out;
    for (const _list_row_data& r : list->mc_scroll_list()->entries()) out << r._label;
    return out;
}

struct H2hLobby : ::testing::Test {
    QTemporaryDir config;
    std::unique_ptr<front_game> g;

    // The game with "ann" signed in, its multiplayer manager pointed at a server port.
    void start_game(int game_port) {
        testing::ensure_gui_application();
        g = std::make_unique<front_game>();
        QFile f(QDir(config.path()).filePath("mpx-config.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<game-server-client><ip>127.0.0.1</ip><port>%1</port><zone>Korvel</zone>"
                               "<debug>false</debug></game-server-client>")
                    .arg(game_port)
                    .toUtf8());
        f.close();
        _mpx_manager::getInstance().set_config_file(f.fileName());
        g->start();
        _main_setup::getInstance()._userdata(_current_user{._id = 1, ._username = "ann"});
        g->shell->route(id::SHOW_HEAD2HEAD_MODE);
    }
    void TearDown() override { g.reset(); }

    _module_head2head* screen() const { return g->screen_as<_module_head2head>(); }
    _module_lobby* lobby() const { return screen() ? screen()->lobby() : nullptr; }
    bool joined() const { return lobby() && lobby()->room_list(); }
    _module_lobby_user_item* row(bool room, const QString& name) const {
        return lobby()->row(room ? lobby()->room_list() : lobby()->invitation_list(), name);
    }
    void press(_module_lobby_user_item* r, const QString& action) {
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->button(action));
        g->tap(*r->button(action));
    }
    QString toast_text() const {
        auto* t = lobby() ? lobby()->toast() : nullptr;
        return t && t->label() ? t->label()->_text() : QString();
    }
};

TEST_F(H2hLobby, RowsFollowTheRoomAndEachInvitationIsAnsweredOnceByName) {
    local_server server;
    start_game(server.game_port);
    EXPECT_EQ(toast_text(), "CONNECTING TO THE GAME SERVER...");
    ASSERT_TRUE(pump_until([&] { return joined(); }));
    EXPECT_EQ(toast_text(), "CONNECTED");
    EXPECT_TRUE(labels_of(lobby()->room_list()).isEmpty());
    EXPECT_TRUE(lobby()->no_users_notice()->visible());
    EXPECT_TRUE(lobby()->no_invitations_notice()->visible());

    other_player bo(server.game_port, "bo"), cy(server.game_port, "cy");
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->room_list()).size() == 2; }));
    EXPECT_EQ(labels_of(lobby()->room_list()), (QStringList{"cy", "bo"})) << "newcomers on top";
    EXPECT_FALSE(lobby()->no_users_notice()->visible());

    // Two invitations from bo: a press on either row answers the older one, the lower row.
    bo.invite("ann");
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->invitation_list()).size() == 1; }));
    bo.invite("ann");
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->invitation_list()).size() == 2; }));
    EXPECT_EQ(std::count_if(g->sounds->plays.begin(), g->sounds->plays.end(),
                            [](const auto& p) { return p.id == id::FX_RECEIVE_INVITATION; }),
              2);
    const auto* older = row(false, "bo")->_params<lobby_invitation>();
    ASSERT_TRUE(older);
    const std::int64_t older_id = older->_invitation.id;
    auto* top = dynamic_cast<_module_lobby_user_item*>(lobby()->invitation_list()->mc_scroll_list()->row_at(0));
    press(top, h2h::REJECT);
    EXPECT_EQ(labels_of(lobby()->invitation_list()), QStringList{"bo"});
    const auto* left = row(false, "bo")->_params<lobby_invitation>();
    EXPECT_NE(left->_invitation.id, older_id) << "the older invitation was answered and its row removed";
    EXPECT_FALSE(lobby()->no_invitations_notice()->visible());

    // cy invites too; when cy leaves, both of its rows go.
    cy.invite("ann");
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->invitation_list()).size() == 2; }));
    cy.leave();
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->room_list()) == QStringList{"bo"}; }));
    EXPECT_EQ(labels_of(lobby()->invitation_list()), QStringList{"bo"});

    // Invite bo, who refuses: the row is enabled again and the refusal is told.
    press(row(true, "bo"), h2h::INVITE);
    EXPECT_FALSE(row(true, "bo")->_enabled());
    press(row(true, "bo"), h2h::INVITE);  // disabled: nothing is sent
    ASSERT_TRUE(pump_until([&] { return bo.count(ev::INVITATION) == 1; }));
    bo.client->answer_invitation(bo.heard.back().invitation, false, {});
    ASSERT_TRUE(pump_until([&] { return row(true, "bo")->_enabled(); }));
    EXPECT_EQ(toast_text(), "bo TURNED DOWN YOUR CHALLENGE");

    // ACCEPT twice: one answer, and the match takes the screen to the bar.
    auto* answer = row(false, "bo");
    g->tap(*answer->button(h2h::ACCEPT));
    EXPECT_FALSE(answer->_enabled());
    EXPECT_FALSE(answer->button(h2h::ACCEPT)->_enabled());
    ASSERT_TRUE(pump_until([&] { return g->shell->actual_screen() == id::SHOW_HEAD2HEAD_GAME; }));
    EXPECT_EQ(bo.count(ev::EXTENSION_RESPONSE, "startGame"), 1);
    EXPECT_EQ(bo.count(ev::INVITATION), 1) << "the second invite press sent nothing";
    EXPECT_EQ(_mpx_manager::getInstance().opponent()->_name, "bo");
}

TEST_F(H2hLobby, TheExitQuestionDisconnectsOnlyOnYesAndGoesWithTheScreen) {
    local_server server;
    start_game(server.game_port);
    ASSERT_TRUE(pump_until([&] { return joined(); }));
    other_player bo(server.game_port, "bo");
    ASSERT_TRUE(pump_until([&] { return labels_of(lobby()->room_list()) == QStringList{"bo"}; }));

    // NO: nothing changes.
    g->tap(*screen()->title_bar()->back_btn());
    ASSERT_TRUE(screen()->exit_question());
    g->tap(*screen()->exit_question()->button(id::NO));
    g->wait(100);
    EXPECT_FALSE(screen()->exit_question());
    EXPECT_EQ(g->shell->actual_screen(), id::SHOW_HEAD2HEAD_MODE);
    EXPECT_EQ(bo.count(ev::USER_EXIT_ROOM), 0);

    // A match that starts while the question is open takes the question with the screen.
    g->tap(*screen()->title_bar()->back_btn());
    handle<_message_box_default> question = screen()->exit_question();
    ASSERT_TRUE(question);
    bo.invite("ann");
    ASSERT_TRUE(pump_until([&] { return !labels_of(lobby()->invitation_list()).isEmpty(); }));
    _mpx_manager::getInstance().send_accept_invitation(row(false, "bo")->_params<lobby_invitation>()->_invitation);
    ASSERT_TRUE(pump_until([&] { return g->shell->actual_screen() == id::SHOW_HEAD2HEAD_GAME; }));
    g->wait(100);
    EXPECT_FALSE(question) << "no late YES can close the match's connection";
    pump_until([&] { return bo.count(ev::USER_EXIT_ROOM) > 0; }, 300);
    EXPECT_EQ(bo.count(ev::USER_EXIT_ROOM), 0);

    // Back in a fresh lobby, YES closes the connection and goes to the main menu.
    g->shell->route(id::SHOW_HEAD2HEAD_MODE);
    ASSERT_TRUE(pump_until([&] { return joined(); }));
    g->tap(*screen()->title_bar()->back_btn());
    g->tap(*screen()->exit_question()->button(id::YES));
    ASSERT_TRUE(pump_until([&] { return g->shell->actual_screen() == id::SHOW_MAIN_MENU; }));
    ASSERT_TRUE(pump_until([&] { return bo.count(ev::USER_EXIT_ROOM) >= 2; }));
}

// A server that answers the login and the join, then sends what the test writes.
struct H2hScripted : H2hLobby {
    QTcpServer listener;
    QTcpSocket* peer = nullptr;
    QByteArray got;

    void connect_lobby() {
        testing::ensure_gui_application();
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            peer = listener.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { got += peer->readAll(); });
        });
        start_game(listener.serverPort());
        ASSERT_TRUE(pump_until([&] { return got.contains("\"login\""); }));
        peer->write(R"({"type":"login","ok":true,"user":{"id":1,"name":"ann"}})"
                    "\n");
        ASSERT_TRUE(pump_until([&] { return got.contains("joinRoom"); }));
    }
};

TEST_F(H2hScripted, BrokenLinesChangeNothingAndWhatFollowsAStartReachesTheBar) {
    connect_lobby();
    const QByteArray oversized =
        "{\"type\":\"userEnter\",\"user\":{\"id\":9,\"name\":\"" + QByteArray(70000, 'x') + "\"}}\n";
    peer->write(
        R"({"type":"joinRoom","ok":true,"room":{"name":"Beginner","users":[{"id":1,"name":"ann"},{"id":2,"name":"bo","variables":{"rank":"high"}}]}})"
        "\n"
        "not json at all\n"
        R"({"type":"userEnter","room":"Beginner","user":{"id":"three","name":7}})"
        "\n"
        R"({"type":"invitation","id":"x","inviter":"bo"})"
        "\n"
        R"({"type":"extension","name":"refused","params":{"username":["bo"]}})"
        "\n" +
        oversized +
        R"({"type":"userEnter","room":"Beginner","user":{"id":3,"name":"cy","variables":{"rank":4}}})"
        "\n"
        R"({"type":"extension","name":"startGame","params":{"opponentId":2,"opponentName":"bo","recipes":[1,)");
    ASSERT_TRUE(pump_until([&] { return joined() && labels_of(lobby()->room_list()).contains("cy"); }));
    EXPECT_EQ(labels_of(lobby()->room_list()).filter("bo").size(), 1);
    EXPECT_EQ(row(true, "bo")->_data()._ranking, 0) << "a rank that is no number";
    EXPECT_EQ(row(true, "cy")->_data()._ranking, 4);
    EXPECT_EQ(g->shell->actual_screen(), id::SHOW_HEAD2HEAD_MODE);
    _mpx_manager::getInstance()._send_invitation({._user_name = "bo"});  // a start needs one

    // The rest of the truncated start, then in the same read the opponent's first delivery.
    const QByteArray delivery =
        R"j({"type":"privateMessage","sender":{"id":2,"name":"bo"},"message":"Served Mojito ($2.5)","data":{"_action":"#_H2H_DELIVERING","_tips":"2.5"}})j";
    peer->write("2,3]}}\n" + delivery + "\n");
    ASSERT_TRUE(pump_until([&] { return g->shell->actual_screen() == id::SHOW_HEAD2HEAD_GAME; }));
    ASSERT_TRUE(pump_until([&] { return _game_stats::getInstance()._h2h_tips_opponent_arr().size() == 1; }));
    EXPECT_EQ(_game_stats::getInstance()._h2h_tips_opponent_arr().front(), 2.5);

    // The server drops mid-match: the game goes on.
    peer->close();
    for (int i = 0; i < 30; ++i) g->wait(100);
    EXPECT_EQ(g->shell->actual_screen(), id::SHOW_HEAD2HEAD_GAME);
}

int nodes_under(const node& n) {
    int count = 1;
    for (int i = 0; i < n.child_count(); ++i) count += nodes_under(*n.child_at(i));
    return count;
}

// A burst of arrivals or departures is placed once a frame and a scroll builds
// only the rows it brings into view, so the rows built do not follow the
// crowd; only a view's worth of rows is placed and shown, and the display tree
// under the list holds only the rows in view, the few kept beyond it and one
// asked for by name.
void expect_a_view_of_work(ScrollList* list) {
    constexpr int view_rows = 8, held_rows = view_rows + 2 * ScrollList::kept_beyond_view + 1;
    EXPECT_LE(list->built_rows(), 20 * held_rows);
    const auto [first, last] = list->shown_rows();
    EXPECT_LE(last - first, view_rows);
    const node& holder = *list->row_holder();
    int visible = 0, one_row = 0;
    for (int i = 0; i < holder.child_count(); ++i)
        if (holder.child_at(i)->visible()) {
            ++visible;
            one_row = nodes_under(*holder.child_at(i));
        }
    EXPECT_LE(visible, view_rows);
    EXPECT_LE(holder.child_count(), held_rows);
    EXPECT_LE(nodes_under(holder), 1 + held_rows * one_row);
}

// The names in the rows that show, from the top, each row at its place.
QStringList shown_names(ScrollList* list) {
    QStringList out;
    const auto [first, last] = list->shown_rows();
    for (int i = first; i < last; ++i) {
        auto* r = dynamic_cast<_module_lobby_user_item*>(list->row_at(i));
        EXPECT_TRUE(r && r->visible() && r->y() == i * r->height()) << i;
        if (r) out << r->name_label()->_text();
    }
    return out;
}

// A crowded room: each arrival, departure and look-up costs a logarithm of
// the players present, where each used to re-stack every row and build one;
// and however many arrive, the list holds display rows only in and near its
// view, rebuilding a row with its state when it comes back. The work is
// counted; the time limit is only a generous guard.
TEST_F(H2hScripted, TwentyThousandArrivalsPlaceOnlyTheRowsInView) {
    connect_lobby();
    peer->write(R"({"type":"joinRoom","ok":true,"room":{"name":"Beginner","users":[{"id":1,"name":"ann"}]}})"
                "\n");
    ASSERT_TRUE(pump_until([&] { return joined(); }));
    constexpr int arrivals = 20000;
    const auto name = [](int i) { return QStringLiteral("p%1").arg(i + 10); };
    const auto line = [&](const char* type, int i) {
        return QStringLiteral(R"({"type":"%1","room":"Beginner","user":{"id":%2,"name":"%3","variables":{"rank":1}}})"
                              "\n")
            .arg(QLatin1String(type))
            .arg(i + 10)
            .arg(name(i))
            .toUtf8();
    };
    QByteArray burst;
    for (int i = 0; i < arrivals; ++i) burst += line("userEnter", i);
    peer->write(burst);
    ScrollList* room = lobby()->room_list()->mc_scroll_list();
    ASSERT_TRUE(pump_until([&] { return room->_items_count() == arrivals; }, 120000));
    expect_a_view_of_work(room);
    ASSERT_NE(row(true, "p10"), nullptr) << "the first to arrive, at the bottom";
    EXPECT_EQ(room->find_item("p10")->_idx, arrivals - 1);
    EXPECT_EQ(room->find_item(name(arrivals - 1))->_idx, 0);
    expect_a_view_of_work(room);

    // Two challenges from the top, then a scroll to the bottom and back; one
    // challenge is turned down while its row is away.
    const QString newest = name(arrivals - 1), next = name(arrivals - 2);
    press(row(true, newest), h2h::INVITE);
    press(row(true, next), h2h::INVITE);
    ASSERT_TRUE(pump_until([&] { return got.count("_invite") == 2; }));
    const rect view = lobby()->room_list()->bounds_in(nullptr);
    const point over{view.x + view.width / 2, view.y + view.height / 2};
    g->st().wheel(over, -1e6);
    const QStringList bottom = shown_names(room);
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_EQ(bottom.back(), "p10");
    EXPECT_EQ(bottom.front(), name(bottom.size() - 1));
    expect_a_view_of_work(room);
    peer->write(QStringLiteral(R"({"type":"extension","name":"refused","params":{"username":"%1"}})"
                               "\n")
                    .arg(next)
                    .toUtf8());
    ASSERT_TRUE(pump_until([&] { return toast_text().startsWith(next); }));
    expect_a_view_of_work(room);
    g->st().wheel(over, 1e6);
    EXPECT_EQ(shown_names(room).mid(0, 2), (QStringList{newest, next}));
    EXPECT_FALSE(row(true, newest)->_enabled()) << "still waiting for its answer";
    EXPECT_FALSE(row(true, newest)->button(h2h::INVITE)->_enabled());
    EXPECT_TRUE(row(true, next)->_enabled()) << "turned down while away";
    EXPECT_TRUE(row(true, next)->button(h2h::INVITE)->_enabled());

    burst.clear();
    for (int i = 0; i < arrivals; i += 2) burst += line("userLeft", i);
    peer->write(burst);
    ASSERT_TRUE(pump_until([&] { return room->_items_count() == arrivals / 2; }, 120000));
    EXPECT_FALSE(room->find_item("p10"));
    EXPECT_EQ(room->find_item("p11")->_idx, arrivals / 2 - 1);
    expect_a_view_of_work(room);
}

}  // namespace
}  // namespace korvel
