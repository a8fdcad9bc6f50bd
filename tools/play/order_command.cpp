#include "play/order_command.h"
#include "play/stage_search.h"

#include "_korvel.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_recipients_manager.h"
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_interfaz/_native_text/_input_text.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_panels.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_scrollList/ScrollList.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_db_manager.h"

#include <functional>

namespace korvel::play {
namespace {

constexpr double patience_ms = 15000, step_ms = 100, settle_ms = 1200;

QJsonObject failed(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

bool wait_for(driver& d, const std::function<bool()>& done) {
    for (double waited = 0; !done(); waited += step_ms) {
        if (waited > patience_ms) return false;
        d.wait(step_ms);
    }
    return true;
}

}  // namespace

QJsonObject order_command(const std::vector<script_arg>& args, driver& d) {
    if (args.empty()) return failed(QStringLiteral("order takes a recipe name"));
    const QString name = args[0].value;
    auto* shell = d.app().stage().child_as<_korvel>(QStringLiteral("_korvel"));
    if (!shell) return failed(QStringLiteral("the game is not running"));
    const auto rows = _db_manager::getInstance().take(
        "SELECT l._id_recipe FROM _recipes_label l WHERE lower(l._name) = lower(?) AND l._language = 1", {name});
    if (rows.empty()) return failed(QStringLiteral("no recipe named ") + name);
    const recipe_id wanted = rows[0][0].to_int();
    if (!bottom_bar_panels::current().recipe_book) install_recipe_panels();

    _main_setup::getInstance()._tutorial_on_start(id::NO);
    shell->route(id::SHOW_PRACTICE_MODE);
    const auto game = [shell] { return dynamic_cast<_module_game*>(shell->screen()); };
    if (!wait_for(d, [&] { return game() && game()->_ui() && game()->_ui()->revealed(); }))
        return failed(QStringLiteral("no practice bar came"));
    d.wait(settle_ms);
    _module_game_ui* ui = game()->_ui();
    _bottom_slice_bar_ui* bar = ui->_bottom_slice_bar();
    if (!bar) return failed(QStringLiteral("the bar has no bottom bar"));
    bar->_open_recipe_book();
    _recipe_book* book = nullptr;
    if (!wait_for(d, [&] { return (book = find_in<_recipe_book>(bar)) && book->touchList(); }))
        return failed(QStringLiteral("the recipe book did not open"));
    d.wait(settle_ms);

    // Search for the name, then tick its row and ask for practice.
    auto* search = book->search_field();
    d.tap(centre(*search));
    d.app().stage().input_method(QString(), name);
    d.app().stage().key_down(key::enter);
    d.app().stage().key_up(key::enter);
    d.wait(settle_ms);
    _module_recipe_book_item* row = nullptr;
    for (node* n : book->touchList()->mc_scroll_list()->item_list()) {
        auto* r = static_cast<_module_recipe_book_item*>(n);
        if (r->_data()._id.toLongLong() == wanted) row = r;
    }
    if (!row || !row->check_box() || !row->visible())
        return failed(QStringLiteral("the book shows no row for ") + name + " (" +
                      QString::number(book->touchList()->_items_count()) + " rows, search \"" + search->getText() +
                      "\")");
    d.tap(centre(*row->check_box()));
    d.wait(step_ms);
    if (!book->selected_items().contains(wanted)) return failed(QStringLiteral("the row did not tick"));
    d.tap(centre(*book->practice_button()));
    const auto ordered = [&] {
        auto* g = game();
        if (!g || !g->_ai()) return false;
        for (int slot = 2; slot <= 4; ++slot)
            if (auto* r = g->_ai()->_recipient_manager->recipient(slot); r && r->recipe_assigned())
                return r->recipe_assigned()->_id == wanted;
        return false;
    };
    if (!wait_for(d, ordered)) return failed(QStringLiteral("no order for ") + name + QStringLiteral(" came"));
    d.wait(settle_ms);
    return QJsonObject{{"ok", true}, {"recipe", name}};
}

}  // namespace korvel::play
