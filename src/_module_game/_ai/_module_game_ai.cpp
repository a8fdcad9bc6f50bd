#include "_module_game/_ai/_module_game_ai.h"

#include "_config.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_recipes_manager.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_recipients_manager.h"
#include "_module_game/_ai/_tools_manager.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_customEvent.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

namespace korvel {
namespace {

bool makes_a_tool(const QString& family) {
    return family == id::LIQUOR || family == id::JUICE || family == id::GARNISH || family == bar::TOOL;
}

bool passes_argument(const QString& tool) {
    return tool == bar::SHAKER_TIN || tool == bar::STRAINER || tool == bar::SODA_GUN || tool == bar::BOTTLE ||
           tool == bar::SCOOP || tool == bar::UNIT;
}

}  // namespace

_module_game_ai::_module_game_ai(_game_elements_catalogue& game_elements, stage* on_stage)
    : _actual_game_stats(_game_stats::getInstance()) {
    _tool_manager = make<_tools_manager>(on_stage, this);
    _recipient_manager = make<_recipients_manager>(on_stage, game_elements, this);
    _recipe_manager = std::make_unique<_recipes_manager>();
    relay(*_recipient_manager, ON_RECIPIENT_UPDATE, *this);
    relay(*_recipient_manager, ON_SHOW_GLASSES_MENU, *this);
    _recipient_manager->on(ON_FLY_ERROR, this, &_module_game_ai::relay_fly_error);
    _tool_manager->on(ON_ACTION_UPDATE, this, &_module_game_ai::on_action_update);
    relay(*_tool_manager, ON_ACTUAL_TOOL_UPDATE, *this);
}

_module_game_ai::~_module_game_ai() = default;

void _module_game_ai::_start() {
    auto& setup = _main_setup::getInstance();
    game_mode_ = setup._game_mode();
    _recipient_manager->_unset_recipient();
    if (game_mode_ == id::RECIPE_MANAGER) {
        _tool_manager->on(ON_SHOW_AMOUNT_PICKER, this, &_module_game_ai::relay_amount_picker);
    } else if (game_mode_ == id::PRACTICE) {
        _tool_manager->on(ON_SHOW_FLAIR_ANIM, this, &_module_game_ai::relay_flair);
    } else if (game_mode_ == id::CAREER) {
        _tool_manager->on(ON_SHOW_FLAIR_ANIM, this, &_module_game_ai::relay_flair);
        if (setup._tutorial_on_start() == id::YES) {
            handle<_module_game_ai> self(this);
            _tutorial_request request;
            request._tutorial = {"mc_tutorial_page_game_mode_career"};
            request._content = this;
            request._handler = [self] {
                if (self) self->onCarrierTutorialEvent();
            };
            dispatch_custom(*this, ON_TUTORIAL, std::move(request));
        } else {
            start_level();
        }
    }
}

void _module_game_ai::_get_h2h_recipes(const std::vector<recipe_id>& ids) {
    _recipe_manager->set_h2h_list(ids);
    _actual_game_stats._h2h_recipes_in_round(double(ids.size()));
    start_round_ticker();
}

// ---- view commands ----

void _module_game_ai::handler_menu_pick(const _menu_pick& pick) {
    if (pick._properties && makes_a_tool(pick._properties->_family)) _tool_manager->_set_tool(pick._properties);
}

void _module_game_ai::handler_recipient_command(const _recipient_command& command) {
    const element_ptr& properties = command._properties;
    if (!properties) return;
    if (makes_a_tool(properties->_family)) {
        _tool_manager->_set_tool(properties);
    } else if (properties->_family == id::GLASS || properties->_family == bar::RECIPIENT) {
        _recipient_manager->_handle_recipient_actions(command);
    }
}

void _module_game_ai::handler_actions_events(const _tool_command& command) {
    auto* tool = _tool_manager->actual_tool();
    if (!tool) return;
    // A recipient's view names its method only: it holds no argument for the tool.
    if (command._tool == bar::MIXING_GLASS || command._tool == bar::BLENDER)
        tool->call(without_argument(command._function));
    else if (passes_argument(command._tool))
        tool->call(command._function);
}

void _module_game_ai::handler_recipe_manager_action(_recipe_manager_action& action) {
    const QString& what = action._action;
    if (what == bar::EDIT_RECIPE || what == bar::RECIPE_BOOK_SHARE || what == bar::RECIPE_BOOK_SHARE_FACEBOOK ||
        what == bar::RECIPE_BOOK_SHARE_TWITER) {
        // The book sends the loaded recipe; older callers send only its id. Either way the
        // recipe is read afresh, so the glass gets the stored steps and nothing else.
        std::optional<recipe_id> wanted;
        if (const auto* ref = std::get_if<_recipe_ref>(&action._params)) wanted = ref->_id;
        if (const auto* info = std::get_if<_recipe_info>(&action._params)) wanted = info->_id;
        if (!wanted) return;
        auto recipe = _recipe_manager->_load_recipe_pblic(*wanted);
        if (!recipe) return;
        recipe->_glass_capacity = 0;
        recipe->_glass_shaker_pos = QString();
        for (std::size_t i = 0; i < recipe->_steps.size(); ++i) {
            auto& step = recipe->_steps[i];
            step._idx = int(i);
            step._modifiers = step._modified_by.isEmpty() ? QStringList() : step._modified_by.split(',');
        }
        _tool_manager->handler_recipe_manager_action({what, std::move(*recipe)});
    } else if (what == bar::ADD_CONTENT || what == bar::REMOVE_CONTENT) {
        _tool_manager->handler_recipe_manager_action(action);
    } else if (what == bar::SAVE_RECIPE) {
        auto* recipe = std::get_if<_actual_recipe>(&action._params);
        if (!recipe) return;
        auto* glass = _recipient_manager->recipient(2);
        recipe->_user_glass_type = glass && glass->type() ? *glass->type() : QString();
        recipe->_saved = _recipe_manager->_save_recipe(*recipe);
        _tool_manager->clean_mixers();
    } else if (what == bar::DELETE_RECIPE) {
        if (const auto* ref = std::get_if<_recipe_ref>(&action._params))
            _recipe_manager->_delete_recipe(ref->_id);
        else if (const auto* info = std::get_if<_recipe_info>(&action._params))
            _recipe_manager->_delete_recipe(info->_id);
    }
}

void _module_game_ai::handler_random_list(const _practice_list& list) {
    _recipient_manager->_handle_recipient_actions({bar::RESET_DHP, nullptr, {}, -1});
    _recipe_manager->set_practice_list(list._recipe_ids);
    start_practice_ticker();
}

// ---- relays ----

void _module_game_ai::on_action_update(const keyed_event<_action_update>& e) {
    check_delivery(e.payload()._action);
    if (!destroyed()) pass_on(*this, ON_ACTION_UPDATE, e);
}

void _module_game_ai::relay_fly_error(const keyed_event<fly_error>& e) {
    if (game_mode_ == id::CAREER || game_mode_ == id::PRACTICE) pass_on(*this, ON_FLY_ERROR, e);
}

void _module_game_ai::relay_flair(const keyed_event<_flair_move>& e) {
    if (game_mode_ == id::CAREER || game_mode_ == id::PRACTICE) pass_on(*this, ON_SHOW_FLAIR_ANIM, e);
}

void _module_game_ai::relay_amount_picker(const keyed_event<amount_picker_request>& e) {
    const amount_picker_request& request = e.payload();
    const bool pour = !request._actions.isEmpty() && request._actions.front() == bar::POUR;
    if (pour && (request._tool == bar::BLENDER || request._tool == bar::MIXING_GLASS)) {
        // Pouring out of the mixing glass or the blender goes into the one glass of this mode.
        if (auto* glass = _recipient_manager->recipient(2)) {
            auto itself = std::make_shared<_game_element>(*glass->get_info());
            itself->_type = glass->type().value_or(QString());
            _recipient_manager->_handle_recipient_actions({bar::SET_ACTUAL_DHP, itself, {}, -1});
        }
    }
    if (pour && !_recipient_manager->actual_recipient()) return;
    pass_on(*this, ON_SHOW_AMOUNT_PICKER, e);
}

// ---- serving ----

void _module_game_ai::check_delivery(const _actions_info& action) {
    if (action._state != bar::DELIVER) return;
    auto* slot = _recipient_manager->recipient(action._recipient);
    if (!slot) return;
    if (game_mode_ == id::RECIPE_MANAGER) {
        _tool_manager->_set_actual_tool(slot);
        return;
    }
    judge(*slot, action);
}

void _module_game_ai::judge(_recipient& slot, const _actions_info& action) {
    const auto& order = slot.recipe_assigned();
    if (!order) return;
    const QString time = _util_functions::_format_timer(slot._recipe_crono());
    const _finished_drink drink{order->_id, action._content, slot.type().value_or(QString()), time,
                                slot._previous_trash()};
    const auto accuracy = _recipe_manager->_analize_recipe(drink);
    if (!accuracy) return;
    const double tips = _recipes_manager::_calculate_tips(*accuracy, slot._recipe_crono(), slot.magic_moves());
    auto log = _recipe_manager->_logs;
    dispatch_custom(
        *this, ON_RECIPIENT_DELIVERED,
        _delivery_result{*accuracy, time, tips, int(slot.magic_moves().size()), slot._previous_trash(), log});
    if (destroyed()) return;
    auto& stats = _actual_game_stats;
    const bool practice = game_mode_ == id::PRACTICE;
    log->_level = practice ? 0 : stats._carrier_actual_level();
    log->_round = practice ? 0 : stats._carrier_actual_round();
    log->_time = time;
    stats._store_to_recipes_log(log);
    if (game_mode_ == id::HEAD2HEAD) {
        stats._h2h_tips_local(tips);
    } else if (game_mode_ == id::CAREER) {
        stats._update_tips_stock_game(tips);
        stats._tips_stock_actual_level(stats._tips_stock_actual_level() + tips);
        if (*accuracy > _config::_ACCURACY_TO_PERFECT)
            stats._perfect_drinks_stock_actual_level(stats._perfect_drinks_stock_actual_level() + 1);
        stats._carrier_round_drinks_served(stats._carrier_round_drinks_served() + 1);
        end_of_round_check();
    }
}

// ---- the order ticker ----

void _module_game_ai::stop_ticker() {
    if (_add_recipe_interval) _add_recipe_interval->cancel();
    _add_recipe_interval.reset();
}

void _module_game_ai::start_round_ticker() {
    stop_ticker();
    auto& time = application::current().time();
    _add_recipe_interval = time.every(this, _actual_game_stats._drink_frecuency() * 1000.0, [this](int) { tick(); });
    later(1000, [this] { tick(); });
}

void _module_game_ai::start_practice_ticker() {
    stop_ticker();
    _add_recipe_interval = application::current().time().every(this, 1000, [this](int) { tick(); });
}

void _module_game_ai::tick() {
    if (_main_setup::getInstance()._pause() || destroyed()) return;
    auto& stats = _actual_game_stats;
    order_ptr order;
    if (game_mode_ == id::CAREER) {
        if (stats._carrier_round_drinks_asked() < stats._carrier_round_drinks())
            order = _recipe_manager->_get_new_recipe();
    } else if (game_mode_ == id::PRACTICE) {
        // While an order already waits for a glass, the next one waits too.
        if (_recipient_manager->stored_recipes().empty()) order = _recipe_manager->_get_new_recipe();
    } else if (game_mode_ == id::HEAD2HEAD) {
        if (stats._h2h_recipes_asked() < stats._h2h_recipes_in_round()) {
            order = _recipe_manager->_get_new_h2h_recipe(stats._h2h_recipes_asked());
            stats._h2h_recipes_asked(stats._h2h_recipes_asked() + 1);
        } else {
            stop_ticker();
        }
    }
    if (!order) return;
    stats._carrier_round_drinks_asked(stats._carrier_round_drinks_asked() + 1);
    _recipient_manager->_add_new_recipe(std::move(order));
}

void _module_game_ai::later(double ms, std::function<void()> step) {
    pending_.push_back(application::current().time().after(this, ms, std::move(step)));
}

// ---- the career sequence ----

void _module_game_ai::onCarrierTutorialEvent() {
    if (!destroyed()) start_level();
}

void _module_game_ai::start_level() {
    auto& stats = _actual_game_stats;
    auto& db = _db_manager::getInstance();
    // Past the last level the career plays on with the last level's row.
    const auto rows = db.take(
        "SELECT _id, _goal_tips, _goal_perfect_drink, _drink_frecuency FROM _level_carrier "
        "WHERE _id <= ? ORDER BY _id DESC LIMIT 1",
        {stats._carrier_actual_level()});
    if (!rows.empty()) {
        stats._career_row_level(int(rows[0]["_id"].to_int()));
        stats._level_tips_goal(rows[0]["_goal_tips"].to_double());
        stats._level_perfects_drinks_goal(rows[0]["_goal_perfect_drink"].to_double());
        stats._drink_frecuency(rows[0]["_drink_frecuency"].to_double());
    }
    read_round_row();
    dispatch_custom(*this, ON_LOADED_LEVEL_INFO);
    later(200, [this] { ask_popup(id::LEVEL_INFO, &_module_game_ai::msgBoxLevelInfoHandler); });
}

void _module_game_ai::read_round_row() {
    auto& stats = _actual_game_stats;
    const auto rows = _db_manager::getInstance().take(
        "SELECT _required_drinks FROM _level_carrier_rounds WHERE _id_level_carrier = ? AND _round_id = ?",
        {stats._career_row_level(), stats._carrier_actual_round()});
    if (!rows.empty()) stats._carrier_round_drinks(rows[0][0].to_double());
}

void _module_game_ai::ask_popup(const QString& popup_template,
                                void (_module_game_ai::*callback)(const _popup_answer&)) {
    handle<_module_game_ai> self(this);
    _messagebox_request request;
    request._container = this;
    request._handler = [self, callback](const _popup_answer& answer) {
        if (self) (self.get()->*callback)(answer);
    };
    request._template = popup_template;
    if (popup_template == id::END_LEVEL_INFO) {
        request._social_btn_enabled = true;
        request._facebook_post_message = _language::_get_text(bar_text::SOCIALNET_MESSAGE_SHARE).toUpper();
        request._facebook_post_link = _config::_SHARE_LINK();
    }
    dispatch_custom(*this, ON_MESSAGEBOX, std::move(request));
}

void _module_game_ai::msgBoxLevelInfoHandler(const _popup_answer&) {
    if (!destroyed()) later(0, [this] { ask_round_popup(); });
}

void _module_game_ai::ask_round_popup() { ask_popup(id::ROUND_INFO, &_module_game_ai::msgBoxRoundInfoHandler); }

void _module_game_ai::msgBoxRoundInfoHandler(const _popup_answer&) {
    if (!destroyed()) start_round_ticker();
}

void _module_game_ai::end_of_round_check() {
    auto& stats = _actual_game_stats;
    if (stats._carrier_round_drinks_served() < stats._carrier_round_drinks()) return;
    stop_ticker();
    later(3500, [this] { ask_popup(id::END_ROUND_INFO, &_module_game_ai::msgBoxEndRoundlHandler); });
}

void _module_game_ai::msgBoxEndRoundlHandler(const _popup_answer&) {
    if (destroyed()) return;
    auto& stats = _actual_game_stats;
    if (stats._tips_stock_actual_level() >= stats._level_tips_goal() &&
        stats._perfect_drinks_stock_actual_level() >= stats._level_perfects_drinks_goal()) {
        later(0, [this] { ask_end_level_popup(); });
        return;
    }
    stats._init_round_values();
    stats._carrier_actual_round(stats._carrier_actual_round() + 1);
    read_round_row();
    later(0, [this] { ask_round_popup(); });
}

void _module_game_ai::ask_end_level_popup() { ask_popup(id::END_LEVEL_INFO, &_module_game_ai::msgBoxEndLevelHandler); }

void _module_game_ai::msgBoxEndLevelHandler(const _popup_answer&) {
    if (destroyed()) return;
    _actual_game_stats._carrier_actual_level(_actual_game_stats._carrier_actual_level() + 1);
    dispatch_custom(*this, ON_CHANGE_SCREEN, _change_screen_request{id::SHOW_BONUS_ROUND});
}

// ---- teardown ----

void _module_game_ai::on_destroy() {
    for (auto& step : pending_)
        if (step) step->cancel();
    pending_.clear();
    if (_recipient_manager) _recipient_manager->off_owner(this);
    if (_tool_manager) _tool_manager->off_owner(this);
    _actual_game_stats._h2h_recipes_asked(0);
    _actual_game_stats._h2h_recipes_in_round(0);
    if (_recipient_manager) _recipient_manager->destroy();
    if (_tool_manager) _tool_manager->destroy();
    stop_ticker();
    object::on_destroy();
}

}  // namespace korvel
