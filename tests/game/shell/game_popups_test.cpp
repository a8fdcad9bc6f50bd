// The game popups themselves: their panels and backdrops, their opening and
// closing, the career figures they show, and the share button.

#include "_module_general/_messagebox/_game_popups.h"

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/_scroll_action_ui.h"
#include "studio/_db_manager.h"
#include "studio/_messagebox/_career_popups.h"
#include "studio/_messagebox/_social_post.h"
#include "support/recording_sounds.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

namespace korvel {
namespace {

QStringList texts_of(const node& n) {
    QStringList found;
    if (auto* t = dynamic_cast<const text_field*>(&n)) found << t->text();
    for (int i = 0; i < n.child_count(); ++i) found << texts_of(*n.child_at(i));
    return found;
}

struct game_popups : ::testing::Test {
    testing::game_folder folder;
    std::unique_ptr<application> app;
    QStringList answers;
    object asker;

    void open(int w = 480, int h = 800) {
        auto options = folder.options();
        // The shipped game's folder, when the build has made it, brings the art and the texts.
        if (const QString shipped = qEnvironmentVariable("KORVEL_APP_DIR"); QFile::exists(shipped + "/korvel.db"))
            options.app_dir = shipped;
        options.stage_width = w;
        options.stage_height = h;
        app = std::make_unique<application>(options);
        app->platform().sound = std::make_unique<testing::recording_sounds>();
        _db_manager::getInstance()._db_init();
        ASSERT_TRUE(_db_manager::getInstance()._db_connect().ok);
    }
    _messagebox::_messageBox* show(_messagebox_request r) {
        r._container = &asker;
        r._handler = [this](const _popup_answer& a) { answers << a._label; };
        own<node> made = make_game_popup(r);
        made->on(ON_POPUP_ANSWER, &asker, r._handler);
        return static_cast<_messagebox::_messageBox*>(app->stage().add_child(std::move(made)));
    }
    void wait(double ms) { app->time().advance(ms); }
    void touch(const node& n) {
        const rect r = n.bounds_in(nullptr);
        app->stage().pointer_down({r.x + r.width / 2, r.y + r.height / 2});
        app->stage().pointer_up({r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(game_popups, EveryClassKeepsItsPanelAndBackdropFadesWhateverTheRequestSays) {
    open();
    struct row {
        QString template_id;
        double height;
        bool backdrop_fades_in, backdrop_fades_out;
    };
    for (const row& r :
         {row{id::NONE, 300, true, true}, row{id::ROUND_INFO, 250, false, true}, row{id::LEVEL_INFO, 410, true, false},
          row{id::END_ROUND_INFO, 450, true, false}, row{id::END_LEVEL_INFO, 300, false, true}}) {
        auto* p = show({._template = r.template_id, ._alert_bg_width = 100, ._alert_bg_height = 100});
        EXPECT_EQ(p->_msg_specs._alert_bg_height, r.height) << r.template_id.toStdString();
        EXPECT_EQ(p->_msg_specs._alert_bg_width, 400);
        EXPECT_EQ(p->_msg_specs._main_bg_show_anim, r.backdrop_fades_in);
        EXPECT_EQ(p->_msg_specs._main_bg_hide_anim, r.backdrop_fades_out);
        EXPECT_DOUBLE_EQ(p->_main_bg()->alpha(), r.backdrop_fades_in ? 0 : 1);
        p->destroy();
    }
}

TEST_F(game_popups, TheBackdropCoversTheScreenAndThePanelScalesByTheSmallerFactor) {
    open(720, 1280);  // sw 1.5, sh 1.6
    auto* p = show({._btns_label = {QStringLiteral("OK"), QStringLiteral("CANCEL")}});
    wait(1400);
    const rect bg = p->_main_bg()->bounds_in(nullptr);
    EXPECT_DOUBLE_EQ(bg.width, 720);
    EXPECT_DOUBLE_EQ(bg.height, 1280);
    EXPECT_DOUBLE_EQ(p->_alert_popup()->width(), 600);
    const rect a = p->buttons()[0]->bounds_in(nullptr), b = p->buttons()[1]->bounds_in(nullptr);
    EXPECT_DOUBLE_EQ(b.x - (a.x + a.width), 20);
    const rect panel = p->_alert_popup()->bounds_in(nullptr);
    EXPECT_NEAR(panel.x + panel.width / 2, 360, 1);
    EXPECT_NEAR((a.x + b.x + b.width) / 2, 360, 1);
}

TEST_F(game_popups, TwoQuickTouchesAnswerOnceAndTheLevelBackdropStaysDark) {
    open();
    auto* p = show({._template = id::LEVEL_INFO});
    wait(1400);
    shape* backdrop = p->_main_bg();
    touch(*p->buttons().front());
    touch(*p->buttons().front());
    wait(150);
    EXPECT_DOUBLE_EQ(backdrop->alpha(), 1);
    wait(300);
    EXPECT_EQ(answers, QStringList{QStringLiteral("OK")});
}

TEST_F(game_popups, APopupDestroyedWhileOpeningOrClosingNeverAnswers) {
    open();
    auto* opening = show({});
    wait(300);
    opening->destroy();
    wait(2000);
    auto* closing = show({});
    wait(1400);
    touch(*closing->buttons().front());
    wait(100);
    closing->destroy();
    wait(1000);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(app->stage().child_count(), 0);
}

TEST_F(game_popups, TheCareerPopupsShowTheCareersFigures) {
    open();
    _career_source::current() = {.figures =
                                     [] {
                                         return _career_figures{._carrier_actual_level = 2,
                                                                ._carrier_actual_round = 3,
                                                                ._carrier_round_drinks = 5,
                                                                ._level_tips_goal = 20,
                                                                ._level_perfects_drinks_goal = 0};
                                     },
                                 .drinks =
                                     [](int level, int round) {
                                         std::vector<_report_drink> d;
                                         if (level == 2 && round == 3)
                                             for (int i = 0; i < 9; ++i)
                                                 d.push_back({QStringLiteral("Mojito %1").arg(i), 85, 2.5});
                                         return d;
                                     }};
    const QStringList round = texts_of(*show({._template = id::ROUND_INFO}));
    EXPECT_EQ(round.filter(QRegularExpression(QStringLiteral("^\\S* 3$"))).size(), 1) << round.join('|').toStdString();
    EXPECT_TRUE(round.contains(QStringLiteral("5 DRINKS")));

    auto* level = show({._template = id::LEVEL_INFO});
    EXPECT_TRUE(texts_of(*level).contains(QStringLiteral("TIPS GOAL: $20.00")));
    EXPECT_EQ(level->find(QStringLiteral("perfect_drink_goal"))->child_count(), 0);

    auto* report = static_cast<_end_round_info_messageBox*>(show({._template = id::END_ROUND_INFO}));
    const QStringList rows = texts_of(*report);
    EXPECT_TRUE(rows.contains(QStringLiteral("MOJITO 0")));
    EXPECT_TRUE(rows.contains(QStringLiteral("85%")));
    EXPECT_TRUE(rows.contains(QStringLiteral("$2.5")));
    wait(1400);
    // Nine rows of 40 in a box of 240: the lower ones are reached by dragging the report.
    _scroll_action_ui* list = report->report();
    EXPECT_DOUBLE_EQ(list->height(), 9 * 40);
    const rect box = list->bounds_in(nullptr);
    app->stage().pointer_down({box.x + 50, box.y + 200});
    for (int i = 1; i <= 8; ++i) {
        wait(16);
        app->stage().pointer_move({box.x + 50, box.y + 200 - 15.0 * i});
    }
    EXPECT_LT(list->y(), 0);
    EXPECT_DOUBLE_EQ(report->buttons().front()->y(), report->button_holder()->child_at(0)->y());
}

TEST_F(game_popups, TheEndOfLevelPromptsToShareAndEveryTouchPostsAgain) {
    open();
    if (!QFile::exists(qEnvironmentVariable("KORVEL_APP_DIR") + "/korvel.db")) GTEST_SKIP() << "no shipped art";
    auto* plain = show({._template = id::END_LEVEL_INFO});
    EXPECT_TRUE(texts_of(*plain).contains(QStringLiteral("Share your success with your friends!")));
    EXPECT_EQ(plain->find(QStringLiteral("social_buttons")), nullptr);
    plain->destroy();

    std::vector<_social_post> posts;
    _social_poster::current().post = [&](const _social_post& p) { posts.push_back(p); };
    auto* sharing = show({._template = id::END_LEVEL_INFO,
                          ._social_btn_enabled = true,
                          ._facebook_post_message = QStringLiteral("Level 2 done!"),
                          ._facebook_post_link = QStringLiteral("https://example.org/korvel")});
    wait(1400);
    node* share = sharing->find(QStringLiteral("social_buttons"));
    ASSERT_NE(share, nullptr);
    touch(*share);
    touch(*share);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]._title, "Level 2 done!");
    EXPECT_EQ(posts[0]._description, "Level 2 done!");
    EXPECT_EQ(posts[0]._link, "https://example.org/korvel");
    EXPECT_EQ(posts[0]._medium, id::GENERIC_SHARE);
    EXPECT_EQ(posts[0]._bitmapdata.width(), 152);
    EXPECT_EQ(posts[0]._bitmapdata.pixel(0, 0) >> 24, 0u);  // a transparent background
    EXPECT_TRUE(answers.isEmpty());
}

}  // namespace
}  // namespace korvel
