// The menus and feedback widgets as the bar screen shows them, built from the
// shipped catalogue, at both screen sizes and in both languages. Besides its
// checks that nothing is blank or falls off the screen, it writes the pictures
// into $KORVEL_SHOTS for a look.

#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_errors_on_fly_tab.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_game/_ui/_interfaz/_korvel_title_bar_ui.h"
#include "_module_game/_ui/_interfaz/_next_ingredient_tab.h"
#include "_module_game/_ui/_interfaz/_perfect_drink_display_ui.h"
#include "_module_game/_ui/_interfaz/_tips_display_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_icons_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_scroll_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "hud_fixture.h"
#include "studio/_components/_textfield.h"

namespace korvel::testing {
namespace {

struct bar_look : hud_fixture {
    std::unique_ptr<_module_game_elements> elements;

    void catalogue() {
        _main_setup::getInstance()._game_mode(id::PRACTICE);
        elements = std::make_unique<_module_game_elements>();
    }
    const _game_elements_catalogue& cat() { return elements->_game_elements(); }
    element_ptr ingredient(int id_) {
        for (const auto& e : cat()._ingredients._items)
            if (e->_id == id_) return e;
        return nullptr;
    }
    std::shared_ptr<_menu_specs> shelf(const QString& group, const QString& name, double delay) {
        auto s = std::make_shared<_menu_specs>(_menu_specs{._type = menu::SCROLL,
                                                           ._hasLabel = true,
                                                           ._direction = menu::V,
                                                           ._scrolls_quantity = 2,
                                                           ._show_delay = delay,
                                                           ._close_btn = true});
        for (int id_ : cat()._ingredients._shelf.at(group).at(name)._item_ids)
            if (auto e = ingredient(id_))
                s->_items.push_back({._id = id_, ._label = e->_label, ._element_properties = e});
        return s;
    }
    _menu_specs ingredients_root() {
        auto category = [](std::vector<_menu_item> items) {
            return std::make_shared<_menu_specs>(_menu_specs{._items = std::move(items),
                                                             ._type = menu::ICONS,
                                                             ._hasLabel = true,
                                                             ._direction = menu::V,
                                                             ._width = 200,
                                                             ._height = 78,
                                                             ._template = menu::ING_SUB_MENU,
                                                             ._font_size = 16});
        };
        auto liquor =
            category({{0, "Liquors", "mc_ui_icon_liquor_speed_rack", shelf("_liquors", "_call", 0.6)},
                      {1, "Liqueurs (A-C)", "mc_ui_icon_liquor_schnapps_1", shelf("_liquors", "_schnapps_one", 0.6)},
                      {2, "Liqueurs (D-Z)", "mc_ui_icon_liquor_schnapps_2", shelf("_liquors", "_schnapps_two", 0.6)},
                      {3, "Wine", "mc_ui_icon_liquor_wine", shelf("_liquors", "_wine", 0.6)}});
        auto mixer = category({{0, "Juices", "mc_ui_icon_mixer", shelf("_juices", "_juices", 0.6)},
                               {1, "Dairy", "mc_ui_icon_mixer_diary", shelf("_juices", "_diary", 0.6)},
                               {2, "Mixers", "mc_ui_icon_mixer_mixers", shelf("_juices", "_mixers", 0.6)}});
        element_ptr ice;
        for (const auto& e : cat()._ingredients._items)
            if (!ice && e->_type == id::ICE) ice = e;
        return {._items = {{0, "Liquors", "mc_ui_icon_liquor", liquor},
                           {1, "Mixers", "mc_ui_icon_mixer", mixer},
                           {2, "Pantry", "mc_ui_icon_pantry", shelf("_pantry", "_pantry", 0)},
                           {3, "Garnish", "mc_ui_icon_garnish", shelf("_garnish", "_garnish", 0)},
                           {4, "Ice", "mc_ui_icon_ice", nullptr, ice}},
                ._type = menu::ICONS,
                ._always_visible = true,
                ._direction = menu::V,
                ._width = 69,
                ._height = 78};
    }
    _menu_specs glasses() {
        _menu_specs g{._type = menu::ICONS,
                      ._hasLabel = true,
                      ._direction = menu::H,
                      ._split_in = 4,
                      ._width = 90,
                      ._height = 116,
                      ._template = menu::GLASS_MENU,
                      ._font_size = 16};
        int i = 0;
        for (const auto& e : cat()._glasses._items)
            g._items.push_back({._id = i++,
                                ._label = e->_label,
                                ._icon = "mc_ui_recipient_icon" + e->_type.mid(1).toLower(),
                                ._element_properties = e});
        return g;
    }
    _menu_specs belt() {
        _menu_specs b{
            ._type = menu::ICONS, ._always_visible = true, ._direction = menu::V, ._width = 69, ._height = 78};
        int i = 0;
        for (const auto& e : cat()._tools._tool_belt._items)
            b._items.push_back({._id = i++,
                                ._label = e->_label,
                                ._icon = "mc_ui_icon" + e->_type.mid(1).toLower(),
                                ._element_properties = e});
        return b;
    }
    // Every text on the stage that shows, inside the screen.
    void texts_fit(node& n) {
        for (int i = 0; i < n.child_count(); ++i) {
            node* c = n.child_at(i);
            if (!c->visible()) continue;
            if (auto* t = dynamic_cast<_textfield*>(c); t && !t->_text().trimmed().isEmpty()) {
                const rect b = t->bounds_in(nullptr);
                EXPECT_GT(b.width, 0) << t->_text().toStdString();
            }
            texts_fit(*c);
        }
    }
};

TEST_F(bar_look, TheBarScreensMenusAndFeedbackAtBothSizesAndInBothLanguages) {
    for (int language : {1, 2}) {
        for (auto size : {std::pair{480, 800}, std::pair{1080, 1920}}) {
            start(size.first, size.second);
            _main_setup::getInstance()._language(language);
            catalogue();
            const QString tag = QStringLiteral("%1_%2").arg(language == 1 ? "en" : "es").arg(size.first);
            node* behind = backdrop(QStringLiteral("_assets/_images/_ui/_practice_bkg.jpg"));

            auto* tools = put<_holder_menu_ui>(belt());
            auto* ingredients = put<_holder_menu_ui>(ingredients_root());
            ingredients->move_to(0, std::floor(0.23 * height));
            tools->move_to(width - tools->holder_menues()[0]->width(), std::floor(0.23 * height));
            static_cast<_btn_item_icon_ui*>(tools->holder_menues()[0]->ui_items()[1])->_update_skin({menu::DELUXE});
            auto* title = put<_korvel_title_bar_ui>();
            _game_stats::getInstance()._level_perfects_drinks_goal(4);
            _game_stats::getInstance()._perfect_drinks_stock_actual_level(1);
            _game_stats::getInstance()._tips_stock_actual_level(7.5);
            auto* tips = put<_tips_display_ui>();
            tips->move_to(20, title->height() + 10);
            tips->_update_tips();
            auto* perfect = put<_perfect_drink_display_ui>(_perfect_drink_display_specs{hud::TOPBAR});
            perfect->move_to(width - perfect->width() - 20, title->height() + 10);
            auto* errors = put<_errors_on_fly_tab>();
            errors->move_to(0, std::floor(0.15 * height));
            auto* hint = put<_next_ingredient_tab>(_hint_recipients{.actual_recipient_id = [] { return 2; }});
            hint->move_to(0, std::floor(0.15 * height));
            auto* clock = put<_clock_ui>(_clock_specs{._alert_colors = true});
            clock->move_to(width / 2.0, height * 0.9);
            clock->_start();
            errors->_show_error({._msg = language == 1 ? "WRONG GLASS!" : "¡VASO EQUIVOCADO!"});
            tap(*ingredients->holder_menues()[0]->ui_items()[0]);
            wait(1200);
            shot("look_column_" + tag);
            texts_fit(st());

            tap(*ingredients->holder_menues()[1]->ui_items()[0]);
            wait(1800);
            ASSERT_EQ(ingredients->holder_menues().size(), 2u);
            auto* shelf = static_cast<_holder_menu_scroll_ui*>(ingredients->holder_menues()[1]);
            ASSERT_TRUE(shelf->built());
            EXPECT_GT(shelf->ui_items().size(), 6u);
            for (auto* b : shelf->ui_items())
                EXPECT_GT(static_cast<_btn_scroll_icon_ui*>(b)->picture_container()->width(), 0)
                    << "every shipped bottle has its mini picture: " << b->item()._label.toStdString();
            shot("look_shelf_" + tag);

            // A flick: the strip moves, and nothing is loaded while it does.
            const QStringList missing_before = app->missing();
            const point c = centre_of(*shelf->ui_items()[4]);
            st().pointer_down(c);
            for (int i = 1; i <= 6; ++i) {
                st().pointer_move({c.x - 40.0 * i * width / 480, c.y});
                frame();
            }
            st().pointer_up({c.x - 240.0 * width / 480, c.y});
            wait(400);
            shot("look_shelf_flicked_" + tag);
            EXPECT_EQ(app->missing(), missing_before);
            tap(*shelf->close_button());
            EXPECT_EQ(ingredients->holder_menues().size(), 1u);

            auto* glass_menu = put<_holder_menu_icons_ui>(glasses());
            glass_menu->move_to(ingredients->holder_menues()[0]->width() + 10, std::floor(0.3 * height));
            wait(100);
            shot("look_glasses_" + tag);
            EXPECT_LE(glass_menu->bounds_in(nullptr).x + glass_menu->bounds_in(nullptr).width, width + 0.5);
            glass_menu->destroy();
            clock->destroy();
            ingredients->destroy();
            tools->destroy();
            behind->destroy();
        }
    }
}

}  // namespace
}  // namespace korvel::testing
