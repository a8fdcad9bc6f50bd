// The head-to-head game server over real sockets: the room, invitations,
// matches, continuation, relayed messages and the framing of lines.
#include "server_fixture.h"

#include <QJsonArray>
#include <set>

namespace korvel::testing {
namespace {

class game_server_test : public server_fixture {
protected:
    std::unique_ptr<game_client> player(const QString& name) {
        auto client = std::make_unique<game_client>(server_->game_port());
        EXPECT_TRUE(client->connected());
        if (!name.isEmpty()) client->enter(name);
        return client;
    }

    static QJsonObject invite(game_client& from, const QString& to, const QString& version = "2.0") {
        from.send({{"cmd", "extension"},
                   {"name", "_invite"},
                   {"params", QJsonObject{{"username", to}, {"appVersion", version}}}});
        return {};
    }
    static void answer(game_client& by, int id, bool accept, const QString& version = "2.0") {
        QJsonObject message{{"cmd", "answerInvitation"}, {"id", id}, {"accept", accept}};
        if (accept) message["params"] = QJsonObject{{"appVersion", version}};
        by.send(message);
    }
    static QJsonObject params_of(const QJsonObject& extension) { return extension.value("params").toObject(); }

    // ann invites bob, bob accepts: the two startGame params.
    std::pair<QJsonObject, QJsonObject> match(game_client& a, game_client& b, const QString& b_name) {
        invite(a, b_name);
        const QJsonObject invitation = b.next();
        EXPECT_EQ(invitation.value("type"), "invitation");
        answer(b, invitation.value("id").toInt(), true);
        const QJsonObject to_a = a.next(), to_b = b.next();
        EXPECT_EQ(to_a.value("name"), "startGame");
        EXPECT_EQ(to_b.value("name"), "startGame");
        return {params_of(to_a), params_of(to_b)};
    }
};

TEST_F(game_server_test, players_meet_in_the_room_with_an_integer_rank) {
    register_account("bob");
    json_call("PUT", "/scores/h2h", {{"result", "win"}, {"opponent", "ann"}}, "bob:" + md5("secret1"));
    auto ann = player("ann");
    auto bob = std::make_unique<game_client>(server_->game_port());
    const QJsonObject bob_user = bob->enter("bob");
    EXPECT_EQ(bob_user.value("variables").toObject().value("rank").toInt(), 1);

    const QJsonObject entered = ann->next();
    EXPECT_EQ(entered.value("type"), "userEnter");
    EXPECT_EQ(entered.value("user").toObject().value("name"), "bob");
    EXPECT_TRUE(entered.value("user").toObject().value("variables").toObject().value("rank").isDouble());

    auto cid = std::make_unique<game_client>(server_->game_port());
    cid->send({{"cmd", "login"}, {"zone", "Korvel"}, {"username", "cid"}, {"password", ""}});
    cid->next();
    cid->send({{"cmd", "joinRoom"}, {"room", "Beginner"}});
    const QJsonArray users = cid->next().value("room").toObject().value("users").toArray();
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[0].toObject().value("name"), "ann");
    EXPECT_EQ(users[2].toObject().value("name"), "cid");
    EXPECT_EQ(users[0].toObject().value("variables").toObject().value("rank").toInt(), 0);  // no account

    auto stranger = player({});
    for (const QJsonObject& bad : {QJsonObject{{"cmd", "login"}, {"zone", "Other"}, {"username", "dee"}},
                                   QJsonObject{{"cmd", "login"}, {"zone", "Korvel"}, {"username", ""}},
                                   QJsonObject{{"cmd", "login"}, {"zone", "Korvel"}, {"username", "d\x01"}}}) {
        stranger->send(bad);
        EXPECT_FALSE(stranger->next().value("ok").toBool());
    }
    stranger->send({{"cmd", "joinRoom"}, {"room", "Beginner"}});
    EXPECT_EQ(stranger->next().value("type"), "error");
}

TEST_F(game_server_test, a_second_login_replaces_the_older_connection) {
    auto ann = player("ann");
    auto old_bob = player("bob");
    ann->next();  // bob entered
    auto new_bob = std::make_unique<game_client>(server_->game_port());
    new_bob->enter("bob");
    EXPECT_EQ(old_bob->next().value("type"), "logout");
    EXPECT_TRUE(old_bob->wait_closed());
    const QJsonObject left = ann->next(), entered = ann->next();
    EXPECT_EQ(left.value("type"), "userLeft");
    EXPECT_EQ(entered.value("type"), "userEnter");
    EXPECT_NE(left.value("user").toObject().value("id"), entered.value("user").toObject().value("id"));
}

TEST_F(game_server_test, invitations_to_the_absent_the_busy_or_oneself_are_refused) {
    auto ann = player("ann");
    auto bob = player("bob");
    auto cid = player("cid");
    ann->drain();
    bob->drain();
    match(*ann, *bob, "bob");
    for (const QString& to : {QString("nobody"), QString("cid"), QString("bob")}) {
        // ann is busy in a match, so even free cid is refused
        invite(*ann, to);
        const QJsonObject refused = ann->next();
        EXPECT_EQ(refused.value("name"), "refused") << to.toStdString();
        EXPECT_EQ(params_of(refused).value("username"), to);
    }
    for (const QString& to : {QString("cid"), QString("ann")}) {
        invite(*cid, to);
        EXPECT_EQ(cid->next().value("name"), "refused") << to.toStdString();
    }
    EXPECT_TRUE(bob->drain().isEmpty());
}

TEST_F(game_server_test, only_the_invited_player_answers_and_only_once) {
    auto ann = player("ann");
    auto bob = player("bob");
    auto cid = player("cid");
    ann->drain();
    bob->drain();
    invite(*ann, "bob");
    const QJsonObject invitation = bob->next();
    EXPECT_EQ(invitation.value("inviter").toObject().value("name"), "ann");
    const int id = invitation.value("id").toInt();

    answer(*cid, id, true);
    EXPECT_EQ(cid->next().value("type"), "error");
    answer(*ann, id, true);
    EXPECT_EQ(ann->next().value("type"), "error");

    answer(*bob, id, false);
    const QJsonObject refused = ann->next();
    EXPECT_EQ(refused.value("name"), "refused");
    EXPECT_EQ(params_of(refused).value("username"), "bob");
    answer(*bob, id, true);
    EXPECT_EQ(bob->next().value("type"), "error");
    EXPECT_TRUE(ann->drain().isEmpty());

    // Refused, then invited again and accepted.
    const auto [for_ann, for_bob] = match(*ann, *bob, "bob");
    EXPECT_EQ(for_ann.value("opponentName"), "bob");
    EXPECT_EQ(for_bob.value("opponentName"), "ann");
}

TEST_F(game_server_test, unequal_versions_start_nothing) {
    auto ann = player("ann");
    auto bob = player("bob");
    ann->drain();
    invite(*ann, "bob", "2.0");
    const int id = bob->next().value("id").toInt();
    answer(*bob, id, true, "1.9");
    EXPECT_EQ(bob->next().value("name"), "differentVersions");
    EXPECT_EQ(ann->next().value("name"), "differentVersions");
    invite(*ann, "bob");  // neither is busy
    EXPECT_EQ(bob->next().value("type"), "invitation");
}

TEST_F(game_server_test, a_match_deals_both_the_same_three_recipes_and_voids_other_invitations) {
    auto ann = player("ann");
    auto bob = player("bob");
    auto cid = player("cid");
    auto dee = player("dee");
    for (auto* c : {ann.get(), bob.get(), cid.get()}) c->drain();
    invite(*ann, "dee");  // ann's other invitation
    const int to_dee = dee->next().value("id").toInt();
    invite(*cid, "bob");  // an invitation to bob
    const int from_cid = bob->next().value("id").toInt();

    const auto [for_ann, for_bob] = match(*ann, *bob, "bob");
    const QJsonArray recipes = for_ann.value("recipes").toArray();
    EXPECT_EQ(recipes, for_bob.value("recipes").toArray());
    ASSERT_EQ(recipes.size(), 3);
    std::set<int> distinct;
    for (const QJsonValue& r : recipes) {
        EXPECT_TRUE(r.isDouble());
        EXPECT_GE(r.toInt(), 0);
        EXPECT_LT(r.toInt(), 205);
        distinct.insert(r.toInt());
    }
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(for_ann.value("opponentId"), QJsonValue(2));
    EXPECT_EQ(for_bob.value("opponentId"), QJsonValue(1));

    EXPECT_EQ(dee->next(), (QJsonObject{{"type", "invitationVoid"}, {"id", to_dee}}));
    const QJsonObject refused = cid->next();
    EXPECT_EQ(refused.value("name"), "refused");
    EXPECT_EQ(params_of(refused).value("username"), "bob");
    EXPECT_EQ(bob->next(), (QJsonObject{{"type", "invitationVoid"}, {"id", from_cid}}));
    answer(*dee, to_dee, true);
    EXPECT_EQ(dee->next().value("type"), "error");
}

TEST_F(game_server_test, a_further_match_needs_both_players_to_continue) {
    auto ann = player("ann");
    auto bob = player("bob");
    ann->drain();
    const auto first = match(*ann, *bob, "bob");
    const QJsonObject carry_on{{"cmd", "extension"}, {"name", "_gameContinue"}, {"params", QJsonObject()}};
    ann->send(carry_on);
    ann->send(carry_on);  // twice from one player is still one
    EXPECT_TRUE(ann->drain().isEmpty());
    EXPECT_TRUE(bob->drain().isEmpty());
    bob->send(carry_on);
    const QJsonObject for_ann = params_of(ann->next()), for_bob = params_of(bob->next());
    EXPECT_EQ(for_ann.value("opponentName"), "bob");
    EXPECT_EQ(for_ann.value("recipes"), for_bob.value("recipes"));
    EXPECT_NE(for_ann.value("recipes"), first.first.value("recipes"));
    bob->send(carry_on);  // a new round of answers starts afresh
    EXPECT_TRUE(ann->drain().isEmpty());
}

TEST_F(game_server_test, private_messages_are_relayed_in_order_echoed_and_stamped_by_the_server) {
    auto ann = player("ann");
    auto bob = player("bob");
    auto eve = player("eve");
    ann->drain();
    bob->drain();
    match(*ann, *bob, "bob");
    const int bob_id = 2, ann_id = 1;
    for (int i = 0; i < 3; ++i) {
        ann->send({{"cmd", "privateMessage"},
                   {"to", bob_id},
                   {"message", QString("Serving %1").arg(i)},
                   {"data", QJsonObject{{"_action", "#_H2H_DELIVERING"}, {"_tips", QString::number(i)}}},
                   {"sender", QJsonObject{{"id", 3}, {"name", "eve"}}}});
    }
    eve->send({{"cmd", "privateMessage"}, {"to", ann_id}, {"message", "forged"}, {"sender", "bob"}});
    for (int i = 0; i < 3; ++i) {
        const QJsonObject got = bob->next();
        EXPECT_EQ(got.value("type"), "privateMessage");
        EXPECT_EQ(got.value("message"), QString("Serving %1").arg(i));
        EXPECT_EQ(got.value("sender").toObject().value("name"), "ann");
        EXPECT_EQ(got.value("data").toObject().value("_tips"), QString::number(i));
        EXPECT_EQ(ann->next(), got);  // the echo
    }
    const QJsonObject forged = ann->next();
    EXPECT_EQ(forged.value("sender").toObject().value("name"), "eve");
    EXPECT_EQ(forged.value("data"), QJsonObject());

    ann->send({{"cmd", "privateMessage"}, {"to", 99}, {"message", "hello"}});
    EXPECT_EQ(ann->next().value("type"), "error");
    ann->send({{"cmd", "privateMessage"}, {"to", bob_id}, {"message", "x"}, {"data", "not an object"}});
    EXPECT_EQ(ann->next().value("type"), "error");
    EXPECT_TRUE(bob->drain().isEmpty());
}

TEST_F(game_server_test, a_closed_socket_is_announced_and_ends_its_match) {
    auto ann = player("ann");
    auto bob = player("bob");
    auto cid = player("cid");
    ann->drain();
    bob->drain();
    match(*ann, *bob, "bob");
    bob->socket().disconnectFromHost();
    for (auto* c : {ann.get(), cid.get()}) {
        const QJsonObject left = c->next();
        EXPECT_EQ(left.value("type"), "userLeft");
        EXPECT_EQ(left.value("user").toObject().value("name"), "bob");
    }
    ann->send({{"cmd", "extension"}, {"name", "_gameContinue"}, {"params", QJsonObject()}});
    EXPECT_EQ(ann->next().value("type"), "error");
    invite(*cid, "ann");  // ann is free again
    EXPECT_EQ(ann->next().value("type"), "invitation");
}

TEST_F(game_server_test, lines_survive_split_and_joined_reads_and_an_oversized_one_closes) {
    auto watcher = player("watcher");
    auto ann = player({});
    const QByteArray login = R"({"cmd":"login","zone":"Korvel","username":"ann","password":""})";
    ann->write(login.left(10));
    EXPECT_TRUE(watcher->drain().isEmpty());  // a round trip elsewhere lets the half line arrive
    ann->write(login.mid(10, 20));
    EXPECT_TRUE(watcher->drain().isEmpty());
    ann->write(login.mid(30) + "\r\n" + R"({"cmd":"joinRoom","room":"Beginner"})" + "\n\n" + "not json\n");
    EXPECT_EQ(ann->next().value("type"), "login");
    EXPECT_EQ(ann->next().value("type"), "joinRoom");
    EXPECT_EQ(ann->next().value("type"), "error");
    EXPECT_EQ(watcher->next().value("type"), "userEnter");

    ann->write(QByteArray(70 * 1024, 'x'));
    EXPECT_EQ(ann->next().value("error"), "Line too long");
    EXPECT_TRUE(ann->wait_closed());
    EXPECT_EQ(watcher->next().value("type"), "userLeft");
}

TEST(line_framer, cuts_lines_whatever_the_reads) {
    const QByteArray stream = "{\"a\":1}\r\n\n{\"b\":2}\n{\"c\":3}\n";
    for (int piece : {1, 3, int(stream.size())}) {
        server::line_framer framer(64);
        QList<QByteArray> lines;
        for (int at = 0; at < stream.size(); at += piece) lines += framer.feed(stream.mid(at, piece));
        EXPECT_EQ(lines, (QList<QByteArray>{"{\"a\":1}", "{\"b\":2}", "{\"c\":3}"})) << piece;
    }
    server::line_framer framer(8);
    EXPECT_EQ(framer.feed("12345678\n1234"), QList<QByteArray>{"12345678"});
    EXPECT_FALSE(framer.overflowed());
    EXPECT_TRUE(framer.feed("56789").isEmpty());  // no end in sight past the limit
    EXPECT_TRUE(framer.overflowed());
    EXPECT_TRUE(framer.feed("\nok\n").isEmpty());
}

}  // namespace
}  // namespace korvel::testing
