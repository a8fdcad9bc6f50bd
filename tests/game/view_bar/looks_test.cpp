// Every tool in use and glasses empty, half full and full with ice and
// garnish, on a small and a large phone in English and Spanish. With
// KORVEL_SHOTS set each scene is written there as a picture.

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_accessory_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "game/view_bar/bar_view_host.h"
#include "runtime/device/gestures.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"

namespace korvel::testing {
namespace {

using scene = std::function<void(bar_view_host&)>;

// Puts the glass straight into the slot instead of playing an order, then runs 600 ms so that the
// slot has been redrawn before the scene goes on.
void orders_in(bar_view_host& bar, int slot, const QString& glass) {
    bar.glass_in_slot(slot, glass);
    bar.advance(600);
}

// The amount poured follows from the time between the on and off calls, so `ms` sets how full the
// glass gets. The target is made current before the bottle is picked, because neither tool call
// says where the liquid goes.
void click_pour(bar_view_host& bar, int into, const QString& content, double ms) {
    bar.make_current(into);
    bar.pick(bar.ingredient(content));
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_on{content});
    bar.advance(ms);
    bar.tool_action(bar::BOTTLE, tool_call::pour_by_click_off{});
    bar.advance(1100);
}

// Drops the piece by naming the slot in the tool call, with no pointer movement. The "piece_drag"
// scene moves the pointer instead, since there the drag itself is the picture.
void piece(bar_view_host& bar, int into, const QString& content) {
    bar.pick(bar.ingredient(content));
    bar.tool_action(bar::UNIT, tool_call::release_drag{into});
    bar.advance(300);
}

// Slot 0 holds the mixing glass. The pointer is moved onto the middle of that slot's button before
// it is let go, so the release lands on the glass. The last 700 ms let the accessory take its
// place.
void accessory_on_mixing_glass(bar_view_host& bar, const QString& accessory) {
    bar.pick(bar.belt(accessory));
    bar.advance(100);
    const point at = bar.centre(*bar.slots[0]->btn_recipient());
    bar.move(at);
    bar.release(at);
    bar.advance(700);
}

// Each scene must end with a tool or close-up still showing, because the test asks for the current
// tool right after playing it. Most scenes therefore stop in the middle of an action. The name
// becomes part of the picture's name, so it has to be unique.
const std::vector<std::pair<const char*, scene>> scenes = {
    {"glass_empty",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         bar.show_close_up(2);
     }},
    {"glass_half",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         click_pour(bar, 2, QStringLiteral("#_VODKA"), 4000);
         click_pour(bar, 2, QStringLiteral("#_CRANBERRY_JUICE"), 3000);
         bar.show_close_up(2);
     }},
    {"glass_full_ice_garnish",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_HIGHBALL"));
         bar.scoop_ice();
         bar.advance(2200);
         // The longest pour into a serving glass here: 9000 ms, against 4000 + 3000 ms for the
         // half full glass.
         click_pour(bar, 2, QStringLiteral("#_ORANGE_JUICE"), 9000);
         piece(bar, 2, QStringLiteral("#_ORANGE_WHEEL"));
         piece(bar, 2, QStringLiteral("#_LONG_STRAW"));
         bar.show_close_up(2);
         bar.advance(400);
     }},
    {"bottle_pouring",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         bar.pick(bar.ingredient(QStringLiteral("#_GIN")));
         bar.advance(300);
         // Pressed and not released, so the bottle is still pouring when the scene ends and the
         // picture is taken.
         bar.press(*bar.tool_as<_bottle_ui>()->press_area());
         bar.advance(1500);
     }},
    {"soda_gun",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_HIGHBALL"));
         bar.pick(bar.belt(bar::SODA_GUN));
         bar.advance(1100);
         // The button is found by the drink it gives, and it stays pressed so that the gun is
         // caught while serving.
         bar.press(*bar.tool_as<_soda_gun_ui>()->_get_button_id_by_content(bar::COKE));
         bar.advance(1500);
     }},
    {"ice_scoop",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         bar.pick(bar.ingredient(id::ICE));
         bar.advance(1500);
     }},
    {"squeeze",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         bar.pick(bar.ingredient(QStringLiteral("#_LIME_SQUEEZE")));
         bar.advance(1100);
         // The squeeze is worked by a pinch and not by a press, so the gesture is sent directly to
         // the platform's touch input. Both factors are below 1, which means the fingers close.
         bar.app->platform().touch_gestures->zoom(0.9, 0.9);
         bar.advance(200);
     }},
    {"muddler",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         // The mint goes in before the muddler is picked, so that there is something in the glass
         // to crush.
         piece(bar, 2, QStringLiteral("#_MINT"));
         bar.pick(bar.belt(bar::MUDDLER));
         bar.advance(1100);
         // The muddler answers to the movement of the device. Waiting for its own event, and then
         // a fixed 150 ms, catches the stroke at the same point in each run, which a fixed wait
         // from the start would not ensure.
         bar.hold(1.5);
         bar.advance_until(bar::MUDDLING, 2000);
         bar.advance(150);
     }},
    {"spoon",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_ROCKS_GLASS"));
         click_pour(bar, 2, QStringLiteral("#_GOLD_RUM"), 3000);
         bar.pick(bar.belt(bar::SPOON));
         bar.advance(1100);
         bar.hold(1.5);
         bar.advance_until(bar::STIRRING, 2000);
         bar.advance(250);
     }},
    {"shaker_tin",
     [](bar_view_host& bar) {
         click_pour(bar, 0, QStringLiteral("#_TEQUILA"), 4000);
         accessory_on_mixing_glass(bar, bar::SHAKER_TIN);
         // A stronger reading than the 1.5 used for the muddler and the spoon. The shake is caught
         // only 30 ms after it is announced.
         bar.hold(2.0);
         bar.advance_until(bar::SHAKING, 2000);
         bar.advance(30);
     }},
    {"strainer",
     [](bar_view_host& bar) {
         click_pour(bar, 0, QStringLiteral("#_LIME_JUICE"), 4000);
         bar.scoop_ice();
         bar.advance(2200);
         accessory_on_mixing_glass(bar, bar::STRAINER);
     }},
    {"piece_drag",
     [](bar_view_host& bar) {
         orders_in(bar, 2, QStringLiteral("#_COCKTAIL_GLASS"));
         bar.pick(bar.ingredient(QStringLiteral("#_CHERRY_GARNISH")));
         bar.advance(1200);
         // Read after the 1200 ms wait, since the press must land where the dragger has come to
         // rest.
         const point from = bar.centre(*bar.tool_as<_drag_ui>()->dragger());
         bar.press(from);
         // The distance is a share of the view, so the piece travels alike on both phones. There
         // is no release, which leaves it in the air for the picture.
         bar.move({from.x - 0.1 * bar_view_host::W(), from.y + 0.2 * bar_view_host::H()});
         bar.advance(16);
     }},
    {"blender_on",
     [](bar_view_host& bar) {
         click_pour(bar, 1, QStringLiteral("#_PINEAPPLE_JUICE"), 12000);
         piece(bar, 1, QStringLiteral("#_BANANA"));
         bar.show_close_up(1);
         // The button is reached through the current tool, so the close-up of slot 1 has to be
         // open first; without it there is no blender to ask.
         bar.tap(*bar.tool_as<_blender_ui>()->_blender()->mc_glass_recipient()->_btn_on());
         bar.advance(300);
     }},
};

// Plays 13 scenes on two screens in two languages, 52 in all. Each gets a new host, so nothing
// poured or picked in one scene can reach the next.
TEST(BarLooks, EveryToolAndGlassOnBothPhonesInBothLanguages) {
    for (int language : {1, 2}) {
        for (const auto& [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
            for (const auto& [name, play] : scenes) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + " language " + std::to_string(language));
                bar_view_host bar{id::PRACTICE, w, h, language};
                play(bar);
                // Fatal, unlike the checks below, because the next line uses the tool.
                ASSERT_NE(bar.tool(), nullptr);
                const rect on_screen = bar.tool()->bounds_in(nullptr);
                EXPECT_GT(on_screen.width, 0) << "the tool shows";
                // Only close-ups must fit entirely between the top of the screen and the slots.
                // Hand tools may reach past an edge. On the 800 high phone the limit is 624, just
                // above the 632 that the slots must reach down to.
                if (auto* close_up = bar.tool_as<_item_recipient_ui>(); close_up || bar.tool_as<_blender_ui>()) {
                    EXPECT_GE(on_screen.y, 0);
                    EXPECT_LE(on_screen.bottom(), 0.78 * h) << "above the slots";
                    EXPECT_GE(on_screen.x, 0);
                    EXPECT_LE(on_screen.right(), w);
                }
                for (const auto& slot : bar.slots) {
                    // A slot may have no amount bubble, or a hidden one, and is then passed over.
                    // The text is held to the disc's diameter, which matters most for the longer
                    // amounts and the small screen.
                    if (auto* bubble = slot->mc_rotation_pour_display(); bubble && bubble->visible()) {
                        const rect disc = bubble->_display()->bounds_in(nullptr);
                        EXPECT_LE(bubble->label()->_tf()->text_width(), 2 * bubble->radius())
                            << "the amount fits its disc";
                        EXPECT_GE(disc.x, 0);
                        EXPECT_GE(disc.y, 0);
                        EXPECT_LE(disc.right(), w);
                    }
                    const rect s = slot->bounds_in(nullptr);
                    EXPECT_GE(s.bottom(), 0.79 * h) << "the slots stay at the bottom";
                    EXPECT_LE(s.y, h);
                }
                // Gives names such as "glass_half_es_480", so the language and width keep the
                // pictures of one scene apart.
                bar.shot(
                    QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(name)).arg(language == 1 ? "en" : "es").arg(w));
                // The language belongs to a shared instance that outlives the host, so it is put
                // back to English for whatever runs next.
                _main_setup::getInstance()._language(1);
            }
        }
    }
}

}  // namespace
}  // namespace korvel::testing
