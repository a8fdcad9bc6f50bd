// The recipe book on the stage alone over the shipped recipes: filters,
// search, ticks, details, practice and teardown, pressed as a finger would.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ui/_interfaz/_native_text/_input_text.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book_details.h"
#include "game/recipes/recipe_fixture.h"
#include "runtime/motion/tween.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_textfield.h"

namespace korvel {
namespace {

using testing::recipe_stage;

QStringList names(const std::vector<_list_row_data>& rows) {
    QStringList out;
    for (const auto& r : rows) out << r._label;
    return out;
}

void add_recipe(recipe_stage& s, const QString& name) {
    auto& db = _db_manager::getInstance();
    db.take("INSERT INTO _recipes (_id_glass, _level, _owner) VALUES (1, 1, 0)");
    db.take("INSERT INTO _recipes_label VALUES (?, 1, ?, 'Stir.')", {*db.last_inserted_id(), name});
    (void)s;
}

TEST(RecipeBookQuery, LetterFiltersCompareTheUpperCasedNameFromStartUpToEnd) {
    recipe_stage s;
    for (const char* n : {"mojito tall", "H Two", "A Day Off", "H", "7 and 7 b", "Zz top"}) add_recipe(s, n);
    const auto f = _recipe_book::filters();
    const auto ag = names(_recipe_book::query(f[0])), hm = names(_recipe_book::query(f[1]));
    const auto ns = names(_recipe_book::query(f[2])), tz = names(_recipe_book::query(f[3]));
    const auto all = names(_recipe_book::query(std::nullopt));
    EXPECT_TRUE(ag.contains("A Day Off"));
    EXPECT_TRUE(hm.contains("H Two") && hm.contains("H") && !ag.contains("H"));
    EXPECT_TRUE(hm.contains("mojito tall") && !tz.contains("mojito tall"));
    EXPECT_TRUE(tz.contains("Zz top"));
    EXPECT_TRUE(all.contains("7 and 7 b"));
    EXPECT_EQ(ag.size() + hm.size() + ns.size() + tz.size() + 1, all.size()) << "every lettered name in one range";
    for (int i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].toUpper(), all[i].toUpper());
    // A search is a contains match with bound text: quotes are plain letters.
    EXPECT_TRUE(names(_recipe_book::query(std::nullopt, QString("GIN"))).contains("Gin Fizz"));
    EXPECT_TRUE(_recipe_book::query(std::nullopt, QString("'; DROP TABLE _recipes; --")).empty());
    EXPECT_EQ(_recipe_book::query(std::nullopt, QString("")).size(), all.size());
    EXPECT_GT(s.count("SELECT COUNT(*) FROM _recipes"), 200);
}

struct book_fixture : ::testing::Test {
    recipe_stage s;
    _recipe_book* book = nullptr;
    std::vector<std::vector<recipe_id>> practised;
    std::vector<recipe_id> movies;

    void open(recipe_id at = -1) {
        book = s.st().add<_recipe_book>(at);
        book->on(ON_RECIPE_LIST_TO_PRACTICE, &s.st(),
                 [this](const _practice_list& got) { practised.push_back(got._recipe_ids); });
        book->on(ON_SHOW_ME_RECIPE_MOVIE, &s.st(),
                 [this](const _recipe_movie_request& got) { movies.push_back(got._recipe_Id); });
    }
    _module_recipe_book_item* row(int i) {
        return static_cast<_module_recipe_book_item*>(book->touchList()->mc_scroll_list()->row_at(i));
    }
};

TEST_F(book_fixture, ListsEveryRecipeAfterItsFirstBuildAndTicksSurviveFilters) {
    open();
    s.wait(300);
    EXPECT_EQ(book->touchList(), nullptr);
    s.press(*book->practice_button());
    s.wait(50);
    EXPECT_TRUE(practised.empty()) << "nothing is practised before the list is built";
    s.wait(600);
    ASSERT_NE(book->touchList(), nullptr);
    EXPECT_EQ(book->touchList()->_items_count(), s.count("SELECT COUNT(*) FROM _recipes_label WHERE _language = 1"));
    // A name is shown as typed, upper-cased.
    EXPECT_EQ(row(0)->name()->_text(), row(0)->_data()._label.toUpper());

    const recipe_id first = row(0)->_data()._id.toLongLong(), second = row(1)->_data()._id.toLongLong();
    for (int i : {0, 1}) {
        s.st().pointer_down(s.centre_of(*row(i)->check_box()));
        s.st().pointer_up(s.centre_of(*row(i)->check_box()));
    }
    EXPECT_EQ(book->selected_items(), (std::set<recipe_id>{first, second}));
    s.press(*book->filter_button(3));
    s.wait(50);
    s.press(*book->filter_button(4));
    s.wait(50);
    EXPECT_TRUE(row(0)->_isSelected() && row(1)->_isSelected() && !row(2)->_isSelected());
    // Unticking a row built ticked removes it, and a second tick adds it once.
    s.st().pointer_down(s.centre_of(*row(0)->check_box()));
    s.st().pointer_up(s.centre_of(*row(0)->check_box()));
    EXPECT_EQ(book->selected_items(), (std::set<recipe_id>{second}));
    s.press(*book->practice_button());
    s.wait(50);
    ASSERT_EQ(practised.size(), 1u);
    EXPECT_EQ(practised[0], (std::vector<recipe_id>{second}));
}

TEST_F(book_fixture, DetailsOpenFromARowAndPracticeSendsTheOpenRecipe) {
    open();
    s.wait(700);
    s.press(*row(2)->details());
    s.wait(50);
    const recipe_id id = row(2)->_data()._id.toLongLong();
    ASSERT_NE(book->details(), nullptr);
    EXPECT_EQ(book->open_recipe(), id);
    EXPECT_FALSE(book->touchList()->visible());
    EXPECT_EQ(book->title()->_text(), book->details()->_recipe_name().toUpper());
    ASSERT_NE(book->details_area(), nullptr);
    EXPECT_EQ(book->details_area()->bounds().height, layout::down(420)) << "the details reach the book's lower edge";
    s.press(*book->details()->practice_button());
    s.wait(50);
    ASSERT_EQ(practised.size(), 1u);
    EXPECT_EQ(practised[0], std::vector<recipe_id>{id});
    s.press(*book->close_button());
    s.wait(50);
    EXPECT_EQ(book->details(), nullptr);
    EXPECT_TRUE(book->touchList()->visible());
    s.press(*row(3)->show_me());
    EXPECT_EQ(movies, std::vector<recipe_id>{row(3)->_data()._id.toLongLong()});
}

TEST_F(book_fixture, OpensAtAGivenRecipeAndSearchesByEnter) {
    open(88);
    s.wait(700);
    ASSERT_NE(book->details(), nullptr);
    EXPECT_EQ(book->details()->_recipe_name(), "Manhattan");
    s.press(*book->filter_button(4));
    s.wait(50);
    EXPECT_EQ(book->details(), nullptr);
    auto* field = book->search_field()->field();
    s.st().set_focus(field);
    EXPECT_EQ(book->search_field()->getText(), "");
    s.st().input_method(QString(), "tini");
    s.st().key_down(key::enter);
    s.wait(50);
    for (int i = 0; i < book->touchList()->_items_count(); ++i)
        EXPECT_TRUE(row(i)->_data()._label.contains("tini", Qt::CaseInsensitive));
    EXPECT_GT(book->touchList()->_items_count(), 0);
}

int nodes_under(const node& n) {
    int count = 1;
    for (int i = 0; i < n.child_count(); ++i) count += nodes_under(*n.child_at(i));
    return count;
}

// A book of 2,000 recipes holds display rows only in and near its view, so
// that its frames cost what a short book's do; the rows it builds as the list
// scrolls show the right recipes, keep their ticks, and open on a tap.
TEST_F(book_fixture, TwoThousandRecipesKeepAViewOfRowsAndScrollToTheLast) {
    auto& db = _db_manager::getInstance();
    db._atomically([&] {
        for (int i = s.count("SELECT COUNT(*) FROM _recipes"); i < 2000; ++i) {
            db.take("INSERT INTO _recipes (_id_glass, _level, _owner) VALUES (1, 1, 0)");
            db.take("INSERT INTO _recipes_label VALUES (?, 1, ?, 'Stir.')",
                    {*db.last_inserted_id(), QString("House special %1").arg(i, 4, 10, QChar('0'))});
        }
    });
    const std::vector<_list_row_data> all = _recipe_book::query(std::nullopt);
    open();
    s.wait(700);
    ASSERT_EQ(book->touchList()->_items_count(), 2000);
    ScrollList* list = book->touchList()->mc_scroll_list();
    const node& holder = *list->row_holder();
    constexpr int view_rows = 8, held_rows = view_rows + 2 * ScrollList::kept_beyond_view;
    const int one_row = nodes_under(*list->row_at(0));
    // The rows in view, from the top: each at its place, showing its recipe.
    const auto expect_a_view = [&](const char* where) {
        const auto [first, last] = list->shown_rows();
        EXPECT_LE(last - first, view_rows) << where;
        int visible = 0;
        for (int i = 0; i < holder.child_count(); ++i) visible += holder.child_at(i)->visible() ? 1 : 0;
        EXPECT_EQ(visible, last - first) << where;
        EXPECT_LE(holder.child_count(), held_rows) << where;
        EXPECT_LE(nodes_under(holder), 1 + held_rows * one_row) << where;
        for (int i = first; i < last; ++i) {
            auto* r = static_cast<_module_recipe_book_item*>(list->row_at(i));
            EXPECT_TRUE(r->visible() && r->y() == i * r->height()) << where << " " << i;
            EXPECT_EQ(r->name()->_text(), all[std::size_t(i)]._label.toUpper()) << where << " " << i;
        }
    };
    expect_a_view("at the top");

    // A tick survives its row going out of view and coming back.
    s.st().pointer_down(s.centre_of(*row(1)->check_box()));
    s.st().pointer_up(s.centre_of(*row(1)->check_box()));
    const point in_view = s.centre_of(*list->view_panel());
    for (int i = 0; i < 3; ++i) {
        s.st().wheel(in_view, -5);
        s.wait(20);
    }
    EXPECT_GT(list->shown_rows().first, 1 + ScrollList::kept_beyond_view);
    expect_a_view("after the wheel");
    s.st().pointer_down(in_view);
    for (int i = 1; i <= 6; ++i) {
        s.st().pointer_move({in_view.x, in_view.y + 40.0 * i});
        s.wait(16);
    }
    s.st().pointer_up(s.st().pointer());
    s.wait(1500);
    expect_a_view("after a flick back");
    s.st().wheel(in_view, 1e6);
    s.wait(20);
    EXPECT_EQ(list->shown_rows().first, 0);
    EXPECT_TRUE(row(1)->_isSelected() && !row(0)->_isSelected());
    EXPECT_EQ(book->selected_items(), std::set<recipe_id>{all[1]._id.toLongLong()});

    // The wheel stops at the last row, which shows the last recipe at the bottom of the view.
    s.st().wheel(in_view, -1e6);
    s.wait(20);
    expect_a_view("at the bottom");
    const auto [first, last] = list->shown_rows();
    EXPECT_EQ(last, 2000);
    auto* bottom = static_cast<_module_recipe_book_item*>(list->row_at(1999));
    EXPECT_EQ(holder.y() + 2000 * std::trunc(bottom->height()), list->view_panel()->height());
    s.tap(*bottom->background());
    ASSERT_NE(book->details(), nullptr);
    EXPECT_EQ(book->open_recipe(), all.back()._id.toLongLong());
    EXPECT_EQ(book->details()->_recipe_name(), all.back()._label);
}

TEST_F(book_fixture, DestroyedBeforeItsFirstBuildLeavesOthersPendingCallsAlone) {
    open();
    bool others = false;
    auto keep = tween::delayed_call(&s.st(), 1.0, [&] { others = true; });
    s.wait(200);
    book->destroy();
    s.wait(1200);
    EXPECT_TRUE(others);
}

}  // namespace
}  // namespace korvel
