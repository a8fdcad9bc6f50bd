// Every recipe panel on a small and a large phone, in English with ounces and
// in Spanish with millilitres, written as pictures for a person to look at
// (into $KORVEL_SHOTS, when it is set). No panel may stick out at the sides.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_last_recipe_report/_report_last_recipe.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_editor/_recipe_editor.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_editor/_recipe_steps.h"
#include "_module_game/_ui/_recipe_movie.h"
#include "_module_game/_ui/_recipe_movie_player.h"
#include "game/recipes/recipe_fixture.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/ScrollList.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_components/_textfield.h"

#include <functional>

namespace korvel {
namespace {

using testing::recipe_stage;

content_entry step(int idx, const QString& item, const QString& action, double ms, double count = 0,
                   QStringList marks = {}) {
    auto e = _contents_item::make();
    e->_idx(idx);
    e->_item(item);
    e->_action(action);
    e->_action_time(ms);
    e->_action_counter(count);
    e->_modified_by() = marks;
    return e;
}

recipe_log_ptr served_drink() {
    auto log = std::make_shared<_recipe_log_entry>();
    log->_recipe_name = "Gin Fizz";
    log->_glasses = {._u_glass = "#_COLLINS", ._r_glass = "#_HIGHBALL"};
    const _recipe_step gin{
        ._action = bar::POUR, ._action_time = 8000, ._item = QString("#_GIN"), ._modified_by = "#_SHAKE,#_STRAINER"};
    const _recipe_step lemon{._action = bar::POUR,
                             ._action_time = 4000,
                             ._item = QString("#_LEMON_JUICE"),
                             ._modified_by = "#_SHAKE,#_STRAINER"};
    log->_r_steps = {gin,
                     lemon,
                     {._action = bar::SHAKE, ._action_time = 5000, ._modified_by = "#_STRAINER"},
                     {._action = bar::POUR, ._action_time = 8000, ._item = QString("#_SODA_WATER")}};
    log->_recipe_analisys = {
        {._step = step(0, "#_GIN", bar::POUR, 8000, 0, {bar::SHAKE}), ._accuracy = 92, ._detail = bar::OK},
        {._step = lemon, ._detail = bar::MISSING},
        {._step = step(2, "#_TONIC", bar::POUR, 4000), ._detail = bar::LEFTOVER},
        {._step = step(3, "#_SODA_WATER", bar::POUR, 8000), ._detail = bar::OUT_SEQUENCE}};
    log->_final_score = 64;
    log->_tips = 0.85;
    log->_time = "01:12";
    log->_magic_moves = 1;
    return log;
}

struct shot_maker {
    recipe_stage& s;
    int w, h;
    QString tag;
    QStringList off_screen;

    void backdrop() {
        auto made = make<picture>(QStringLiteral("_assets/_images/_ui/1_level.jpg"));
        picture* p = made.get();
        s.st().add_child_at(std::move(made), 0);
        s.wait(50);
        if (p->width() > 0) {
            p->set_width(w);
            p->set_height(h);
        }
        auto* shade = s.st().add<shape>();
        shade->fill(0x000000, 0.35);
        shade->draw_rect(0, 0, w, h);
    }
    // Puts a panel where the open bottom bar hosts it and writes the stage. A
    // panel that keeps closed menus out of sight is measured by its frame.
    template <class T>
    T* take(const QString& name, T* panel, const std::function<void(T*)>& then = {},
            const std::function<node*(T*)>& frame = {}) {
        panel->set_y(std::floor(h * 0.3));
        s.wait(800);
        if (then) then(panel);
        s.wait(1200);
        const rect b = (frame ? frame(panel) : panel)->bounds_in(nullptr);
        // Scrolled content may lie below the window; nothing may stick out at the sides.
        if (b.x < -1 || b.x + b.width > w + 1) off_screen << name;
        const QString dir = qEnvironmentVariable("KORVEL_SHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            render_stage(s.st(), w, h).save(QDir(dir).filePath(QString("%1-%2.png").arg(name, tag)));
        }
        return panel;
    }
    void clear() {
        s.st().remove_children();
        s.wait(20);
        backdrop();
    }
};

TEST(RecipesSheet, EveryPanelInBothLanguagesAndUnitsAtBothSizes) {
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        for (int language : {1, 2}) {
            recipe_stage s(w, h, id::PRACTICE);
            s.language(language);
            s.unit(language == 1 ? id::OZ : id::ML);
            shot_maker m{s, w, h, QString("%1x%2-%3").arg(w).arg(h).arg(language == 1 ? "en-oz" : "es-ml")};
            m.backdrop();
            m.take<_recipe_book>("book", s.st().add<_recipe_book>(), [&](_recipe_book* b) {
                for (int i : {0, 1}) {
                    auto* row = static_cast<_module_recipe_book_item*>(b->touchList()->mc_scroll_list()->row_at(i));
                    s.press(*row->check_box());
                }
            });
            m.clear();
            m.take<_recipe_book>("details-practice", s.st().add<_recipe_book>(88));
            m.clear();
            _main_setup::getInstance()._game_mode(id::RECIPE_MANAGER);
            m.take<_recipe_book>("details-manager", s.st().add<_recipe_book>(155));
            m.clear();
            _game_stats::getInstance()._store_to_recipes_log(served_drink());
            m.take<_report_last_recipe>("report", s.st().add<_report_last_recipe>());
            m.clear();
            _actual_recipe record{._name = "O'Neil <b>sour</b>",
                                  ._instructions = "Shake hard with ice and strain into a chilled glass."};
            record._steps = {step(0, "#_ICE", bar::SCOOP_ICE, 0, 1, {bar::STRAINER}),
                             step(1, "#_GIN", bar::POUR, 6000, 0, {bar::SHAKE, bar::STRAINER}),
                             step(2, "", bar::SHAKE, 3000, 0, {bar::STRAINER}),
                             step(3, "#_LIME_WHEEL", bar::ADD, 0, 1)};
            m.take<_recipe_editor>("editor", s.st().add<_recipe_editor>(record));
            m.clear();
            m.take<_recipe_editor>("editor-priority", s.st().add<_recipe_editor>(record),
                                   [&](_recipe_editor* e) { s.press(*e->steps()->lines()[1].priority); });
            m.clear();
            _module_game_elements elements;
            // The demonstration's bar keeps its closed menus beside the screen, as the game's bar does.
            const auto movie_frame = [](_recipe_movie* movie) -> node* { return movie->title()->parent(); };
            m.take<_recipe_movie>(
                "movie-caption", s.st().add<_recipe_movie>(elements._game_elements(), 88),
                [](_recipe_movie* movie) { movie->set_y(0); }, movie_frame);
            m.clear();
            m.take<_recipe_movie>(
                "movie-playing", s.st().add<_recipe_movie>(elements._game_elements(), 88),
                [&](_recipe_movie* movie) {
                    movie->set_y(0);
                    for (int i = 0; i < 40 && movie->player()->_actual_step() < 9; ++i) {
                        if (auto* box = movie->player()->caption_box()) s.press(*box);
                        s.wait(500);
                    }
                },
                movie_frame);
            m.clear();
            EXPECT_TRUE(m.off_screen.isEmpty()) << m.off_screen.join(", ").toStdString();
        }
    }
}

}  // namespace
}  // namespace korvel
