// Leaving the bar in the middle of any action leaves nothing running, and a
// running pour reads neither the database nor a file.

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "game/view_bar/bar_view_host.h"
#include "game/view_bar/io_count.h"
#include "runtime/audio/sound_manager.h"
#include "runtime/device/gestures.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"

namespace korvel::testing {
namespace {

struct left_behind {
    int nodes = 0;
    int listeners = 0;
    int tweens = 0;
    int timers = 0;
    QStringList sounds;
};

std::ostream& operator<<(std::ostream& os, const left_behind& c) {
    return os << c.nodes << " nodes, " << c.listeners << " listeners, " << c.tweens << " tweens, " << c.timers
              << " timers, sounds [" << c.sounds.join(QLatin1Char(',')).toStdString() << "]";
}

// Leaves the game as its screen's teardown does: every view, the controller,
// the game view. What stays is the application's own: the stage, the
// platform's tilt keys, which the first motion reading wires for good, and
// the background music, which plays on across screens.
left_behind leave(bar_view_host& bar, double settle_ms) {
    bar.destroy_views();
    bar.ai->destroy();
    bar.ai.reset();
    bar.view.reset();
    bar.advance(settle_ms);
    return {node::live_count(), object::live_listeners(), tween::live_count(), bar.app->time().timer_count(),
            bar.bar_sounds()};
}

using action = std::function<void(bar_view_host&)>;

// A glass with an order in slot 2, current, and every slot's order in (no order arrives later).
void glass_ready(bar_view_host& bar) {
    bar.glass_in_slot(2, QStringLiteral("#_ROCKS_GLASS"));
    for (int i = 0; i < 60; ++i) {
        if (bar.slot(3)->recipe_assigned() && bar.slot(4)->recipe_assigned() &&
            !bar.ai->_recipient_manager->stored_recipes().empty())
            break;
        bar.advance(100);
    }
    bar.tap_slot_until_current(2);
}

void some_vodka_in(bar_view_host& bar, int slot, double ms = 1000) {
    bar.make_current(slot);
    bar.pick(bar.ingredient(QStringLiteral("#_VODKA")));
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{QStringLiteral("#_VODKA")});
    bar.advance(ms);
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    bar.advance(100);
}

void hold_bottle(bar_view_host& bar) {
    glass_ready(bar);
    bar.pick(bar.ingredient(QStringLiteral("#_GIN")));
    bar.advance(200);
    auto* bottle = bar.tool_as<_bottle_ui>();
    ASSERT_TRUE(bottle && bottle->press_area());
    bar.press(*bottle->press_area());
    bar.advance(600);
}

void hold_soda(bar_view_host& bar) {
    glass_ready(bar);
    bar.pick(bar.belt(bar::SODA_GUN));
    bar.advance(1100);
    auto* gun = bar.tool_as<_soda_gun_ui>();
    ASSERT_NE(gun, nullptr);
    bar.press(*gun->_get_button_id_by_content(bar::TONIC));
    bar.advance(600);
}

void press_out_of_mixing_glass(bar_view_host& bar) {
    glass_ready(bar);
    some_vodka_in(bar, 0, 5000);
    bar.show_close_up(0);
    auto* glass = bar.tool_as<_item_recipient_ui>();
    ASSERT_NE(glass, nullptr);
    bar.tap_slot_until_current(2);
    ASSERT_EQ(bar.tool_as<_item_recipient_ui>(), glass);
    const int before = bar.commands.size();
    bar.press(*glass->mc_glass_recipient());
    bar.advance(600);
    ASSERT_EQ(bar.commands.mid(before), QStringList{"pour_by_click_on:"}) << bar.commands.join(' ').toStdString();
}

void until(bar_view_host& bar, const QString& state) {
    ASSERT_TRUE(bar.advance_until(state, 2000)) << "no " << state.toStdString();
}

const std::vector<std::pair<const char*, action>> mid_actions = {
    {"holding a bottle over a glass", hold_bottle},
    {"pouring soda", hold_soda},
    {"pressing the mixing glass to pour it out", press_out_of_mixing_glass},
    {"waiting for the scoop's first ice",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.ingredient(id::ICE));
         bar.advance(400);
     }},
    {"scooping ice",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.ingredient(id::ICE));
         bar.advance(1200);
         bar.press(*bar.tool());
         bar.advance(200);
     }},
    {"stirring",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.belt(bar::SPOON));
         bar.hold(1.5);
         until(bar, bar::STIRRING);
     }},
    {"muddling",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.belt(bar::MUDDLER));
         bar.hold(1.5);
         until(bar, bar::MUDDLING);
     }},
    {"squeezing",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.ingredient(QStringLiteral("#_LIME_SQUEEZE")));
         bar.advance(100);
         bar.app->platform().touch_gestures->zoom(0.9, 0.9);
         bar.advance(100);
     }},
    {"dragging the shaker tin",
     [](bar_view_host& bar) {
         bar.make_current(0);
         bar.pick(bar.belt(bar::SHAKER_TIN));
         bar.advance(100);
         bar.move({200, 500});
         bar.advance(16);
     }},
    {"shaking",
     [](bar_view_host& bar) {
         some_vodka_in(bar, 0);
         bar.pick(bar.belt(bar::SHAKER_TIN));
         bar.advance(100);
         bar.release(bar.centre(*bar.slots[0]->btn_recipient()));
         bar.advance(600);
         bar.hold(2.0);
         until(bar, bar::SHAKING);
     }},
    {"dragging the strainer off the mixing glass",
     [](bar_view_host& bar) {
         bar.make_current(0);
         bar.pick(bar.belt(bar::STRAINER));
         bar.advance(100);
         bar.release(bar.centre(*bar.slots[0]->btn_recipient()));
         bar.advance(600);
         auto* glass = bar.tool_as<_item_recipient_ui>();
         ASSERT_TRUE(glass && glass->accessory(bar::STRAINER));
         const point grip = bar.centre(*glass->accessory(bar::STRAINER)->icon());
         bar.press(grip);
         bar.move({grip.x + 50, grip.y - 50});
         bar.advance(16);
     }},
    {"dropping in a piece",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.ingredient(QStringLiteral("#_LIME_WHEEL")));
         bar.advance(300);
     }},
    {"dragging a piece",
     [](bar_view_host& bar) {
         glass_ready(bar);
         bar.pick(bar.ingredient(QStringLiteral("#_CHERRY_GARNISH")));
         bar.advance(1200);
         auto* drag = bar.tool_as<_drag_ui>();
         ASSERT_TRUE(drag && drag->dragger());
         bar.press(*drag->dragger());
         bar.move({100, 300});
         bar.advance(16);
     }},
    {"blending",
     [](bar_view_host& bar) {
         some_vodka_in(bar, 1);
         bar.show_close_up(1);
         auto* blender = bar.tool_as<_blender_ui>();
         ASSERT_NE(blender, nullptr);
         bar.tap(*blender->_blender()->mc_glass_recipient()->_btn_on());
         bar.advance(300);
     }},
    {"pouring out of the blender",
     [](bar_view_host& bar) {
         glass_ready(bar);
         some_vodka_in(bar, 1);
         bar.show_close_up(1);
         bar.tap_slot_until_current(2);
         auto* blender = bar.tool_as<_blender_ui>();
         ASSERT_NE(blender, nullptr);
         bar.press(*blender->_blender()->mc_glass_recipient()->_btn_pour_click());
         bar.advance(600);
     }},
    {"serving a glass",
     [](bar_view_host& bar) {
         glass_ready(bar);
         some_vodka_in(bar, 2);
         bar.show_close_up(2);
         auto* glass = bar.tool_as<_item_recipient_ui>();
         ASSERT_NE(glass, nullptr);
         bar.tap(*glass->mc_button_holder()->child_named(bar::PRE_DELIVER_RECIPIENT));
         bar.advance(500);
         ASSERT_TRUE(glass->delivering());
     }},
};

TEST(LeavingTheBar, MidActionLeavesNoSoundTimerTweenOrListenerBehind) {
    left_behind idle, idle_later;
    {
        bar_view_host bar{id::PRACTICE};
        glass_ready(bar);
        idle = leave(bar, 16);
    }
    {
        bar_view_host bar{id::PRACTICE};
        glass_ready(bar);
        idle_later = leave(bar, 3000);
    }
    EXPECT_EQ(idle.tweens, 0);
    EXPECT_TRUE(idle_later.sounds.isEmpty()) << idle_later;

    for (const auto& [what, act] : mid_actions) {
        SCOPED_TRACE(what);
        left_behind at_once, later;
        {
            bar_view_host bar{id::PRACTICE};
            act(bar);
            if (::testing::Test::HasFatalFailure()) return;
            at_once = leave(bar, 16);
            const QStringList looping = {id::FX_POUR, id::FX_POUR_SODA_GUN, id::FX_STIR, id::FX_SHAKER, id::FX_BLENDER};
            for (const QString& s : at_once.sounds) EXPECT_FALSE(looping.contains(s)) << s.toStdString() << " still on";
            EXPECT_EQ(at_once.nodes, idle.nodes) << at_once;
            EXPECT_EQ(at_once.listeners, idle.listeners) << at_once;
            EXPECT_EQ(at_once.tweens, 0) << at_once;
        }
        {
            bar_view_host bar{id::PRACTICE};
            act(bar);
            later = leave(bar, 3000);
            EXPECT_EQ(later.timers, idle_later.timers) << later;
            EXPECT_TRUE(later.sounds.isEmpty()) << later;
            EXPECT_EQ(later.nodes, idle_later.nodes) << later;
            EXPECT_EQ(later.listeners, idle_later.listeners) << later;
        }
    }
}

// The database statements and file opens of `ms` of a running pour, after its start.
std::pair<int, int> io_while(bar_view_host& bar, double ms) {
    const int statements = sql_statements_prepared(), files = files_opened();
    for (double t = 0; t < ms; t += 16) bar.advance(16);
    return {sql_statements_prepared() - statements, files_opened() - files};
}

TEST(RunningPour, ReadsNeitherTheDatabaseNorAFileFrameByFrame) {
    for (const auto& [what, pour] :
         std::vector<std::pair<const char*, action>>{{"a held bottle", hold_bottle},
                                                     {"the soda gun", hold_soda},
                                                     {"the mixing glass pressed", press_out_of_mixing_glass}}) {
        SCOPED_TRACE(what);
        bar_view_host bar{id::PRACTICE};
        const int counted = sql_statements_prepared();
        pour(bar);
        ASSERT_GT(sql_statements_prepared(), counted) << "the counter sees the game's statements";
        const double before = bar.slots[2]->mc_glass_recipient()->mc_liquid_content()->scale_y();
        const auto [statements, files] = io_while(bar, 1500);
        EXPECT_GT(bar.slots[2]->mc_glass_recipient()->mc_liquid_content()->scale_y(), before) << "still pouring";
        EXPECT_EQ(statements, 0);
        EXPECT_EQ(files, 0);
    }
}

}  // namespace
}  // namespace korvel::testing
