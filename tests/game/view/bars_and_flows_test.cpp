// The slide-in bars, the amount picker, the head-to-head end of a match and
// the recipe manager's save, on the real game screen.

#include "_config.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ui/_areas/_area_tools_ui.h"
#include "_module_game/_ui/_h2h_link.h"
#include "_module_game/_ui/_interfaz/_amount_picker_ui.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_top_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_tips_display_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_scroll_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "game/view/game_screen_fixture.h"
#include "runtime/input/input_events.h"
#include "runtime/net/http.h"
#include "runtime/net/json.h"
#include "runtime/net/loopback_server.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_messagebox/_career_popups.h"

namespace korvel::testing {
namespace {

// ---- the amount picker's wheels ----

TEST(AmountPicker, EachActionGetsItsWheelsAndItsStopState) {
    // Writes a row as one string, with "+" before a sub label: "1" with "1/2" gives "1+1/2", and a
    // fraction without a whole number gives "+1/8". The checked at() makes a missing wheel throw
    // instead of reading past the end.
    const auto labels = [](const picker_specs& t, std::size_t column) {
        QStringList out;
        for (const auto& row : t._slider_info.at(column))
            out << row._label + (row._sub_label.isEmpty() ? "" : "+" + row._sub_label);
        return out;
    };
    // From the blender the only choice is the whole content, so there is one wheel and no second
    // one for the unit.
    const picker_specs all = _amount_picker_ui::wheel_table(id::LIQUID, bar::BLENDER, QStringLiteral("#_OZ"));
    ASSERT_EQ(all._slider_info.size(), 1u);
    EXPECT_EQ(labels(all, 0), QStringList{QStringLiteral("ALL")});

    const picker_specs oz = _amount_picker_ui::wheel_table(id::LIQUID, bar::BOTTLE, QStringLiteral("#_OZ"));
    ASSERT_EQ(oz._slider_info.size(), 2u);
    const auto& rows = oz._slider_info[0];
    // Three named rows and 76 measures. That fits six fractions below the first ounce and seven
    // rows for each ounce from 1 to 10: 3 + 6 + 70 = 79.
    ASSERT_EQ(rows.size(), 79u);
    EXPECT_EQ(labels(oz, 0).mid(0, 4), (QStringList{"SPLASH", "DASH", "FILL", "+1/8"}));
    EXPECT_EQ(rows[0]._value.toInt(), 1000);
    EXPECT_EQ(rows[1]._value.toInt(), 250);
    // FILL is a text marker among numeric values, so code that reads a row's value has to tell the
    // two apart before converting it.
    EXPECT_EQ(rows[2]._value.toString(), _amount_picker_ui::FILL);
    // The row is found by its label, and indexOf gives -1 when it is absent. The assertion keeps
    // that -1 from being cast to a huge index below.
    const int one_and_a_half = int(labels(oz, 0).indexOf(QStringLiteral("1+1/2")));
    ASSERT_GT(one_and_a_half, 0);
    EXPECT_EQ(rows[std::size_t(one_and_a_half)]._value.toInt(), 6000);
    EXPECT_EQ(labels(oz, 1), QStringList{QStringLiteral("oz")});

    const picker_specs ml = _amount_picker_ui::wheel_table(id::LIQUID, bar::BOTTLE, QStringLiteral("#_ML"));
    EXPECT_EQ(labels(ml, 0).mid(0, 10),
              (QStringList{"SPLASH", "DASH", "FILL", "4", "8", "10", "15", "20", "23", "30"}));
    // The ounce row's index is reused on the millilitre wheel, which works only while both wheels
    // list the same measures in the same order. One and a half ounces is labelled 30 + 15 = 45.
    EXPECT_EQ(ml._slider_info[0][std::size_t(one_and_a_half)]._label, QStringLiteral("45"));
    EXPECT_EQ(ml._slider_info[0][std::size_t(one_and_a_half)]._value.toInt(), 6000) << "values keep the ounce";
    // The last row is 10 3/4 oz, at 30 for an ounce and 23 for three quarters: 300 + 23 = 323.
    EXPECT_EQ(labels(ml, 0).last(), QStringLiteral("323"));

    // Time ignores the ounce setting and brings its own unit. The third row is worth 3000, so the
    // values are milliseconds while the wheel shows seconds.
    const picker_specs seconds = _amount_picker_ui::wheel_table(id::TIME, bar::SPOON, QStringLiteral("#_OZ"));
    EXPECT_EQ(seconds._slider_info[0].size(), 10u);
    EXPECT_EQ(seconds._slider_info[0][2]._value.toInt(), 3000);
    EXPECT_EQ(labels(seconds, 1), QStringList{QStringLiteral("sec")});

    // A scoop is asked for as a unit, yet its single row is typed as liquid: the tool, not just
    // the wheel type, decides what a row means.
    const picker_specs scoop = _amount_picker_ui::wheel_table(id::UNIT, bar::SCOOP, QStringLiteral("#_OZ"));
    EXPECT_EQ(labels(scoop, 0), QStringList{QStringLiteral("SCOOP")});
    EXPECT_EQ(scoop._slider_info[0][0]._type, id::LIQUID);
    EXPECT_EQ(_amount_picker_ui::wheel_table(id::UNIT, QStringLiteral("#_PRIORITY"), "#_OZ")._slider_info[0].size(),
              10u);
    EXPECT_EQ(
        _amount_picker_ui::wheel_table(id::UNIT, QStringLiteral("#_SET_RECIPE_LEVEL"), "#_OZ")._slider_info[0].size(),
        7u);

    // Each action is paired with its wheel and the state reported once the amount is chosen.
    // Dumping needs no amount, so both of its answers are empty strings.
    const struct {
        const char *action, *wheel, *state;
    } actions[] = {{"#_POUR", "#_LIQUID", "#_STOP_POURING"},
                   {"#_MUDDLE", "#_TIME", "#_STOP_MUDDLING"},
                   {"#_BLEND", "#_TIME", "#_STOP_BLENDING"},
                   {"#_SCOOP_ICE", "#_UNIT", "#_SCOOPING_ICE"},
                   {"#_DUMP", "", ""}};
    for (const auto& a : actions) {
        EXPECT_EQ(_amount_picker_ui::wheel_type_of(a.action), QString::fromLatin1(a.wheel)) << a.action;
        EXPECT_EQ(_amount_picker_ui::state_of(a.action), QString::fromLatin1(a.state)) << a.action;
    }
}

struct Bars : ::testing::Test {
    game_screen game;
    // Long enough for a bar to finish its slide; a position read earlier could lie between two
    // stops.
    void settle() { game.advance(700); }
    // Rounds to the nearest whole number, so a slide that ends a hair off its stop still compares
    // equal to the integer positions.
    int y(const node* n) const { return int(std::lround(n->y())); }
};

TEST_F(Bars, AnAnsweredPickerSendsTheFirstWheelOnceAsContentForTheController) {
    game.open(id::SHOW_RECIPE_MANAGER);
    std::vector<_recipe_manager_action> sent;
    game.ui().on(ON_RECIPE_MANGER_UPDATE, game.shell, [&](const _recipe_manager_action& got) { sent.push_back(got); });
    // Two actions in the request become the two buttons counted further down. The first one, the
    // pour, is active when the picker opens and decides the state that is sent.
    const auto request = amount_picker_request{._actions = {QStringLiteral("#_POUR"), QStringLiteral("#_STIR")},
                                               ._tool = bar::BOTTLE,
                                               ._item = QStringLiteral("#_GIN")};
    for (_menu_button* b : game.ui()._area_recipents()->glass_menu()->ui_items())
        if (b->btn_element_properties()->_type == QLatin1String("#_HIGHBALL")) game.tap(*b);
    game.advance(600);
    game.ui()._show_amount_picker(request);
    // A handle turns empty when its node is destroyed, so it can be tested after the second
    // request; a plain pointer would dangle there.
    handle<_amount_picker_ui> first = game.ui()._amount_picker();
    game.ui()._show_amount_picker(request);
    _amount_picker_ui* picker = game.ui()._amount_picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(first) << "a second request replaces the picker";
    settle();
    ASSERT_EQ(picker->_btns().size(), 2u);
    ASSERT_NE(picker->picker(), nullptr);
    game.tap(*picker->picker()->ok_button());
    // The second tap follows with no time in between, while the first answer may still be closing
    // the picker. Only one action may come out of the two.
    game.tap(*picker->picker()->ok_button());
    game.advance(1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]._action, bar::ADD_CONTENT);
    // std::get throws if the parameters hold another type, so this line also checks that the
    // answer travels as an amount pick.
    const auto& pick = std::get<_amount_pick>(sent[0]._params);
    EXPECT_EQ(pick._state, QStringLiteral("#_STOP_POURING"));
    EXPECT_DOUBLE_EQ(pick._action_time, 1000) << "the first row is a splash";
    EXPECT_DOUBLE_EQ(pick._action_counter, 1000);
}

TEST_F(Bars, TheTopBarStepsThroughItsStopsByMode) {
    game.open(id::SHOW_PRACTICE_MODE);
    // The taps below are counted from the closed position, so the bar has to be closed first.
    game.close_bar();
    _top_slice_bar_ui* top = game.ui()._top_slice_bar();
    const std::vector<int> practice = top->_open_pos();
    ASSERT_EQ(practice.size(), 2u);
    EXPECT_EQ(y(top), top->_close_pos());
    // From closed, a tap leads to stop 1, the next closes the bar, and a third opens it at stop 1
    // again. Stop 0 exists in the list but no tap here leads to it.
    for (int expected : {practice[1], top->_close_pos(), practice[1]}) {
        game.tap(*top->_main_bar());
        settle();
        EXPECT_EQ(y(top), expected);
    }
    EXPECT_FALSE(top->button(QStringLiteral("pause"))->visible() == false) << "practice offers the pause";

    game.open(id::SHOW_CAREER_MODE);
    // Fetched again because the earlier pointer belongs to the screen that was just replaced.
    top = game.ui()._top_slice_bar();
    settle();
    const std::vector<int> career = top->_open_pos();
    ASSERT_EQ(career.size(), 3u);
    EXPECT_EQ(y(top), career[1]) << "the level strip brings the bar to its first stop";
    // The level popup lies over the bar; the strip hears its presses all the same.
    for (int expected : {career[2], top->_close_pos(), career[1], career[2]}) {
        // The press goes straight to the bar's node, so whatever lies over it cannot take it. The
        // walk starts at stop 1, where the bar already stands, and wraps: stop 2, closed, stop 1,
        // stop 2.
        pointer_event press(pointer_events::DOWN, game_screen::centre(*top->_main_bar()));
        top->_main_bar()->dispatch(press);
        settle();
        EXPECT_EQ(y(top), expected);
    }
    EXPECT_NE(top->tips_display(), nullptr);
    // With the strip as their parent the tips move along with it and stay in sight at each stop,
    // closed included.
    EXPECT_EQ(top->tips_display()->parent(), top->_main_bar()) << "the level tips show on the closed bar";
    EXPECT_EQ(top->tips_goal()->_text(), QString::number(_game_stats::getInstance()._level_tips_goal()) + ".00$");

    game.open(id::SHOW_RECIPE_MANAGER);
    top = game.ui()._top_slice_bar();
    EXPECT_FALSE(top->button(QStringLiteral("pause"))->visible()) << "no pause in the recipe manager";
    // With the pause gone the help button stands alone, so its middle is measured, x plus half the
    // width, with one unit of slack for rounding.
    EXPECT_NEAR(top->button(QStringLiteral("help"))->x() + top->button(QStringLiteral("help"))->width() / 2, 240, 1);
}

TEST_F(Bars, PastTheLastLevelTheCareerStripNamesTheLastLevel) {
    auto& stats = _game_stats::getInstance();
    // The statistics are one shared instance, so the real level is kept here and put back before
    // the first assertion; a failing check then cannot leave level 99 to other tests.
    const int stored = stats._carrier_actual_level();
    stats._carrier_actual_level(99);
    game.open(id::SHOW_CAREER_MODE);
    settle();
    const QString shown = game.ui()._top_slice_bar()->level_name()->_text();
    stats._carrier_actual_level(stored);
    // The expected name is the label with the highest level id in the current language. The strip
    // shows it in capitals, the level card as it is stored.
    const sql_result last = _db_manager::getInstance().take(
        "SELECT _label FROM _level_carrier_label WHERE _language = ? ORDER BY _id_level DESC LIMIT 1",
        {sql_value(std::int64_t(_main_setup::getInstance()._language()))});
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(shown, last[0][0].to_text().toUpper());
    EXPECT_EQ(_level_info_messageBox::level_name(99), last[0][0].to_text()) << "and so does the level card";
}

// Every one-line caption of the bottom bar, handle and panel buttons alike, has
// a box tall enough for its whole line: no descender is cut off.
TEST_F(Bars, TheBottomBarsCaptionsKeepTheirDescenders) {
    game.open(id::SHOW_PRACTICE_MODE);
    settle();
    // Held in a std::function and captured by reference so that it can call itself. A hidden node
    // ends the walk for its whole subtree, since captions nobody sees need no room.
    std::function<void(const node&)> check = [&](const node& n) {
        if (!n.visible()) return;
        // The cast gives null for nodes that are not text, and multi-line or empty fields are
        // passed over, because the rule is about a single line.
        if (auto* t = dynamic_cast<const text_field*>(&n); t && !t->multiline() && !t->text().isEmpty()) {
            // The line needs its own height plus a gutter above and one below; half a unit is
            // allowed for fractional font metrics.
            EXPECT_GE(t->box_height() + 0.5, t->text_height() + 2 * text_gutter) << t->text().toStdString();
        }
        for (int i = 0; i < n.child_count(); ++i) check(*n.child_at(i));
    };
    check(*game.ui()._bottom_slice_bar()->_main_bar_elements());
    // The panel buttons are kept in an array of their own, which may have empty places, so each
    // entry is tested before it is walked.
    for (const auto& b : game.ui()._bottom_slice_bar()->_btns_array)
        if (b) check(*b);
}

TEST_F(Bars, TheBottomBarClosesOnItsHandleAndPicksFromTheSpeedRackAfterClosing) {
    game.open(id::SHOW_PRACTICE_MODE);
    _bottom_slice_bar_ui* bar = game.ui()._bottom_slice_bar();
    settle();
    // The tap below has to close an open bar; had the bar started closed, the same tap would prove
    // nothing.
    ASSERT_NE(y(bar), bar->_close_pos()) << "practice opens at the recipe book";
    game.tap(*bar->_main_bar());
    settle();
    EXPECT_EQ(y(bar), bar->_close_pos());
    game.tap(*bar->handle_button(1));
    settle();
    // Button and stop numbers differ: handle button 1 leads to entry 2 of the open positions.
    EXPECT_EQ(y(bar), bar->_open_pos()[2]) << "the speed rack stop";

    // Both listeners write into one list, so the list keeps the order of the two events and not
    // just the fact that both came.
    QStringList heard;
    bar->on(ON_CLOSE_SLIDE_BAR, game.shell, [&](event&) { heard << QStringLiteral("close"); });
    bar->on(ON_MENU_PICK, game.shell, [&](const _menu_pick& got) { heard << got._properties->_content; });
    ASSERT_NE(bar->speed_rack(), nullptr);
    game.advance(1500);
    ASSERT_FALSE(bar->speed_rack()->ui_items().empty());
    _menu_button* first = bar->speed_rack()->ui_items().front();
    game.tap(*first);
    settle();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], QStringLiteral("close"));
    EXPECT_EQ(heard[1], first->btn_element_properties()->_content);
    // The pick must also get past the bar: the tool manager now holds the very content that the
    // event named.
    EXPECT_EQ(game.ai()._tool_manager->actual_tool()->get_info()->_content, heard[1]);
}

// ---- head-to-head ----

struct match_link : _h2h_link {
    // Two lists filled side by side, the action names for quick comparison and the whole messages
    // for their contents; entry i of one belongs to entry i of the other.
    QStringList sent;
    std::vector<mpx_message_specs> messages;
    int continues = 0;
    QString player_name() const override { return QStringLiteral("ana"); }
    QString opponent_name() const override { return QStringLiteral("bo"); }
    void _sent_prv_msg(const mpx_message_specs& specs) override {
        sent << specs._action;
        messages.push_back(specs);
    }
    void _send_continue_game() override { ++continues; }
    // The answer comes from the flag, whatever the event says, so a test decides who is leaving by
    // setting it before it dispatches. It starts as false: somebody else.
    bool is_opponent_leaving(const mpx_user_event&) const override { return opponent_leaves; }
    bool opponent_leaves = false;
};

struct Match : ::testing::Test {
    loopback_server web;
    game_screen game;
    own<match_link> link = make<match_link>();
    // The web address and the current link are set before the match opens, so the game talks to
    // the local server and the recording link from its first step.
    void SetUp() override {
        web.answers["/scores/h2h"] = loopback_server::response(201, "{}");
        _config::_WS_PATH(web.url("/"));
        _h2h_link::set_current(link.get());
        game.open(id::SHOW_HEAD2HEAD_GAME);
    }
    // The current link is a plain pointer to an object the fixture owns. TearDown runs before the
    // members are destroyed, so clearing it here keeps the pointer from outliving the link.
    void TearDown() override { _h2h_link::set_current(nullptr); }
    // The match results the game sent to the web service, once they have arrived.
    QStringList posted_results() {
        game.app->platform().net->wait(5000);
        QStringList results;
        // Other requests to the same server are passed over. A match result whose body cannot be
        // parsed still adds an empty string, so a broken post shows up in the comparison instead
        // of vanishing.
        for (const auto& r : web.received)
            if (r.target == "/scores/h2h")
                results << parse_json(QString::fromUtf8(r.body)).value_or(QJsonValue()).toObject()["result"].toString();
        return results;
    }
    // Plays an incoming private message under the name "bo", the one the link gives as the
    // opponent's.
    void opponent(const QJsonObject& data) {
        dispatch_custom(*link, ON_MPX_PRIVATE_MESSAGE,
                        mpx_private_message{
                            ._sender = QStringLiteral("bo"), ._message = QStringLiteral("served"), ._params = data});
    }
    // Takes a JSON value instead of a number, so that a claim can arrive as text, as a number or
    // as nonsense.
    void opponent_serves(const QJsonValue& tips) {
        opponent(QJsonObject{{"_action", "#_H2H_DELIVERING"}, {"_tips", tips}});
    }
};

// The opponent hears of each stroke as it starts and of each ingredient as
// its pour ends; other states, and a state that no tool reports, say nothing.
TEST_F(Match, TheOpponentHearsOfEachStrokeAndOfWhatWasPoured) {
    // Empties both records before each event, so every case sees only its own messages. The result
    // is read right after the dispatch, with no time advanced, so the message has to go out within
    // it.
    const auto sent_on = [&](const QString& state, content_list content = {}) {
        link->sent.clear();
        link->messages.clear();
        dispatch_custom(game.ai(), ON_ACTION_UPDATE, _action_update{{._state = state, ._content = std::move(content)}});
        return link->sent;
    };
    // Four strokes are told at their start. A pour is not: it is told at its stop, and only when
    // there is content to name, which is why the stop without content sends nothing here.
    const struct {
        QString state;
        QStringList sent;
    } cases[] = {
        {bar::SCOOPING_ICE, {"#_H2H_SCOOPING_ICE"}},
        {bar::MUDDLING, {"#_H2H_MUDDLING"}},
        {bar::SHAKING, {"#_H2H_SHAKING"}},
        {bar::STIRRING, {"#_H2H_STIRRING"}},
        {bar::ICE_ON_SCOOPE, {}},
        {bar::POURING, {}},
        {bar::STOP_POURING, {}},
        {bar::STOP_MUDDLING, {}},
        {bar::STOP_SHAKING, {}},
        {bar::STOP_STIRRING, {}},
        {bar::SQUEEZE, {}},
        {bar::STOP_SQUEEZE, {}},
        {bar::FLIP, {}},
        {"#_EMPTY_SCOOP", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(sent_on(c.state), c.sent) << c.state.toStdString();

    content_entry poured = _contents_item::make();
    poured->_item(QStringLiteral("#_VODKA"));
    EXPECT_EQ(sent_on(bar::STOP_POURING, {poured}), QStringList{"#_H2H_POURING"});
    EXPECT_EQ(link->messages.front()._content, QStringLiteral("#_VODKA"));
    // The same entry is sent once more with its item cleared, so the missing name is the only
    // difference from the case that did send.
    poured->_item(QString());
    EXPECT_TRUE(sent_on(bar::STOP_POURING, {poured}).isEmpty()) << "an action on the whole content names nothing";
}

// The tip goes to the opponent as the very number the drink earned, and the
// score shows it in cents.
TEST_F(Match, ADeliveredTipReachesTheOpponentAsItsNumber) {
    // The log is shared with the delivery result, so what the game writes into it can be read here
    // afterwards.
    auto log = std::make_shared<_recipe_log_entry>();
    log->_recipe_name = QStringLiteral("Mojito");
    // As doubles this sum is 0.30000000000000004, not 0.3, so the exact comparisons below would
    // notice any rounding or trip through text on the way.
    const double earned = 0.1 + 0.2;
    dispatch_custom(game.ai(), ON_RECIPIENT_DELIVERED,
                    _delivery_result{._accuracy = 95, ._time = "00:20", ._tips = earned, ._log = log});
    ASSERT_EQ(link->sent, QStringList{"#_H2H_DELIVERING"});
    EXPECT_EQ(link->messages.front()._params._tips, earned);
    EXPECT_EQ(link->messages.front()._params._recipe_name, QStringLiteral("Mojito"));
    EXPECT_EQ(log->_tips, earned) << "the report keeps the same number";
}

TEST_F(Match, TipsThatAreNoAmountCountAsNothingAndDeliveriesPastTheMatchAreIgnored) {
    _game_stats& stats = _game_stats::getInstance();
    // Three drinks a player make a match, so the opponent's list is full after three entries; the
    // claims below count on that.
    ASSERT_EQ(stats._h2h_recipes_in_round(), 3);
    opponent(QJsonObject{{"_action", "#_H2H_POURING"}});
    EXPECT_TRUE(stats._h2h_tips_opponent_arr().isEmpty()) << "a pour is only a toast";
    // The first two claims are no amounts, yet each still uses up a drink and is stored as 0. The
    // third is kept as 1.25, and the fourth finds the list full and is dropped, leaving 0, 0,
    // 1.25.
    opponent_serves("nan");
    opponent_serves("-4");
    opponent_serves("1.25");
    opponent_serves("9");
    EXPECT_EQ(stats._h2h_tips_opponent_arr(), (QList<double>{0, 0, 1.25}));
    EXPECT_DOUBLE_EQ(stats._h2h_tips_opponent(), 1.25);
}

// One drink earns at most 3.1 (perfect, at once, two flair moves); a claim
// beyond it, or one written other than as a plain decimal, counts as nothing.
TEST_F(Match, AClaimBeyondWhatOneDrinkEarnsCountsAsNothing) {
    _game_stats& stats = _game_stats::getInstance();
    // The same huge value is sent as text and then as a number, so neither form gets round the
    // limit. The limit itself, 3.1, still counts.
    opponent_serves("1e308");
    opponent_serves(1e308);
    opponent_serves("3.1");
    EXPECT_EQ(stats._h2h_tips_opponent_arr(), (QList<double>{0, 0, 3.1}));
}

TEST_F(Match, OnlyAPlainDecimalClaimCounts) {
    _game_stats& stats = _game_stats::getInstance();
    // The first claim is a hundredth above the limit. The other two would be allowed amounts, 2.5
    // and 2, and count as nothing only for their form: one has an exponent, the other a leading
    // blank.
    opponent_serves("3.11");
    opponent_serves("2.5e0");
    opponent_serves(" 2");
    EXPECT_EQ(stats._h2h_tips_opponent_arr(), (QList<double>{0, 0, 0}));
}

TEST_F(Match, TheResultComesOnceInWholeCentsAndAPlayAgainAnswerSendsOneRequest) {
    _game_stats& stats = _game_stats::getInstance();
    // The local side is complete with three drinks, the last worth nothing. Their sum as doubles
    // is slightly above 0.3, so comparing it directly with the opponent's 0.3 would make a winner
    // out of a tie.
    for (double t : {0.1, 0.2, 0.0}) stats._h2h_tips_local(t);
    opponent_serves("0.3");
    EXPECT_FALSE(game.ui().result_shown()) << "the opponent has one drink to go";
    opponent_serves("0");
    opponent_serves("0");
    ASSERT_TRUE(game.ui().result_shown());
    _anim_h2h_win_lose* splash = nullptr;
    // The splash is looked up by its type among the view's children, and the search ends at the
    // first one found.
    for (int i = 0; i < game.ui().child_count() && !splash; ++i)
        splash = dynamic_cast<_anim_h2h_win_lose*>(game.ui().child_at(i));
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->panel(), nullptr);
    EXPECT_EQ(splash->panel()->main_text()->_text(), QStringLiteral("IT'S A TIE")) << "0.1 + 0.2 is 0.30 in cents";
    EXPECT_EQ(splash->panel()->title()->_text(), QStringLiteral("0.30$ vs. 0.30$"));
    // Both ways to end a match are tried again after the result is out, a further check and a
    // time-out. Neither may bring a second result; the single post at the end of the test confirms
    // it.
    game.ui().check_end_h2h();
    dispatch_custom(*game.ui()._top_slice_bar(), ON_TIME_OUT);
    EXPECT_EQ(game.ui()._top_slice_bar()->_mc_clock(), nullptr) << "the countdown goes with the result";
    game.advance(4500);
    auto* ask = game.ui()._msg_box();
    ASSERT_NE(ask, nullptr) << "the play-again question 4 s later";
    dispatch_custom(*ask, ON_MESSAGEBOX_PRESS_BUTTON, _dialog_answer{id::YES});
    EXPECT_EQ(link->continues, 1);
    EXPECT_EQ(posted_results(), QStringList{QStringLiteral("tie")}) << "one result, posted once";
}

TEST_F(Match, OnlyTheOpponentLeavingEndsTheMatchAndTheLocalLastDrinkStartsTheCountdown) {
    // The flag is still false here, so the same event that ends the match further down must pass
    // without a dialog.
    dispatch_custom(*link, ON_MPX_USER_LEFT_ROOM);
    EXPECT_EQ(game.ui()._msg_box(), nullptr) << "somebody else left the room";
    _game_stats& stats = _game_stats::getInstance();
    for (double t : {1.0, 1.0, 1.0}) stats._h2h_tips_local(t);
    // The tips were put straight into the statistics, without a delivery, so the check has to be
    // called by hand. The local side has its three drinks and the opponent none: the match goes
    // on, now against the countdown.
    game.ui().check_end_h2h();
    ASSERT_NE(game.ui()._top_slice_bar()->_mc_clock(), nullptr);
    EXPECT_TRUE(game.ui()._top_slice_bar()->_mc_clock()->visible());
    EXPECT_NE(game.ui()._moves_panel(), nullptr) << "the waiting panel";
    // Set before the event, because the view asks the link who left while it handles the event.
    link->opponent_leaves = true;
    dispatch_custom(*link, ON_MPX_USER_LEFT_ROOM);
    ASSERT_NE(game.ui()._msg_box(), nullptr);
    dispatch_custom(*game.ui()._msg_box(), ON_MESSAGEBOX_PRESS_BUTTON, _dialog_answer{QStringLiteral("#_OK")});
    EXPECT_EQ(game.shell->actual_screen(), id::SHOW_HEAD2HEAD_MODE);
}

// ---- the recipe manager's save ----

TEST_F(Bars, ASaveThatWorkedShowsTheNoticeEmptiesTheGlassAndForgetsTheRecordingAndOneThatFailedKeepsBoth) {
    game.open(id::SHOW_RECIPE_MANAGER);
    _bottom_slice_bar_ui* bar = game.ui()._bottom_slice_bar();
    bar->_store_actual_recipe({._name = QStringLiteral("House Sour")});
    const auto save = [&](std::optional<bool> saved) {
        // Works on a copy, so the save result is written into the event's recipe and not into the
        // one the bar holds.
        _actual_recipe recipe = *bar->actual_recipe();
        // The action is shared between the event and its listeners, so what a listener writes into
        // it is there for the view to read afterwards.
        keyed_event<_recipe_manager_action> e(
            ON_RECIPE_MANGER_UPDATE, std::make_shared<_recipe_manager_action>(
                                         _recipe_manager_action{._action = bar::SAVE_RECIPE, ._params = recipe}));
        // Stands in for whoever stores the recipe: the listener only writes the wanted outcome
        // into the action, and the view's handler then reacts to it as to a real save.
        game.ui().on(ON_RECIPE_MANGER_UPDATE, game.shell,
                     [saved](_recipe_manager_action& got) { std::get<_actual_recipe>(got._params)._saved = saved; });
        game.ui().handler_recipe_manager_action(e);
        // Takes the listener off again; otherwise the second save would be answered by both, the
        // earlier one still saying false.
        game.ui().off_owner(game.shell);
        game.advance(2500);
    };
    // The failed save goes first because it has to leave the recording in place, and the
    // successful one then has something to clear.
    save(false);
    EXPECT_EQ(game.ui()._msg_box(), nullptr);
    EXPECT_EQ(bar->actual_recipe()->_name, QStringLiteral("House Sour"));
    save(true);
    ASSERT_NE(game.ui()._msg_box(), nullptr);
    EXPECT_TRUE(bar->actual_recipe()->_name.isEmpty());
    EXPECT_EQ(y(bar), bar->_close_pos());
}

}  // namespace
}  // namespace korvel::testing

namespace korvel::testing {
namespace {

// A hosted panel that raises what the recipe book and the editor raise.
struct stand_in_panel : bottom_bar_panel {
    // What the user would have typed. The bar reads the texts through the two overrides below, so
    // a test only needs to fill these fields.
    QString name_typed, instructions_typed;
    QString txt_recipe_name_field() const override { return name_typed; }
    QString txt_instructions_field() const override { return instructions_typed; }
};

struct RecipePanels : Bars {
    // Handles, not pointers: when the bar replaces a panel its handle turns empty, which is how
    // the tests see that it has gone.
    handle<stand_in_panel> book, editor;
    void SetUp() override {
        auto& panels = bottom_bar_panels::current();
        panels.recipe_book = [this](recipe_id) {
            auto p = make<stand_in_panel>();
            book = p.get();
            return own<bottom_bar_panel>(std::move(p));
        };
        panels.recipe_editor = [this](std::shared_ptr<_actual_recipe>) {
            auto p = make<stand_in_panel>();
            p->name_typed = QStringLiteral("Typed Name");
            p->instructions_typed = QStringLiteral("Stir gently.");
            editor = p.get();
            return own<bottom_bar_panel>(std::move(p));
        };
        game.open(id::SHOW_RECIPE_MANAGER);
    }
    _bottom_slice_bar_ui& bar() const { return *game.ui()._bottom_slice_bar(); }
    // Opens the book and raises an action as its panel would, with the recipe's id as the
    // parameter. The last wait leaves time for what the action sets off, such as the bar closing.
    void from_book(const QString& action, recipe_id id) {
        bar()._open_recipe_book();
        settle();
        ASSERT_TRUE(book);
        dispatch_custom(*book, ON_RECIPE_MANGER_UPDATE,
                        _recipe_manager_action{._action = action, ._params = _recipe_ref{id}});
        game.advance(1000);
    }
};

TEST_F(RecipePanels, ASharedRecipeKeepsItsNameApartAndLeavesTheRecordingAlone) {
    // A recording is put in place first, so a share that loaded its recipe into the bar would be
    // seen to overwrite this name.
    bar()._store_actual_recipe({._name = QStringLiteral("House Sour")});
    from_book(bar::RECIPE_BOOK_SHARE, 1);
    EXPECT_EQ(y(&bar()), bar()._close_pos()) << "the book closes on a share";
    EXPECT_EQ(bar().shared_name(), QStringLiteral("Gin and Tonic"));
    EXPECT_EQ(bar().actual_recipe()->_name, QStringLiteral("House Sour"));
    EXPECT_TRUE(bar().actual_recipe()->_steps.empty()) << "the share's copy feeds no steps";
    EXPECT_EQ(game.ui()._area_recipents()->_virtual_recipient.get(), nullptr) << "the share picture was taken";
}

TEST_F(RecipePanels, DeletingTheRecipeBeingEditedForgetsItsIdAndSwitchingPanelsKeepsTheTypedTexts) {
    from_book(bar::EDIT_RECIPE, 2);
    EXPECT_EQ(bar().actual_recipe()->_id, std::optional<recipe_id>(2));
    EXPECT_EQ(bar().actual_recipe()->_name, QStringLiteral("Vodka Tonic"));
    // Another recipe is deleted first, to show that the ids are compared; a delete that always
    // forgot the id would fail at the check after this one.
    from_book(bar::DELETE_RECIPE, 3);
    EXPECT_EQ(bar().actual_recipe()->_id, std::optional<recipe_id>(2)) << "another recipe's delete";
    from_book(bar::DELETE_RECIPE, 2);
    EXPECT_FALSE(bar().actual_recipe()->_id.has_value());

    bar()._open_recipe_editor();
    settle();
    ASSERT_TRUE(editor);
    // The typed texts live in the editor, which is destroyed in the switch, so the bar has to take
    // them over before that. The checks follow without any wait: all of it must happen within this
    // call.
    bar()._open_recipe_book();
    EXPECT_FALSE(editor) << "the book took the editor's place";
    EXPECT_EQ(bar().actual_recipe()->_name, QStringLiteral("Typed Name"));
    EXPECT_EQ(bar().actual_recipe()->_instructions, QStringLiteral("Stir gently."));
}

TEST_F(Bars, ABarWithoutItsBackgroundPictureIsRevealedAllTheSame) {
    // Removed before the screen opens, so the picture cannot be loaded. The screen must not wait
    // for it, or the bar would stay hidden for good.
    QFile::remove(game.dir.filePath("_assets"));
    game.open(id::SHOW_PRACTICE_MODE);
    EXPECT_TRUE(game.ui().revealed());
    EXPECT_TRUE(game.ui()._area_tools()->visible());
}

}  // namespace
}  // namespace korvel::testing
