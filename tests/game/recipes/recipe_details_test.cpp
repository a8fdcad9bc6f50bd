// The recipe details by game mode and device: which buttons exist, which are
// locked on a phone, and what each raises; and odd names that never break a
// row or a details view.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book_details.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_report_steps_module.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "game/recipes/recipe_fixture.h"
#include "runtime/text/casing.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/ScrollList.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_textfield.h"

namespace korvel {
namespace {

using testing::recipe_stage;

recipe_id device_recipe(const QString& name) {
    auto& db = _db_manager::getInstance();
    db.take("INSERT INTO _recipes (_id_glass, _level, _owner) VALUES (1, 1, 0)");
    const auto id = *db.last_inserted_id();
    db.take("INSERT INTO _recipes_label VALUES (?, 1, ?, ?)", {id, name, name + "\n<i>stir</i>"});
    db.take(
        "INSERT INTO _recipes_steps VALUES (?, (SELECT _id FROM _ingredients WHERE _content = '#_GIN'),"
        " (SELECT _id FROM _actions WHERE _action = '#_POUR'), 4000, 0, '', 1)",
        {id});
    return id;
}

struct raised_actions {
    std::vector<_recipe_manager_action> list;
    void hear(node& view, node& owner) {
        for (const auto* key : {&ON_RECIPE_MANGER_UPDATE, &ON_RECIPE_SHARE})
            view.on(*key, &owner, [this](const _recipe_manager_action& got) { list.push_back(got); });
    }
};

TEST(RecipeDetails, AShippedRecipeIsLockedOnAPhoneAndOpenOnTheDesktop) {
    for (const QString& os : {id::AND, id::WIN}) {
        recipe_stage s(480, 800, id::RECIPE_MANAGER, os);
        auto* details = s.st().add<_recipe_book_details>(88);
        raised_actions raised;
        raised.hear(*details, s.st());
        const bool phone = os == id::AND;
        EXPECT_EQ(details->edit_button()->_enabled(), !phone);
        EXPECT_EQ(details->delete_button()->_enabled(), !phone);
        s.press(*details->edit_button());
        s.wait(50);
        s.press(*details->share_button());
        s.wait(50);
        ASSERT_EQ(raised.list.size(), phone ? 1u : 2u);
        EXPECT_EQ(raised.list.back()._action, bar::RECIPE_BOOK_SHARE);
        const auto& shared = std::get<_recipe_info>(raised.list.back()._params);
        EXPECT_EQ(shared._name, "Manhattan");
        EXPECT_EQ(shared._id, 88);
    }
}

TEST(RecipeDetails, ARecipeMadeOnTheDeviceIsDeletedOnlyOnOk) {
    recipe_stage s(480, 800, id::RECIPE_MANAGER, id::AND);
    const recipe_id mine = device_recipe("Mine");
    auto* details = s.st().add<_recipe_book_details>(mine);
    raised_actions raised;
    raised.hear(*details, s.st());
    EXPECT_TRUE(details->edit_button()->_enabled());
    for (const QString& answer : {QStringLiteral("#_CANCEL"), bar::OK}) {
        s.press(*details->delete_button());
        s.wait(50);
        details->onMsgBoxHandler(_dialog_answer{._id = answer});
    }
    ASSERT_EQ(raised.list.size(), 1u);
    EXPECT_EQ(raised.list[0]._action, bar::DELETE_RECIPE);
    EXPECT_EQ(std::get<_recipe_ref>(raised.list[0]._params)._id, mine);
}

TEST(RecipeDetails, CareerShowsNoButtonsAndIngredientsComeInTheSettingsLanguage) {
    recipe_stage s(480, 800, id::CAREER);
    s.language(2);
    auto* details = s.st().add<_recipe_book_details>(88);
    EXPECT_EQ(details->practice_button(), nullptr);
    EXPECT_EQ(details->edit_button(), nullptr);
    EXPECT_EQ(details->_recipe_name(), "Manhattan") << "recipe texts stay in language 1";
    EXPECT_EQ(details->ingredients()->lines().size(), 5u) << "the stir is no ingredient";
}

TEST(RecipeDetails, OddNamesAreShownAsTypedAndKeepRowsOfOneHeight) {
    recipe_stage s(480, 800, id::PRACTICE);
    const QString odd[] = {"<b>Bold</b>", "O'Neil \"Jr\"", QString::fromUtf8("Añejo 🍋 ñ"), QString(10000, QChar('W'))};
    for (const QString& n : odd) device_recipe(n);
    auto* book = s.st().add<_recipe_book>();
    s.wait(700);
    ScrollList* list = book->touchList()->mc_scroll_list();
    const double height = list->row_at(0)->height();
    int found = 0;
    for (int i = 0; i < list->_items_count(); ++i) {
        auto* row = static_cast<_module_recipe_book_item*>(list->row_at(i));
        EXPECT_NEAR(row->height(), height, 1) << row->_data()._label.left(20).toStdString();
        for (const QString& name : odd)
            if (row->_data()._label == name) {
                ++found;
                EXPECT_EQ(row->name()->_text(), upper(name));
            }
    }
    EXPECT_EQ(found, 4);
    auto* details = s.st().add<_recipe_book_details>(device_recipe("<b>x</b>"));
    EXPECT_EQ(details->_recipe_name(), "<b>x</b>");
}

}  // namespace
}  // namespace korvel
