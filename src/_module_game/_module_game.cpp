#include "_module_game/_module_game.h"

#include "_korvel.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ai/_tools_manager.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_h2h_link.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_panels.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "runtime/display/stage.h"
#include "studio/_db_manager.h"

namespace korvel {
namespace {

constexpr std::size_t least_recipes = 3;

}  // namespace

_module_game::_module_game(QString _mode, std::shared_ptr<const _h2h_match> params)
    : game_mode_(std::move(_mode)), params_(std::move(params)) {
    _main_setup::getInstance()._game_mode(game_mode_);
    _game_stats::getInstance()._init_level_values();
}

_module_game::~_module_game() = default;

void _module_game::enter_routes(route_table& table) {
    const auto mode_screen = [](const QString& mode) {
        return [mode](const _change_screen_request& request) -> own<_screen_holder> {
            return make<_module_game>(mode, mode == id::HEAD2HEAD ? request._h2h : nullptr);
        };
    };
    table.screens[id::SHOW_CAREER_MODE] = mode_screen(id::CAREER);
    table.screens[id::SHOW_PRACTICE_MODE] = mode_screen(id::PRACTICE);
    table.screens[id::SHOW_RECIPE_MANAGER] = mode_screen(id::RECIPE_MANAGER);
    table.screens[id::SHOW_HEAD2HEAD_GAME] = mode_screen(id::HEAD2HEAD);
}

std::vector<recipe_id> _module_game::h2h_recipe_ids(const std::vector<int>& offsets) {
    std::vector<recipe_id> ids(std::max(least_recipes, offsets.size()), FALLBACK_RECIPE);
    _db_manager& db = _db_manager::getInstance();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] < 0) continue;
        const sql_result rows = db.take(QStringLiteral("SELECT _id FROM _recipes ORDER BY rowid LIMIT 1 OFFSET ?"),
                                        {sql_value(std::int64_t(offsets[i]))});
        if (!rows.empty()) ids[i] = rows[0][QStringLiteral("_id")].to_int();
    }
    return ids;
}

_game_elements_catalogue* _module_game::catalogue() const { return elements_ ? &elements_->_game_elements() : nullptr; }

void _module_game::on_added_to_stage() {
    _screen_holder::on_added_to_stage();
    if (started_) return;
    started_ = true;
    init();
}

void _module_game::init() {
    // The recipe panels and the demonstration, unless a caller gave its own.
    if (!bottom_bar_panels::current().recipe_book) install_recipe_panels();
    if (game_mode_ == id::HEAD2HEAD && !_h2h_link::current()) {
        link_ = _h2h_link::over_manager();
        _h2h_link::set_current(link_.get());
    }
    elements_ = std::make_unique<_module_game_elements>();
    _game_elements_catalogue& catalogue = elements_->_game_elements();
    auto view = make<_module_game_ui>(catalogue);
    ui_ = view.get();
    relay(*ui_, ON_TUTORIAL, *this);
    add_child(std::move(view));
    if (destroyed() || !ui_) return;

    ai_ = make<_module_game_ai>(catalogue, stage_of());
    relay(*ai_, ON_TUTORIAL, *this);
    handle<_module_game> self = this;
    ai_->_tool_manager->open_dialog = [self](const _dialog_request& r, std::function<void(const QString&)> answered) {
        if (!self) return;
        dialog_entries captions, keys;
        for (const QString& l : r._btn_label) captions.append(l);
        for (const QString& i : r._btn_id) keys.append(i);
        auto* dialog = _message_box_default::open({._label = r._label, ._btn_label = captions, ._btn_id = keys});
        if (!dialog) return;
        dialog->on(ON_MESSAGEBOX_PRESS_BUTTON, self.get(), [answered](const _dialog_answer& a) {
            if (answered) answered(a._id);
        });
    };
    wire();
    ui_->_start_screens();
    if (!ai_) return;
    ai_->_start();
    if (!ai_) return;
    if (game_mode_ == id::HEAD2HEAD) {
        h2h_recipes_ = h2h_recipe_ids(params_ ? params_->_recipes : std::vector<int>{});
        ai_->_get_h2h_recipes(h2h_recipes_);
    }
    if (ui_ && ui_->_area_recipents()) ui_->_area_recipents()->_disable_recipients();
}

void _module_game::wire() {
    _module_game_ui* v = ui_.get();
    _module_game_ai* c = ai_.get();
    connect(*v, *c);
    c->on(ON_MESSAGEBOX, this, &_module_game::relay_popup);
    relay(*c, ON_CHANGE_SCREEN, *this);
    relay(*v, ON_CHANGE_SCREEN, *this);
    v->on(ON_EXIT, this, &_module_game::_exit);
}

void _module_game::connect(_module_game_ui& view, _module_game_ai& controller) {
    _module_game_ui* v = &view;
    _module_game_ai* c = &controller;
    v->on(ON_MENU_PICK, c, &_module_game_ai::handler_menu_pick);
    v->on(ON_RECIPIENT_PICK, c, &_module_game_ai::handler_recipient_command);
    v->on(ON_UI_RECIPIENT_ACTION, c, &_module_game_ai::handler_recipient_command);
    v->on(ON_UI_TOOL_ACTION, c, &_module_game_ai::handler_actions_events);
    v->on(ON_RECIPE_MANGER_UPDATE, c, &_module_game_ai::handler_recipe_manager_action);
    if (auto* area = v->_area_recipents())
        area->on(ON_UI_UPDATE_ACCESORY, c, &_module_game_ai::handler_recipient_command);
    if (auto* bar = v->_bottom_slice_bar()) {
        bar->on(ON_RECIPE_LIST_TO_PRACTICE, c, &_module_game_ai::handler_random_list);
        bar->on(ON_MENU_PICK, c, &_module_game_ai::handler_menu_pick);
    }

    c->on(ON_ACTUAL_TOOL_UPDATE, v, &_module_game_ui::_show_actual_tool);
    c->on(ON_ACTION_UPDATE, v, &_module_game_ui::_show_actual_action);
    c->on(ON_SHOW_AMOUNT_PICKER, v, &_module_game_ui::_show_amount_picker);
    c->on(ON_RECIPIENT_UPDATE, v, &_module_game_ui::_update_recipient);
    c->on(ON_RECIPIENT_DELIVERED, v, &_module_game_ui::_recipient_delivered);
    c->on(ON_SHOW_FLAIR_ANIM, v, &_module_game_ui::_show_flair_anim);
    if (auto* area = v->_area_recipents()) c->on(ON_SHOW_GLASSES_MENU, area, &_area_recipients_ui::_show_glasses_menu);
    c->on(ON_LOADED_LEVEL_INFO, v, &_module_game_ui::_loaded_level_info);
    c->on(ON_FLY_ERROR, v, &_module_game_ui::_on_fly_error);
}

void _module_game::relay_popup(const keyed_event<_messagebox_request>& e) {
    pass_on(*this, ON_MESSAGEBOX, e);
    // The shell shows the popup at once, under its one popup name.
    if (stage* s = destroyed() ? nullptr : stage_of()) popup_ = s->find(QStringLiteral("messageBox"));
}

void _module_game::_exit() {
    dispatch_custom(
        *this, ON_CHANGE_SCREEN,
        _change_screen_request{._btn = game_mode_ == id::HEAD2HEAD ? id::SHOW_HEAD2HEAD_MODE : id::SHOW_MAIN_MENU});
}

void _module_game::on_destroy() {
    _module_game_ui* v = ui_.get();
    _module_game_ai* c = ai_.get();
    if (c) c->off_owner(this);
    if (c && v) {
        c->off_owner(v);
        if (auto* area = v->_area_recipents()) c->off_owner(area);
    }
    if (v) {
        v->off_owner(this);
        if (c) {
            v->off_owner(c);
            if (auto* area = v->_area_recipents()) area->off_owner(c);
            if (auto* bar = v->_bottom_slice_bar()) bar->off_owner(c);
        }
        v->destroy();
    }
    if (c) c->destroy();
    ai_.reset();
    ui_ = nullptr;
    // Left while a career popup is up: it goes with the game.
    if (popup_) popup_->destroy();
    if (link_ && _h2h_link::current() == link_.get()) _h2h_link::set_current(nullptr);
    link_.reset();
    remove_children();
    _screen_holder::on_destroy();
}

}  // namespace korvel
