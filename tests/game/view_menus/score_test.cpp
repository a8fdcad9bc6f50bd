// Score panels, the three splashes and the delivery score animation: layout
// of the texts, the timed entrances and ends, the verdict bands, the flights
// of the tip and the star, the two updates, and ending at any moment.

#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_game/_ui/_interfaz/_score_panel/_anim_recipient_score_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "hud_fixture.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"

#include <cmath>

namespace korvel::testing {
namespace {

struct score : hud_fixture {
    std::vector<std::pair<double, QString>> updates;
    _anim_recipient_score_ui* animation(int accuracy, QString time = "00:30", double tips = 1.5, bool trash = false) {
        auto* a = put<_anim_recipient_score_ui>(
            _delivery_result{._accuracy = accuracy, ._time = time, ._tips = tips, ._previous_trash = trash});
        listen(a);
        return a;
    }
    void listen(_anim_recipient_score_ui* a) {
        a->on(ON_SCORE_UPDATE, a,
              [this](const _score_update& got) { updates.emplace_back(app->time().now(), got._update); });
    }
};

TEST_F(score, AMainTextIsCentredWithoutATitleAndStartsAtTheCentreUnderOne) {
    auto* plain = put<_panel_score_ui>(_score_panel_specs{._mainText = "HI", ._mainText_font_size = 60});
    const rect p = plain->main_text()->bounds_in(plain);
    EXPECT_NEAR(p.y + p.height / 2, 0, 0.5);
    EXPECT_NEAR(p.x, -225, 0.5) << "its box's left edge on the background's";

    auto* titled =
        put<_panel_score_ui>(_score_panel_specs{._title = "TIP", ._mainText = "$1.50", ._mainText_font_size = 60});
    EXPECT_NEAR(titled->main_text()->bounds_in(titled).y, 0, 0.5);
    EXPECT_NEAR(titled->title()->bounds_in(titled).y, -100 + std::floor(0.05 * 200), 0.5);

    auto* tall = put<_panel_score_ui>(
        _score_panel_specs{._title = "87%", ._mainText = "COULD BE BETTER", ._mainText_font_size = 120});
    const rect t = tall->main_text()->bounds_in(tall);
    EXPECT_GT(t.height, 100) << "two lines";
    EXPECT_NEAR(t.y + t.height, 100, 0.5) << "raised until its bottom is on the background's";

    // Destroyed twice inside one dispatch (the screen and the splash both end it): no harm.
    handle<_panel_score_ui> gone(tall);
    st().on(QStringLiteral("twice"), &st(), [tall](event&) {
        tall->destroy();
        tall->destroy();
    });
    st().dispatch(QStringLiteral("twice"));
    EXPECT_FALSE(gone);
}

TEST_F(score, TheGeneralLabelSpinsInAndTellsItsOwnerOnceWhenItsTimeIsUp) {
    auto* label = put<_anim_label_general>(_anim_label_specs{._label = "GO!"});
    int told = 0;
    label->on(ON_DESTROY_ME, label, [&](event&) { ++told; });
    _panel_score_ui* p = label->panel();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(centre_of(*p).x, 240, 1);
    EXPECT_EQ(p->rotation(), 180);
    EXPECT_EQ(p->alpha(), 0);
    wait(810);
    EXPECT_EQ(p->scale_x(), 1) << "the entrance ends at 0.8 s";
    EXPECT_EQ(p->rotation(), 0);
    wait(1150);
    EXPECT_EQ(told, 0);
    wait(60);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(label->panel(), nullptr);
    EXPECT_EQ(label->parent(), &st()) << "the empty label stays with its owner";
    label->destroy();
    EXPECT_EQ(told, 1) << "once in its life";
}

TEST_F(score, TheFlairSplashIsRedAndGoesAfter1300MsWhateverTheMove) {
    auto* flip = put<_anim_flair_bonus_moves>(_flair_specs{hud::FLIP});
    EXPECT_EQ(flip->panel()->main_text()->_text(), "LOVE YOUR STYLE");
    auto* other = put<_anim_flair_bonus_moves>(_flair_specs{"#_SPIN"});
    EXPECT_EQ(other->panel()->main_text()->_text(), "");
    wait(1250);
    EXPECT_NE(other->panel(), nullptr);
    wait(100);
    EXPECT_EQ(other->panel(), nullptr);
    EXPECT_EQ(flip->panel(), nullptr);
}

TEST_F(score, TheMatchVerdictStandsAboveEverythingForFiveSeconds) {
    auto* screen = put<node>();
    auto* result = screen->add<_anim_h2h_win_lose>(_h2h_result_specs{});
    put<node>();  // a view that came later
    _panel_score_ui* p = result->panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), &st());
    EXPECT_EQ(p->scale_x(), 0.3);
    EXPECT_EQ(p->alpha(), 1);
    EXPECT_EQ(p->title()->_text(), "0.70$ vs. 0.50$");
    wait(4950);
    EXPECT_NE(result->panel(), nullptr);
    wait(100);
    EXPECT_EQ(result->panel(), nullptr);

    auto* early = screen->add<_anim_h2h_win_lose>(_h2h_result_specs{});
    handle<_panel_score_ui> shown(early->panel());
    screen->destroy();
    EXPECT_FALSE(shown) << "the screen's end takes the verdict off the top too";
}

TEST(score_bands, EachAccuracyHasItsWordSizeAndPanel) {
    struct row {
        int a;
        QString id;
        double size, height, leading;
    };
    for (const row& r : std::vector<row>{{91, hud_text::PERFECT, 130, 200, 0},
                                         {90, hud_text::WELLDONE, 120, 200, 0},
                                         {80, hud_text::TASTY, 120, 200, 0},
                                         {60, hud_text::COULDBEBETTER, 120, 350, -50},
                                         {45, hud_text::NEEDSWORK, 120, 350, -50},
                                         {25, hud_text::YOUSCREWED, 110, 320, -50},
                                         {10, hud_text::MOREINCORRECTLY, 120, 200, 0},
                                         {0, hud_text::MOREINCORRECTLY, 120, 200, 0}}) {
        const _score_band b = _anim_recipient_score_ui::band_of(r.a);
        EXPECT_EQ(b._text_id, r.id) << r.a;
        EXPECT_EQ(b._font_size, r.size) << r.a;
        EXPECT_EQ(b._height, r.height) << r.a;
        EXPECT_EQ(b._leading, r.leading) << r.a;
    }
    EXPECT_EQ(_anim_recipient_score_ui::tip_text(1.5), "$1.50");
    EXPECT_EQ(_anim_recipient_score_ui::tip_text(std::nan("")), "$0.00");
}

TEST_F(score, APerfectDrinkFliesItsStarAndReportsAt1700And3500) {
    _main_setup::getInstance()._game_mode(id::CAREER);
    auto* a = animation(91);
    auto* acc = a->accuracy_panel();
    ASSERT_NE(a->star(), nullptr);
    EXPECT_EQ(acc->title(), nullptr) << "a perfect drink has no title";
    EXPECT_EQ(acc->main_text()->_text(), upper(_language::_get_text(hud_text::PERFECT)));
    EXPECT_EQ(acc->specs()._color, 0xffff00u);
    EXPECT_EQ(a->mouse_children(), false) << "the animation takes no touches";
    wait(1300);
    EXPECT_FALSE(a->accuracy_panel()) << "gone when its entrance ended";
    wait(400);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, hud::PERFECT_DRINK);
    EXPECT_NEAR(updates[0].first, 1700, 20);
    EXPECT_NEAR(a->star()->x(), 480 - 40, 0.5);
    wait(1850);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].second, hud::TIPS);
    EXPECT_NEAR(updates[1].first, 3500, 20);
    ASSERT_TRUE(a->tip_panel());
    EXPECT_NEAR(a->tip_panel()->x(), 40, 0.5) << "the tip went to the tips display";
    EXPECT_NEAR(a->tip_panel()->y(), 70, 0.5);
    EXPECT_EQ(a->tip_panel()->alpha(), 0);
}

TEST_F(score, NinetyIsWellDoneWithItsPercentAndNoStar) {
    auto* a = animation(90);
    EXPECT_EQ(a->star(), nullptr);
    ASSERT_NE(a->accuracy_panel()->title(), nullptr);
    EXPECT_EQ(a->accuracy_panel()->title()->_text(), "90%");
    EXPECT_EQ(a->accuracy_panel()->specs()._color, 0x54ff00u);
    wait(4000);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, hud::TIPS);
}

TEST_F(score, TheTimeWordDependsOnTheMinutesOnly) {
    EXPECT_EQ(animation(50, "00:59")->time_panel()->main_text()->_text(),
              upper(_language::_get_text(hud_text::WAYTOGOSPEEDY)));
    EXPECT_EQ(animation(50, "01:00")->time_panel()->main_text()->_text(),
              upper(_language::_get_text(hud_text::SPEEDUPGRANDMA)));
}

TEST_F(score, ATrashPenaltyDelaysTheTipButNotTheTipsUpdate) {
    _main_setup::getInstance()._game_mode(id::CAREER);
    auto* a = animation(70, "00:20", 2, true);
    ASSERT_NE(a->trash_panel(), nullptr);
    EXPECT_EQ(a->trash_panel()->main_text()->_text(), "TRASH PENALTY");
    wait(1450);
    EXPECT_GT(a->trash_panel()->alpha(), 0) << "enters at 1.4 s";
    EXPECT_EQ(a->tip_panel()->alpha(), 0);
    wait(500);
    EXPECT_EQ(a->tip_panel()->alpha(), 0) << "the tip waits until 2.0 s";
    wait(150);
    EXPECT_FALSE(a->trash_panel());
    EXPECT_GT(a->tip_panel()->alpha(), 0);
    wait(1400);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NEAR(updates[0].first, 3500, 20);
    EXPECT_GT(a->tip_panel()->alpha(), 0) << "raised as the tip begins to fade";
}

TEST_F(score, InPracticeTheTipStaysWhereItIs) {
    _main_setup::getInstance()._game_mode(id::PRACTICE);
    auto* a = animation(95);
    wait(4000);
    EXPECT_EQ(a->tip_panel()->x(), 240);
    EXPECT_NEAR(a->tip_panel()->y(), 800 / 3.0, 0.5);
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(score, ADetachedAnimationRunsOnAndADestroyedOneReportsNothing) {
    auto* first = animation(95);
    wait(1000);
    own<node> detached = st().remove_child(first);
    auto* second = animation(40);
    wait(2600);
    EXPECT_EQ(updates.size(), 2u) << "the first's updates at 1.7 s and 3.5 s";
    second->destroy();
    wait(2000);
    EXPECT_EQ(updates.size(), 2u) << "the second, destroyed at 2.6 s, raised nothing";

    auto* third = animation(95);
    wait(1000);
    third->destroy();
    wait(3000);
    EXPECT_EQ(updates.size(), 2u);
    EXPECT_EQ(tween::live_count(), 0);
}

// A shown panel lies on the screen, and its texts in their boxes and on its background.
void expect_fits(const _panel_score_ui* p, const stage& s, const std::string& what) {
    ASSERT_NE(p, nullptr) << what;
    EXPECT_GT(p->alpha(), 0.5) << what << ": shown by now";
    const rect bg = p->background()->bounds_in(nullptr);
    const rect screen = s.local_bounds();
    EXPECT_TRUE(bg.x >= screen.x - 0.5 && bg.x + bg.width <= screen.x + screen.width + 0.5)
        << what << ": on the screen";
    for (const _textfield* widget : {p->title(), p->main_text()}) {
        if (!widget) continue;
        const text_field* t = widget->_tf();
        ASSERT_NE(t, nullptr);
        const std::string text = what + " \"" + t->text().toStdString() + "\"";
        EXPECT_LE(t->text_width(), t->box_width() - 2 * text_gutter + 0.5) << text << ": wider than its box";
        EXPECT_LE(t->line_count(), t->text().count(QLatin1Char(' ')) + 1) << text << ": a word broken";
        const rect box = t->bounds_in(nullptr);
        EXPECT_TRUE(box.x >= bg.x - 0.5 && box.x + box.width <= bg.x + bg.width + 0.5) << text << ": off its panel";
    }
}

TEST_F(score, TheVerdictsLookRightOnBothScreensAndLanguages) {
    for (int language : {1, 2}) {
        _main_setup::getInstance()._language(language);
        for (auto size : {std::pair{480, 800}, std::pair{1080, 1920}}) {
            screen(size.first, size.second);
            const std::string where = "language " + std::to_string(language) + " at " + std::to_string(size.first);
            node* behind = backdrop();
            auto* a = animation(language == 1 ? 55 : 91, "01:10", 2.25, true);
            wait(600);
            expect_fits(a->accuracy_panel(), st(), where + ", accuracy");
            shot(QStringLiteral("score_accuracy_%1_%2").arg(language).arg(size.first));
            wait(700);
            expect_fits(a->time_panel(), st(), where + ", time");
            shot(QStringLiteral("score_time_%1_%2").arg(language).arg(size.first));
            wait(1000);
            expect_fits(a->tip_panel(), st(), where + ", tip");
            shot(QStringLiteral("score_tip_%1_%2").arg(language).arg(size.first));
            a->destroy();
            behind->destroy();
        }
    }
    _main_setup::getInstance()._language(1);
}

}  // namespace
}  // namespace korvel::testing
