// The web calls of korvel-server over real sockets: accounts, tips, results,
// leaderboards, the feed, and what survives a restart.
#include "server_fixture.h"

#include <QJsonArray>

namespace korvel::testing {
namespace {

using web_service_test = server_fixture;

// Keeps the rows in the order the server sent them, so comparing the result with a list checks
// ranking and membership together. A refusal has no leaderboard array and gives an empty list,
// which fails such a comparison without a crash.
QStringList names_of(const web_answer& board) {
    QStringList names;
    for (const QJsonValue& row : board.json.value("leaderboard").toArray()) {
        names.append(row.toObject().value("username").toString());
    }
    return names;
}

TEST_F(web_service_test, the_probe_answers_head_and_get) {
    // The HEAD request goes straight through network_, so the test itself runs the event loop
    // until the reply finishes and releases the reply afterwards.
    QNetworkReply* head = network_->head(QNetworkRequest(QUrl(url("/"))));
    ASSERT_TRUE(run_until(head, &QNetworkReply::finished, [head] { return head->isFinished(); }));
    EXPECT_EQ(head->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    head->deleteLater();
    EXPECT_EQ(call("GET", "/").status, 200);
    const web_answer unknown = call("GET", "/no/such/call");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_FALSE(unknown.json.value("error").toString().isEmpty());
}

// The credentials are the name, a colon and the MD5 of the password. Both the name and the
// password hold colons here, and the digest holds none, so only the last colon divides the two
// parts correctly.
TEST_F(web_service_test, a_registered_account_signs_in_with_the_digest_split_at_the_last_colon) {
    const QString auth = register_account("ann:the:bartender", "pa:ss:word");
    const web_answer in = sign_in(auth, "ann:the:bartender");
    ASSERT_EQ(in.status, 200) << in.body.toStdString();
    EXPECT_GT(in.json.value("user_id").toInteger(), 0);
    EXPECT_EQ(in.json.value("username"), "ann:the:bartender");
    EXPECT_EQ(in.json.value("email_address"), "ann:the:bartender@example.com");
    EXPECT_EQ(in.json.value("first_name"), "First");
    EXPECT_EQ(in.json.value("current_tips").toDouble(), 0);

    struct refusal {
        const char* why;
        QString auth;
    };
    // The name in the request stays right throughout, so the credentials alone cause each 401. The
    // second entry is what a split at the first colon would produce: user "ann" with the digest of
    // everything after it.
    for (const refusal& r :
         {refusal{"wrong digest", "ann:the:bartender:" + md5("other")},
          refusal{"split at the first colon", "ann:" + md5("the:bartender:pa:ss:word")}, refusal{"no colon", "ann"},
          refusal{"name differs in case", "ANN:the:bartender:" + md5("pa:ss:word")}, refusal{"no header", ""}}) {
        const web_answer refused = sign_in(r.auth, "ann:the:bartender");
        EXPECT_EQ(refused.status, 401) << r.why;
        EXPECT_FALSE(refused.json.value("error").toString().isEmpty()) << r.why;
    }
    // The credentials are good but the call names somebody else, which is a bad request (400) and
    // not a failed sign-in (401).
    EXPECT_EQ(sign_in(auth, "someone else").status, 400);
}

TEST_F(web_service_test, sign_up_refuses_unusable_names_and_bodies) {
    // Registered first so that the last two names in the table below collide with it.
    register_account("ann");
    struct bad_name {
        QString name;
        int status;
    };
    // A name that can never be used gives 400: empty, blank, "guest" in either case, or holding a
    // control character such as a newline or 0x7f. A name already taken gives 409, and "ANN"
    // collides with "ann" although sign-in tells case apart.
    for (const bad_name& b : {bad_name{"", 400}, bad_name{"   ", 400}, bad_name{"GUEST", 400}, bad_name{"guest", 400},
                              bad_name{"an\nn", 400}, bad_name{QString("bo") + QChar(0x7f), 400}, bad_name{"ann", 409},
                              bad_name{"ANN", 409}}) {
        const web_answer refused =
            json_call("POST", "/account", {{"username", b.name}, {"password", "secret1"}, {"signup_source", ""}});
        EXPECT_EQ(refused.status, b.status) << b.name.toStdString();
        EXPECT_FALSE(refused.json.value("error").toString().isEmpty()) << b.name.toStdString();
    }
    // The first body is cut short and the second is valid JSON but not an object; both must end as
    // 400.
    EXPECT_EQ(call("POST", "/account", "{\"username\": \"bob\", ").status, 400);
    EXPECT_EQ(call("POST", "/account", "[1, 2]").status, 400);
    EXPECT_EQ(json_call("POST", "/account", {{"username", "bob"}, {"password", ""}}).status, 400);
    // An array holding a string is not accepted in place of the string.
    EXPECT_EQ(json_call("POST", "/account", {{"username", QJsonArray{"bob"}}, {"password", "x"}}).status, 400);
    // One byte over the limit. The spaces are no JSON either, so getting 413 and not 400 shows
    // that the size is judged before the body is parsed.
    EXPECT_EQ(call("POST", "/account", QByteArray(server::web_service::max_body + 1, ' ')).status, 413);
}

TEST_F(web_service_test, a_repeated_social_identity_returns_its_account) {
    const QJsonObject social{
        {"username", "Ann Smith"}, {"email_address", ""},         {"first_name", ""},         {"country", ""},
        {"password", "100200300"}, {"signup_source", "facebook"}, {"signup_uid", "100200300"}};
    const web_answer first = json_call("POST", "/account", social);
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    // The name is taken by now, but the same source and signup_uid find the existing account, so
    // the answer is 200 with the same id and not 409.
    const web_answer again = json_call("POST", "/account", social);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json.value("signup_uid"), first.json.value("signup_uid"));
    EXPECT_GT(first.json.value("signup_uid").toInteger(), 0);

    const web_answer in = sign_in("Ann Smith:" + md5("100200300"), "Ann Smith");
    ASSERT_EQ(in.status, 200);
    // The signup_uid in the reply is the server's own account id, the one sign-in reports as
    // user_id, and not the provider's "100200300" that was sent.
    EXPECT_EQ(in.json.value("user_id"), first.json.value("signup_uid"));

    QJsonObject other = social;
    other["signup_uid"] = "999";
    EXPECT_EQ(json_call("POST", "/account", other).status, 409);  // same name, another identity
    // This request still carries the taken name and the foreign identity, yet an unknown source
    // gives 400, ahead of the 409 above.
    other["signup_source"] = "myspace";
    EXPECT_EQ(json_call("POST", "/account", other).status, 400);
}

// Each accepted call replaces the balance: 10.5 followed by 4 must read 4, where adding would give
// 14.5. The career call and the tips call write the same value.
TEST_F(web_service_test, both_tips_calls_set_one_balance_and_never_add) {
    const QString auth = register_account("ann");
    EXPECT_EQ(
        json_call("PUT", "/scores/career", {{"level", "2"}, {"round", "3"}, {"score", "0"}, {"tips", "10.5"}}, auth)
            .status,
        200);
    EXPECT_EQ(sign_in(auth, "ann").json.value("current_tips").toDouble(), 10.5);
    EXPECT_EQ(json_call("PUT", "/account/tips", {{"total_tips", "4"}}, auth).status, 200);
    EXPECT_EQ(sign_in(auth, "ann").json.value("current_tips").toDouble(), 4);
    EXPECT_EQ(json_call("PUT", "/account/tips", {{"total_tips", 7.25}}, auth).status, 200);  // a number works too
    EXPECT_EQ(sign_in(auth, "ann").json.value("current_tips").toDouble(), 7.25);

    // "nan" needs a refusal of its own because Qt's text conversion accepts it as a double. The
    // empty object stands for a missing key.
    for (const QJsonObject& bad : {QJsonObject{{"total_tips", "lots"}}, QJsonObject{{"total_tips", "-1"}},
                                   QJsonObject{{"total_tips", "nan"}}, QJsonObject{}}) {
        EXPECT_EQ(json_call("PUT", "/account/tips", bad, auth).status, 400);
    }
    // A level must be a whole number. The call is refused as a whole, so its tips of 1 must not
    // reach the balance either.
    EXPECT_EQ(json_call("PUT", "/scores/career", {{"level", "1.5"}, {"round", "1"}, {"tips", "1"}}, auth).status, 400);
    EXPECT_EQ(call("PUT", "/account/tips", "not json", auth).status, 400);
    EXPECT_EQ(json_call("PUT", "/account/tips", {{"total_tips", "99"}}, "ann:" + md5("wrong")).status, 401);
    // Still the last accepted value, which proves that none of the refused calls above wrote
    // anything, the one with 99 tips included.
    EXPECT_EQ(sign_in(auth, "ann").json.value("current_tips").toDouble(), 7.25);
}

// Both sides report the same match, and each report touches only the reporter's row. If a report
// counted for the opponent too, ann would end with two wins and bob with two losses.
TEST_F(web_service_test, a_match_result_counts_for_its_caller_only) {
    const QString ann = register_account("ann");
    const QString bob = register_account("bob");
    EXPECT_EQ(
        json_call("PUT", "/scores/h2h", {{"result", "win"}, {"score", "0"}, {"tips", "3"}, {"opponent", "bob"}}, ann)
            .status,
        200);
    EXPECT_EQ(
        json_call("PUT", "/scores/h2h", {{"result", "loose"}, {"score", "0"}, {"tips", "1"}, {"opponent", "ann"}}, bob)
            .status,
        200);
    // Score and tips may be left out of a result.
    EXPECT_EQ(json_call("PUT", "/scores/h2h", {{"result", "tie"}, {"opponent", "bob"}}, ann).status, 200);
    // The accepted word for a loss is "loose", so "lose" is refused. The next call is refused
    // because ann names herself as the opponent.
    EXPECT_EQ(json_call("PUT", "/scores/h2h", {{"result", "lose"}, {"opponent", "bob"}}, ann).status, 400);
    EXPECT_EQ(json_call("PUT", "/scores/h2h", {{"result", "win"}, {"opponent", "ann"}}, ann).status, 400);

    const QJsonArray rows =
        call("GET", "/scores/leaderboard/h2h?country=", {}, ann).json.value("leaderboard").toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject first = rows[0].toObject(), second = rows[1].toObject();
    EXPECT_EQ(first.value("username"), "ann");
    EXPECT_EQ(first.value("h2h_wins").toInt(), 1);
    EXPECT_EQ(first.value("h2h_ties").toInt(), 1);
    EXPECT_EQ(first.value("h2h_looses").toInt(), 0);
    EXPECT_EQ(second.value("h2h_wins").toInt(), 0);
    EXPECT_EQ(second.value("h2h_looses").toInt(), 1);
    EXPECT_EQ(first.value("career_tips").toDouble(), 0);  // a result never touches the balance
}

TEST_F(web_service_test, leaderboards_are_ordered_and_filtered_by_country) {
    struct player {
        QString name;
        QString country;
        double tips;
        int wins;
    };
    // The figures make the two boards differ: by tips the order is bob 80, dee 65, ann 50, cid 20,
    // and by wins dee 3, bob 2, cid 1, ann 0. Neither matches the order of registration, so an
    // unsorted board would fail.
    const QList<player> players = {
        {"ann", "US", 50, 0}, {"bob", "MX", 80, 2}, {"cid", "US", 20, 1}, {"dee", "", 65, 3}};
    // Holds the last player's credentials after the loop, so the boards are read as dee, who has
    // no country. The filter therefore has to come from the query and not from the caller.
    QString auth;
    for (const player& p : players) {
        auth = register_account(p.name);
        ASSERT_EQ(json_call("PUT", "/account", {{"username", p.name}, {"country", p.country}}, auth).status, 200);
        json_call("PUT", "/account/tips", {{"total_tips", QString::number(p.tips)}}, auth);
        for (int i = 0; i < p.wins; ++i) {
            // A result against oneself is refused, hence the choice of opponent by name.
            json_call("PUT", "/scores/h2h", {{"result", "win"}, {"opponent", p.name == "ann" ? "bob" : "ann"}}, auth);
        }
    }
    EXPECT_EQ(names_of(call("GET", "/scores/leaderboard/career?country=", {}, auth)),
              QStringList({"bob", "dee", "ann", "cid"}));
    EXPECT_EQ(names_of(call("GET", "/scores/leaderboard/h2h?country=", {}, auth)),
              QStringList({"dee", "bob", "cid", "ann"}));
    EXPECT_EQ(names_of(call("GET", "/scores/leaderboard/career?country=US", {}, auth)), QStringList({"ann", "cid"}));
    // The filter ignores case: "us" finds the players stored under "US".
    EXPECT_EQ(names_of(call("GET", "/scores/leaderboard/h2h?country=us", {}, auth)), QStringList({"cid", "ann"}));
    const web_answer row = call("GET", "/scores/leaderboard/career?country=MX", {}, auth);
    EXPECT_EQ(row.json.value("leaderboard").toArray()[0].toObject().value("country"), "MX");
    EXPECT_EQ(row.json.value("leaderboard").toArray()[0].toObject().value("career_tips").toDouble(), 80);
    // Text that is no country code is an error and not an empty board. The call after it carries
    // no credentials and gets 401.
    EXPECT_EQ(call("GET", "/scores/leaderboard/career?country=...", {}, auth).status, 400);
    EXPECT_EQ(call("GET", "/scores/leaderboard/career?country=").status, 401);
}

TEST_F(web_service_test, a_profile_save_changes_that_account_and_its_password) {
    const QString ann = register_account("ann", "secret1");
    register_account("bob", "secret2");
    const web_answer saved = json_call("PUT", "/account",
                                       {{"username", "ann"},
                                        {"first_name", "Annie"},
                                        {"country", "it"},
                                        {"email_address", "a@b.it"},
                                        {"password", "n3wpass"}},
                                       ann);
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    // Comparing the whole object also proves that the password is not echoed. The country was sent
    // as "it" and comes back in capitals.
    EXPECT_EQ(
        saved.json,
        (QJsonObject{{"username", "ann"}, {"first_name", "Annie"}, {"country", "IT"}, {"email_address", "a@b.it"}}));
    // The old digest stops working as soon as the save is answered, so the rest of the test signs
    // in with the new one.
    EXPECT_EQ(sign_in(ann, "ann").status, 401);
    const QString fresh = "ann:" + md5("n3wpass");
    ASSERT_EQ(sign_in(fresh, "ann").status, 200);

    // Missing keys keep what was stored; no password key keeps the password.
    EXPECT_EQ(
        json_call("PUT", "/account", {{"username", "ann"}, {"first_name", "Ann"}}, fresh).json.value("email_address"),
        "a@b.it");
    EXPECT_EQ(sign_in(fresh, "ann").json.value("first_name"), "Ann");

    // Ann's credentials cannot save under bob's name. The next check reads bob's account with his
    // own password and finds his first name unchanged.
    EXPECT_EQ(json_call("PUT", "/account", {{"username", "bob"}, {"first_name", "Mallory"}}, fresh).status, 400);
    EXPECT_EQ(sign_in("bob:" + md5("secret2"), "bob").json.value("first_name"), "First");
    EXPECT_EQ(json_call("PUT", "/account", {{"username", "ann"}, {"country", "..."}}, fresh).status, 400);
    EXPECT_EQ(json_call("PUT", "/account", {{"username", "ann"}, {"password", ""}}, fresh).status, 400);
    // Covers both refusals above: the country is still "IT", and signing in at all shows that the
    // empty password was not stored.
    EXPECT_EQ(sign_in(fresh, "ann").json.value("country"), "IT");
}

TEST_F(web_service_test, recovery_says_whether_the_address_is_known_and_the_feed_has_a_dozen_facts) {
    register_account("ann", "secret1", "ann@bar.example");
    // The address was stored in lower case, so the match ignores case.
    EXPECT_TRUE(json_call("POST", "/account/forgot-user", {{"email_address", "ANN@bar.example"}})
                    .json.value("email_sent")
                    .toBool());
    const web_answer unknown = json_call("POST", "/account/forgot-user", {{"email_address", "nobody@bar.example"}});
    // An unknown address is an ordinary answer with email_sent false, not an error status.
    EXPECT_EQ(unknown.status, 200);
    EXPECT_FALSE(unknown.json.value("email_sent").toBool());

    const QJsonArray en = call("GET", "/didyouknow?lang=en").json.value("didyouknow").toArray();
    const QJsonArray es = call("GET", "/didyouknow?lang=es").json.value("didyouknow").toArray();
    // These sizes are asserted, not just expected, because the first element of each list is read
    // next.
    ASSERT_EQ(en.size(), 12);
    ASSERT_EQ(es.size(), 12);
    EXPECT_NE(en[0].toObject().value("body"), es[0].toObject().value("body"));
    for (const QJsonValue& fact : en) EXPECT_FALSE(fact.toObject().value("body").toString().isEmpty());
}

TEST_F(web_service_test, accounts_survive_a_restart_on_the_same_folder) {
    const QString auth = register_account("ann");
    json_call("PUT", "/account/tips", {{"total_tips", "42"}}, auth);
    // Nobody called bob is registered in this test; the win still counts, as the check after the
    // restart shows.
    json_call("PUT", "/scores/h2h", {{"result", "win"}, {"opponent", "bob"}}, auth);
    restart();
    // The credentials from before the restart are used again, so the account and its password
    // digest must both have been read back from the folder.
    const web_answer in = sign_in(auth, "ann");
    ASSERT_EQ(in.status, 200);
    EXPECT_EQ(in.json.value("current_tips").toDouble(), 42);
    EXPECT_EQ(call("GET", "/scores/leaderboard/h2h?country=", {}, auth)
                  .json.value("leaderboard")
                  .toArray()[0]
                  .toObject()
                  .value("h2h_wins")
                  .toInt(),
              1);
    // The name has to stay taken after a restart, or a second account could claim it.
    EXPECT_EQ(json_call("POST", "/account", {{"username", "ann"}, {"password", "x"}}).status, 409);
}

}  // namespace
}  // namespace korvel::testing
