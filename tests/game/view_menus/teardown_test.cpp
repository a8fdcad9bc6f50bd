// Ending the widgets in the middle of what they do: a screen torn down while
// menus slide, shelves load, clocks tick, splashes spin, the score animation
// flies and the tabs wait to close leaves no timer, tween, listener or node.

#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_errors_on_fly_tab.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_game/_ui/_interfaz/_korvel_title_bar_ui.h"
#include "_module_game/_ui/_interfaz/_next_ingredient_tab.h"
#include "_module_game/_ui/_interfaz/_perfect_drink_display_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_anim_recipient_score_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "_module_game/_ui/_interfaz/_tips_display_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "hud_fixture.h"
#include "runtime/core/platform.h"
#include "runtime/storage/key_value_store.h"
#include "studio/_components/_button_regular.h"

namespace korvel::testing {
namespace {

using teardown = hud_fixture;

std::shared_ptr<_menu_specs> a_shelf() {
    auto s =
        std::make_shared<_menu_specs>(_menu_specs{._type = menu::SCROLL, ._scrolls_quantity = 2, ._close_btn = true});
    for (const char* c : {"#_GIN", "#_VODKA", "#_ABSINTHE"})
        s->_items.push_back({._label = c,
                             ._element_properties = std::make_shared<_game_element>(
                                 _game_element{._family = "#_LIQUOR", ._type = "#_BOTTLE", ._content = c})});
    return s;
}

TEST_F(teardown, AScreenEndedMidActionLeavesNothingRunning) {
    // The glass whose recipe the hint reads belongs to the simulation, not to the screen.
    auto slot = std::make_shared<_game_element>(_game_element{._id = 2, ._family = "#_RECIPIENT", ._type = "#_GLASS"});
    auto glass = make<_tool_glass>(&st(), slot);
    glass->set_recipe_assigned(std::make_shared<_recipe_order>(_recipe_order{._id = 1}));
    wait(100);
    const int timers = app->time().timer_count();
    const int listeners = object::live_listeners();
    const int nodes = node::live_count();
    const int tweens = tween::live_count();

    auto* screen = put<_graphics>();
    auto column = std::make_shared<_menu_specs>(
        _menu_specs{._items = {{._label = "Shelf", ._icon = "mc_ui_icon_mixer", ._sub_menu = a_shelf()}},
                    ._type = menu::ICONS,
                    ._width = 200,
                    ._height = 78});
    auto* menus = screen->add<_holder_menu_ui>(
        _menu_specs{._items = {{._label = "Liquors", ._icon = "mc_ui_icon_liquor", ._sub_menu = column},
                               {._label = "Juices", ._icon = "mc_ui_icon_mixer", ._sub_menu = a_shelf()}},
                    ._type = menu::ICONS,
                    ._always_visible = true,
                    ._width = 69,
                    ._height = 78});
    tap(*menus->holder_menues()[0]->ui_items()[0]);                     // a column slides in
    tap(*menus->holder_menues()[0]->ui_items()[0]);                     // it slides out, a fresh one slides in
    menus->_force_open_menu(menus->holder_menues()[0]->ui_items()[1]);  // a shelf loads

    auto* clock = screen->add<_clock_ui>(_clock_specs{._template = hud::REVERSE, ._max_time = 60000});
    clock->_start();
    screen->add<_anim_label_general>(_anim_label_specs{._label = "GO"});
    screen->add<_anim_flair_bonus_moves>(_flair_specs{hud::FLIP});
    screen->add<_anim_h2h_win_lose>();
    screen->add<_anim_recipient_score_ui>(
        _delivery_result{._accuracy = 95, ._time = "00:20", ._tips = 2, ._previous_trash = true});
    auto* errors = screen->add<_errors_on_fly_tab>();
    errors->_show_error({._msg = "WRONG GLASS!"});
    app->platform().stores->open(_next_ingredient_tab::STORE).set(_next_ingredient_tab::BANNER_KEY, "true");
    auto* hint = screen->add<_next_ingredient_tab>(_hint_recipients{
        .actual_recipient_id = [] { return 2; }, .current_recipient = [&glass] { return glass.get(); }});
    screen->add<_tips_display_ui>()->_update_tips();
    screen->add<_perfect_drink_display_ui>(_perfect_drink_display_specs{hud::TOPBAR});
    screen->add<_korvel_title_bar_ui>();
    auto press = [this](node* b) {
        st().pointer_down(centre_of(*b));
        wait(20);
        st().pointer_up(centre_of(*b));
    };
    press(hint->open_button());
    wait(600);
    press(hint->yes_button());
    wait(500);
    EXPECT_GT(tween::live_count(), tweens);

    screen->destroy();
    wait(100);
    EXPECT_EQ(tween::live_count(), tweens);
    EXPECT_EQ(app->time().timer_count(), timers);
    EXPECT_EQ(object::live_listeners(), listeners);
    EXPECT_EQ(node::live_count(), nodes);
    wait(10000);
    EXPECT_EQ(node::live_count(), nodes) << "no late picture or timed step brings anything back";
}

}  // namespace
}  // namespace korvel::testing
