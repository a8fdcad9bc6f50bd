// The game view's own rules over its areas: which touches close which menus,
// when a glass drops into the close-up, what the pause holds, and where the
// ingredients area finds an ingredient in its menus.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ui/_areas/_area_background_ui.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_tools_ui.h"
#include "_module_game/_ui/_interfaz/_clock_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_top_slice_bar_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "game/view/game_screen_fixture.h"
#include "runtime/input/input_events.h"

namespace korvel::testing {
namespace {

struct BarScreenRules : ::testing::Test {
    game_screen game;

    void SetUp() override {
        game.open(id::SHOW_PRACTICE_MODE);
        game.close_bar();
    }
    _area_recipients_ui& recipients() const { return *game.ui()._area_recipents(); }
    _holder_menu_ui& ingredient_menus() const { return *game.ui()._area_ingredients()->panel_ingredients(); }
    _menu_button& root_button(int i) const { return *ingredient_menus().holder_menues().front()->ui_items()[i]; }
    _menu_button& belt_button(int i) const {
        return *game.ui()._area_tools()->panel_tool_belt()->holder_menues().front()->ui_items()[i];
    }
    // The glasses menu in sight (or out of it, below the screen) once its slide has ended.
    bool glasses_menu_shown() const { return recipients().glass_menu()->y() == recipients().glass_menu_shown_y(); }
    void show_glasses_menu() {
        recipients()._show_glasses_menu(
            {._items = game.screen()->catalogue()->_glasses._items, ._actual_recipient_id = 2});
        game.advance(1100);
        ASSERT_TRUE(glasses_menu_shown());
    }
    void open_liquor_column() {
        game.tap(root_button(0));
        game.advance(1100);
        ASSERT_EQ(ingredient_menus().holder_menues().size(), 2u);
    }
    std::size_t open_ingredient_panels() const { return ingredient_menus().holder_menues().size(); }
    // A glass of `type` in a glass slot, chosen through its glasses menu.
    void glass_in_slot(int id, const QString& type) {
        game.tap_slot(id);
        game.advance(1200);
        for (_menu_button* b : recipients().glass_menu()->ui_items())
            if (b->btn_element_properties()->_type == type) game.tap(*b);
        game.advance(600);
    }
    _item_recipient_ui* close_up() const { return dynamic_cast<_item_recipient_ui*>(game.ui()._ui_actual_tool()); }
};

TEST_F(BarScreenRules, AShelfTouchClosesTheGlassesMenuAndEveryOtherTouchClosesTheShelvesToo) {
    // A category of the shelf keeps its column open and sends the glasses menu away.
    show_glasses_menu();
    open_liquor_column();
    EXPECT_FALSE(glasses_menu_shown());

    // A belt pick closes both.
    show_glasses_menu();
    game.tap(belt_button(1));
    game.advance(1100);
    EXPECT_EQ(open_ingredient_panels(), 1u);
    EXPECT_FALSE(glasses_menu_shown());

    // A slot press closes both.
    open_liquor_column();
    show_glasses_menu();
    game.tap_slot(0);
    game.advance(1100);
    EXPECT_EQ(open_ingredient_panels(), 1u);
    EXPECT_FALSE(glasses_menu_shown());

    // A glass pick closes the shelves; its menu goes by itself.
    open_liquor_column();
    show_glasses_menu();
    game.tap(*recipients().glass_menu()->ui_items().front());
    game.advance(1100);
    EXPECT_EQ(open_ingredient_panels(), 1u);
    EXPECT_FALSE(glasses_menu_shown());

    // A tap on the bar behind closes both, and the permanent root stays.
    open_liquor_column();
    show_glasses_menu();
    dispatch_custom(*game.ui()._area_background(), ON_CLOSE_MENUES);
    game.advance(1100);
    EXPECT_EQ(open_ingredient_panels(), 1u);
    EXPECT_FALSE(glasses_menu_shown());
}

// The current glass grows and rises out of its slot up to a shelf's lower row:
// while the shelf is open it lies over the glass and takes the presses there,
// and once it closes the slots lie over the shelves again.
TEST_F(BarScreenRules, AnOpenShelfLiesOverTheGrownCurrentGlass) {
    game.practice({1});
    game.advance(1500);
    glass_in_slot(2, QStringLiteral("#_HIGHBALL"));
    _item_recipient_ui* glass = game.slot_view(2);
    ASSERT_NE(glass, nullptr);
    const rect grown = glass->btn_recipient()->bounds_in(nullptr);
    open_liquor_column();
    game.tap(*ingredient_menus().holder_menues()[1]->ui_items()[0]);
    game.advance(2500);
    ASSERT_EQ(open_ingredient_panels(), 2u);
    const rect shelf = ingredient_menus().holder_menues()[1]->bounds_in(nullptr);
    ASSERT_LT(grown.y, shelf.bottom()) << "the grown glass reaches into the shelf";
    const auto within = [](node* n, const node* root) {
        for (; n; n = n->parent())
            if (n == root) return true;
        return false;
    };
    const point top_of_glass{grown.x + grown.width / 2, grown.y + 2};
    EXPECT_TRUE(within(game.app->stage().hit_test(top_of_glass), game.ui()._area_ingredients()));

    dispatch_custom(*game.ui()._area_background(), ON_CLOSE_MENUES);
    game.advance(1100);
    EXPECT_EQ(open_ingredient_panels(), 1u);
    EXPECT_LT(game.ui().child_index(game.ui()._area_ingredients()), game.ui().child_index(game.ui()._area_recipents()));
}

TEST_F(BarScreenRules, AGlassDropsIntoTheCloseUpOnlyWhenItIsAnotherThanTheLastOneShown) {
    game.practice({1});
    game.advance(1500);
    glass_in_slot(2, QStringLiteral("#_HIGHBALL"));
    glass_in_slot(3, QStringLiteral("#_ROCKS_GLASS"));
    const auto shown = [&](int slot) {
        game.tap_slot(slot);
        auto* view = close_up();
        EXPECT_TRUE(view && view->btn_properties() && view->btn_properties()->_id == slot) << "slot " << slot;
        return view && view->mc_glass_recipient() && tween::is_tweening(view->mc_glass_recipient());
    };
    EXPECT_TRUE(shown(2));
    game.advance(700);
    EXPECT_FALSE(shown(2)) << "the same glass again";
    game.advance(700);
    EXPECT_TRUE(shown(3));
    game.advance(700);
    // The blender's close-up in between is no glass shown. Held as the tool, it
    // makes a glass slot current at the first press and hands over at the second.
    game.tap_slot(1);
    ASSERT_NE(dynamic_cast<_blender_ui*>(game.ui()._ui_actual_tool()), nullptr);
    game.advance(700);
    game.tap_slot(3);
    EXPECT_FALSE(shown(3)) << "after the blender";
    game.advance(700);
    EXPECT_TRUE(shown(2));
}

TEST_F(BarScreenRules, ThePauseHoldsTheOrdersAndTheGlassClocksUntilItsDialogIsAnswered) {
    game.practice({1});
    game.advance(1500);
    _clock_ui* clock = game.slot_view(2)->recipe_clock();
    ASSERT_NE(clock, nullptr);
    game.advance(2500);
    const QString before = clock->text();

    dispatch_custom(*game.ui()._top_slice_bar(), ON_PAUSE);
    EXPECT_TRUE(_main_setup::getInstance()._pause());
    auto* dialog = game.ui()._msg_box();
    ASSERT_NE(dialog, nullptr);
    game.advance(5000);
    EXPECT_EQ(clock->text(), before);
    EXPECT_TRUE(_main_setup::getInstance()._pause());

    dispatch_custom(*dialog, ON_MESSAGEBOX_PRESS_BUTTON, _dialog_answer{QStringLiteral("#_RESTART")});
    EXPECT_FALSE(_main_setup::getInstance()._pause());
    game.advance(2100);
    EXPECT_NE(clock->text(), before);
}

// The ingredients area on a catalogue of its own: one piece of every kind of
// place, and one bottle that stands on two shelves.
struct IngredientPlaces : ::testing::Test {
    game_screen game;

    static element_ptr record(int id, const QString& type, const QString& content) {
        return std::make_shared<_game_element>(
            _game_element{._id = id, ._type = type, ._content = content, ._label = content.mid(2)});
    }
};

TEST_F(IngredientPlaces, AnIngredientIsFoundByItsMenuPathAndTheLastPlaceWins) {
    const element_list items{record(1, bar::BOTTLE, "#_VODKA"),    record(2, bar::BOTTLE, "#_GIN"),
                             record(3, bar::BOTTLE, "#_AMARETTO"), record(4, bar::BOTTLE, "#_ORANGE_JUICE"),
                             record(5, bar::UNIT, "#_SUGAR"),      record(6, bar::UNIT, "#_LIME_WHEEL"),
                             record(7, id::ICE, "#_ICE"),          record(8, bar::BOTTLE, "#_TRIPLE_SEC")};
    _area_ingredients_ui::shelves shelf;
    shelf["_liquors"]["_call"]._item_ids = {1, 2};
    shelf["_liquors"]["_schnapps_one"]._item_ids = {3, 8};
    shelf["_liquors"]["_wine"]._item_ids = {};
    shelf["_juices"]["_juices"]._item_ids = {4};
    shelf["_juices"]["_mixers"]._item_ids = {99, 8};  // an id without a record stands nowhere
    shelf["_pantry"]["_pantry"]._item_ids = {5};
    shelf["_garnish"]["_garnish"]._item_ids = {5, 6};
    auto* area = game.app->stage().add<_area_ingredients_ui>(items, shelf);

    struct place {
        const char* content;
        std::vector<int> pos;
        int ing_idx;
    };
    for (const place& p : std::vector<place>{{"#_VODKA", {0, 0}, 0},
                                             {"#_GIN", {0, 0}, 1},
                                             {"#_AMARETTO", {0, 1}, 0},
                                             {"#_ORANGE_JUICE", {1, 0}, 0},
                                             {"#_TRIPLE_SEC", {1, 2}, 0},
                                             {"#_SUGAR", {3}, 0},
                                             {"#_LIME_WHEEL", {3}, 1},
                                             {"#_ICE", {}, 4},
                                             {"#_ABSINTHE", {}, -1}}) {
        SCOPED_TRACE(p.content);
        const ingredient_place found = area->find_ingredient(QString::fromLatin1(p.content));
        EXPECT_EQ(found.pos, p.pos);
        EXPECT_EQ(found.ing_idx, p.ing_idx);
    }
    area->destroy();
}

}  // namespace
}  // namespace korvel::testing
