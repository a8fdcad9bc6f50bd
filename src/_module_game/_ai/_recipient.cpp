#include "_module_game/_ai/_recipient.h"

#include "_module_game/_ai/_action_finger.h"
#include "_module_game/_ai/_action_motion.h"
#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_action_timers.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_cronometer.h"
#include "studio/_customEvent.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

#include <algorithm>

namespace korvel {
namespace {

bool is_exactly_empty(const std::optional<QString>& item) { return item && item->isEmpty(); }

}  // namespace

_recipient::_recipient(stage* on_stage, element_ptr slot_record, QString tool_id)
    : id_(QString::number(slot_record->_id)),
      slot_(slot_record->_id),
      tool_(std::move(tool_id)),
      properties_(std::move(slot_record)),
      stage_(on_stage),
      game_mode_(_main_setup::getInstance()._game_mode()) {}

bool _recipient::recipe_manager() const { return game_mode_ == id::RECIPE_MANAGER; }

void _recipient::_start() {
    pour_action_ = make<_action_pour>();
    pour_action_->_pour_stop_enabled(false);
    shake_action_ = make<_action_motion>(_action_motion::shake());
    blend_action_ = make<_action_blend>();
    action_fingers_ = make<_action_finger>(tool_, stage_);
    action_fingers_->_enabled(false);
    magic_moves_.clear();
    previous_trash_ = false;
    if (!recipe_manager()) {
        pour_action_->on(ON_DETECTOR_UPDATE, this, &_recipient::on_detector);
        shake_action_->on(ON_DETECTOR_UPDATE, this, &_recipient::on_detector);
        blend_action_->on(ON_DETECTOR_UPDATE, this, &_recipient::on_detector);
        action_fingers_->on(ON_DETECTOR_UPDATE, this, &_recipient::on_detector);
    }
    pour_speed_ = (type_ == bar::REGULAR_BLENDER || type_ == bar::DELUXE_BLENDER) ? 16 : 4;
}

_action_pour* _recipient::pour_action() { return pour_action_.get(); }

double _recipient::_recipe_crono() const { return crono_ ? crono_->get_timer() : 0; }

// ---- capacity and totals ----

bool _recipient::content_after_last_dump(const QString& item, bool unstrained) const {
    bool found = false;
    for (const auto& e : *content_) {
        if (e->_action() == bar::DUMP) found = false;
        if (e->_item() == item && (!unstrained || !e->_modified_by().contains(bar::STRAINER))) found = true;
    }
    return found;
}

double _recipient::capacity() const {
    double c = capacity_;
    if (content_after_last_dump(id::ICE, true)) c /= 2;
    if (content_after_last_dump(bar::ICE_CREAM, true)) c -= ice_cream_ms;
    return c;
}

double _recipient::_get_total_content() const {
    double sum = 0;
    for (const auto& e : *content_) {
        if (e->_action() == bar::DUMP) sum = 0;
        if (e->names_ingredient()) sum += e->_action_time();
    }
    return sum;
}

// ---- adding and taking away ----

void _recipient::set_type(std::optional<QString> v) {
    type_ = std::move(v);
    do_analisys_on_fly(id::GLASS, type_, 0);
}

void _recipient::add_content(const content_list& entries) {
    for (const auto& entry : entries) {
        do_analisys_on_fly(entry->_family(), entry->_item(), entry->_action_time());
        if (entry->_family() == id::GARNISH && tool_ != id::GLASS) continue;
        if (entry->_source() == tool_ && entry->_action() == bar::POUR) continue;

        enum class merge { none, ignore, into };
        merge result = merge::none;
        content_entry target;
        const QString marks = entry->modifiers_text();
        for (const auto& e : *content_) {
            if (e->_item() == entry->_item() && !is_exactly_empty(e->_item()) && e->modifiers_text() == marks)
                result = merge::into, target = e;
            if (e->_action() == entry->_action() && is_exactly_empty(e->_item())) result = merge::into, target = e;
            if (e->_item() == entry->_item() && entry->_item() == id::ICE) result = merge::ignore;
            if (e->_action() == bar::DUMP) result = merge::none;
        }
        if (result == merge::ignore) continue;
        if (result == merge::into) {
            target->_action_time(target->_action_time() + entry->_action_time());
            target->_action_counter(target->_action_counter() + entry->_action_counter());
            continue;
        }
        // A fresh index past every other, so that a removal by index hits only this entry.
        int next = 0;
        for (const auto& e : *content_) next = std::max(next, e->_idx() + 1);
        entry->_idx(next);
        content_->push_back(entry);
    }
    recount();
}

void _recipient::remove_content(int idx) {
    for (auto it = content_->rbegin(); it != content_->rend(); ++it) {
        if ((*it)->_idx() == idx) {
            content_->erase(std::next(it).base());
            break;
        }
    }
    recount();
}

void _recipient::asign_content(const _recipe_info& recipe) {
    type_ = recipe._glass_type;
    capacity_ = recipe._glass_capacity;
    shaker_pos_ = recipe._glass_shaker_pos;
    content_->clear();
    for (const auto& step : recipe._steps) {
        auto e = _contents_item::make();
        e->_idx(step._idx);
        e->_action(step._action);
        e->_action_counter(step._action_counter);
        e->_action_time(step._action_time);
        e->_item(step._item);
        e->_priority(step._priority);
        for (const auto& m : step._modifiers) e->_modified_by().append(m);
        e->_source(QString(""));
        content_->push_back(std::move(e));
    }
    recount();
}

void _recipient::_purge_content() {
    std::erase_if(*content_,
                  [](const content_entry& e) { return e->_action_time() <= 0 && e->_action_counter() <= 0; });
    const bool any_item = std::any_of(content_->begin(), content_->end(),
                                      [](const content_entry& e) { return !is_exactly_empty(e->_item()); });
    if (!any_item) content_->clear();
    recount();
}

void _recipient::dump() {
    auto e = _contents_item::make();
    e->_action(bar::DUMP);
    e->_source(tool_);
    e->_action_time(1);
    add_content({e});
}

void _recipient::clean() { content_->clear(); }

void _recipient::trash() {
    previous_trash_ = true;
    accesories_.clear();
    type_.reset();
    capacity_ = 0;
    content_->clear();
}

void _recipient::delivered() {
    previous_trash_ = false;
    served_ = false;
    accesories_.clear();
    recipe_assigned_.reset();
    if (crono_) crono_->destroy();
    crono_.reset();
    type_.reset();
    capacity_ = 0;
    content_->clear();
}

// ---- accessories ----

void _recipient::add_accesories(const QString& name) {
    if (supported_accesories_.contains(name) && !accesories_.contains(name)) accesories_.append(name);
}

void _recipient::remove_accesories(const QString& name) {
    if (!accesories_.contains(name)) return;
    accesories_.removeAll(name);
    if (name == bar::SHAKER_TIN) shake_action_->_enabled(false);
}

accessory_support _recipient::get_supported_accesories(const QString& name) const {
    if (name == bar::SHAKER_TIN && supported_accesories_.contains(name) && !shaker_pos_.isEmpty())
        return {true, shaker_pos_};
    return {};
}

// ---- the order ----

void _recipient::set_recipe_assigned(order_ptr order) {
    if (crono_) crono_->destroy();
    crono_ = make<_cronometer>();
    if (clock_paused_) crono_->pause_timer();
    recipe_assigned_ = std::move(order);
}

bool _recipient::_DHP_ready() const { return recipe_assigned_ || tool_ != id::GLASS || recipe_manager(); }

void _recipient::pause_order_clock(bool paused) {
    clock_paused_ = paused;
    if (!crono_) return;
    if (paused)
        crono_->pause_timer();
    else
        crono_->restart_timer();
}

void _recipient::do_analisys_on_fly(const QString& id, const std::optional<QString>& item, double amount) {
    if (!recipe_assigned_ || !recipe_assigned_->_info) return;
    const auto& recipe = *recipe_assigned_->_info;
    if (id == id::GLASS) {
        if (recipe._glass_type != item.value_or(QString())) raise_fly_error(bar_text::FLY_ERROR_WRONG_GLASS);
        return;
    }
    if (id != id::LIQUOR && id != id::JUICE && id != bar::TOOL && id != id::GARNISH) return;
    const _recipe_step* step = nullptr;
    for (const auto& s : recipe._steps)
        if (s._item == item) step = &s;
    if (!step) {
        raise_fly_error(bar_text::FLY_ERROR_WRONG_INGREDIENT);
        return;
    }
    const auto difference = truncate_to_integer(amount - step->_action_time);
    const auto tolerance = truncate_to_integer(step->_action_time * 20 / 100);
    if (std::abs(difference) > tolerance)
        raise_fly_error(difference > 0 ? bar_text::FLY_ERROR_OVER_POURED : bar_text::FLY_ERROR_UNDER_POURED);
}

void _recipient::raise_fly_error(const QString& error) {
    dispatch_custom(*this, ON_FLY_ERROR, fly_error{error, _language::_get_text(error).toUpper()});
}

// ---- acting as a tool ----

void _recipient::on_detector(const detector_report& report) { update_action(report); }

void _recipient::mark_and_record(const QString& mark, double time) {
    if (content_->empty()) return;
    for (const auto& e : *content_)
        if (!e->_modified_by().contains(mark) && !(e->_action() == mark && is_exactly_empty(e->_item())))
            e->_modified_by().append(mark);
    auto entry = _contents_item::make();
    entry->_action(mark);
    entry->_source(tool_);
    entry->_item(QString(""));
    entry->_action_time(time);
    add_content({entry});
}

void _recipient::update_action(const detector_report& report) {
    if (destroyed()) return;
    const QString& state = report._state;
    if (state == bar::DELIVER && !recipe_manager() && served_) return;
    if (state == bar::STOP_POURING && ended_dry_) {
        ended_dry_ = false;
        stop_progress();
        enable_recipient_actions(supported_actions_);
        return;
    }

    _actions_item result;
    result._state(state);
    result._tool(tool_);
    result._content(clone_all(*content_));
    if (state == bar::STOP_POURING && !recipe_manager())
        for (auto& copy : result._content())
            if (!is_exactly_empty(copy->_item())) copy->_action_time(copy->_action_time() * pour_speed_);

    if (state == bar::POURING) {
        ended_dry_ = false;
        enable_recipient_actions({bar::POUR});
        start_progress();
    } else if (state == bar::STOP_POURING) {
        stop_progress();
        enable_recipient_actions(supported_actions_);
    } else if (state == bar::SHAKING) {
        enable_recipient_actions({bar::SHAKE});
    } else if (state == bar::STOP_SHAKING) {
        const double time = recipe_manager() ? report._action_time
                                             : std::max(shake_action_->_action_time(), action_fingers_->_action_time());
        mark_and_record(bar::SHAKE, time);
        enable_recipient_actions(supported_actions_);
    } else if (state == bar::BLENDING) {
        enable_recipient_actions({bar::BLEND});
    } else if (state == bar::STOP_BLENDING) {
        mark_and_record(bar::BLEND, recipe_manager() ? report._action_time : blend_action_->_action_time());
        enable_recipient_actions(supported_actions_);
    } else if (state == bar::DELIVER) {
        result._recipient(slot_);
        if (!recipe_manager()) served_ = true;
    } else {
        enable_recipient_actions(supported_actions_);
    }

    raise_action(*this, result.get_info());
    if (state == bar::STOP_POURING) _purge_content();
}

void _recipient::enable_recipient_actions(const QStringList& actions) {
    const auto wants = [&](const QString& a) { return actions.contains(a) && supported_actions_.contains(a); };
    const bool tin = accesories_.contains(bar::SHAKER_TIN);
    pour_action_->_enabled(wants(bar::POUR) && total_content_ > 0 && !tin);
    shake_action_->_enabled(wants(bar::SHAKE) && tin);
    action_fingers_->_enabled(wants(bar::SHAKE) && tin);
    blend_action_->_enabled(wants(bar::BLEND));
    if (deliver_action_) deliver_action_->_enabled(wants(bar::DELIVER));
}

void _recipient::release_tool() {
    stop_progress();
    pour_action_->_enabled(false);
    shake_action_->_enabled(false);
    action_fingers_->_enabled(false);
    blend_action_->_enabled(false);
    if (deliver_action_) deliver_action_->_enabled(false);
}

void _recipient::force_stop_pouring() {
    if (pour_action_->_actual() != bar::POURING) return;
    pour_action_->stop_pouring();
    pour_action_->init_pouring();
}

void _recipient::pour_by_click_on() {
    if (supported_actions_.contains(bar::POUR)) pour_action_->init_pouring_by_click();
}

void _recipient::pour_by_click_off() {
    if (supported_actions_.contains(bar::POUR)) pour_action_->stop_pouring_by_click();
}

void _recipient::_get_amount_picker(const QString& action) {
    if (!recipe_manager()) return;
    enable_recipient_actions(supported_actions_);
    dispatch_custom(*this, ON_SHOW_AMOUNT_PICKER,
                    amount_picker_request{{action.isEmpty() ? bar::POUR : action}, tool_, QString("")});
}

void _recipient::call(const tool_function& f) {
    // A recipient pours what it holds: the content a view names is not its to change.
    call_method(
        f, [this](const tool_call::pour_by_click_on&) { pour_by_click_on(); },
        [this](const tool_call::pour_by_click_off&) { pour_by_click_off(); });
}

void _recipient::start_progress() {
    stop_progress();
    progress_ = application::current().time().every(this, progress_ms, [this](int) { progress_tick(); });
}

void _recipient::stop_progress() {
    if (progress_) progress_->cancel();
    progress_.reset();
}

void _recipient::progress_tick() {
    const double amount = pour_action_->_action_time() * pour_speed_;
    if (amount > total_content_) {
        update_action({._state = bar::STOP_POURING});
        ended_dry_ = true;
        return;
    }
    dispatch_custom(*this, ON_SHOW_POUR_PROGRESS, pour_progress{._action_time = amount});
}

void _recipient::on_destroy() {
    if (pour_action_ && pour_action_->_actual() == bar::POURING) pour_action_->stop_pouring();
    stop_progress();
    if (pour_action_) pour_action_->destroy();
    if (shake_action_) shake_action_->destroy();
    if (blend_action_) blend_action_->destroy();
    if (action_fingers_) action_fingers_->destroy();
    if (deliver_action_) deliver_action_->destroy();
    if (crono_) crono_->destroy();
    content_->clear();
    recipe_assigned_.reset();
    _hand_tool::on_destroy();
}

// ---- the kinds ----

_tool_glass::_tool_glass(stage* on_stage, element_ptr slot_record)
    : _recipient(on_stage, std::move(slot_record), id::GLASS) {
    supported_actions_ = {bar::SHAKE, bar::DELIVER};
    supported_accesories_ = {bar::SHAKER_TIN};
    deliver_action_ = make<_action_deliver>(stage_);
    deliver_action_->_enabled(false);
    deliver_action_->on(ON_DETECTOR_UPDATE, this, [this](const detector_report& report) { update_action(report); });
    _start();
}

_tool_mixing_glass::_tool_mixing_glass(stage* on_stage, element_ptr slot_record)
    : _recipient(on_stage, std::move(slot_record), bar::MIXING_GLASS) {
    type_ = bar::REGULAR_MIXING_GLASS;
    capacity_ = properties_->_capacity;
    shaker_pos_ = QStringLiteral("66%");
    supported_actions_ = {bar::SHAKE, bar::POUR};
    supported_accesories_ = {bar::SHAKER_TIN, bar::STRAINER};
    _start();
}

_tool_blender::_tool_blender(stage* on_stage, element_ptr slot_record)
    : _recipient(on_stage, std::move(slot_record), bar::BLENDER) {
    type_ = (game_mode_ == id::PRACTICE || game_mode_ == id::CAREER) ? bar::DELUXE_BLENDER : bar::REGULAR_BLENDER;
    capacity_ = properties_->_capacity;
    supported_actions_ = {bar::BLEND, bar::POUR};
    _start();
}

void _tool_blender::turn_on() { _blend_action().blending_on(); }
void _tool_blender::turn_off() { _blend_action().blending_off(); }

void _tool_blender::call(const tool_function& f) {
    call_method(
        f, [this](const tool_call::turn_on&) { turn_on(); }, [this](const tool_call::turn_off&) { turn_off(); });
    _recipient::call(f);
}

}  // namespace korvel
