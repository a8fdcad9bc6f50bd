/*
 * Turns what the pour, flip and squeeze detectors report into content entries and raises them as
 * tool actions. A detector's report goes through on_detector; in the bottle and the soda gun
 * update_action then runs a progress timer while the pour lasts and, at its end, replaces
 * content_list_ with one entry holding the amount. In the recipe manager the detectors are not
 * listened to, and update_action is called from outside with a picked amount instead. On teardown
 * a running pour is stopped first, while the objects it reports through still exist.
 */
#include "_module_game/_ai/_tool_bottle.h"

#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_action_timers.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_customEvent.h"

namespace korvel {
namespace {

bool in_recipe_manager() { return _main_setup::getInstance()._game_mode() == id::RECIPE_MANAGER; }

// `time` is the final amount, with the pour speed already applied by the caller.
content_entry pour_entry(const QString& item, double time, const _game_element& record, const QString& source) {
    auto e = _contents_item::make();
    e->_action_time(time);
    e->_action(bar::POUR);
    e->_item(item);
    e->_family(record._family);
    e->_type(record._type);
    e->_source(source);
    return e;
}

}  // namespace

double bottle_pour_speed(const QString& content, const QString& family) {
    // The content is tested before the family, so a wine pours at 6 whatever family its record
    // has. A measured time of 1000 becomes 6000 for wine, 4000 for juice and 2000 for the rest.
    if (content == bar::MISC_WINE || content == bar::RED_WINE || content == bar::WHITE_WINE ||
        content == bar::CHAMPAGNE)
        return 6;
    if (family == id::JUICE) return 4;
    return 2;
}

// ---- bottle ----

_tool_bottle::_tool_bottle(element_ptr properties)
    : action_(make<_action_pour>()),
      action_fliping_(make<_action_flip>()),
      content_name_(properties->_content),
      properties_(std::move(properties)),
      recipe_manager_(in_recipe_manager()) {
    // The parameter was moved from in the initialiser list, so the body reads properties_.
    // content_name_ could still read the parameter because it is declared, and so initialised,
    // before properties_.
    pour_speed_ = recipe_manager_ ? 1 : bottle_pour_speed(properties_->_content, properties_->_family);
    if (recipe_manager_) return;
    action_->_enabled(true);
    action_->on(ON_DETECTOR_UPDATE, this, &_tool_bottle::on_detector);
    // Built and heard, never switched on: a flip is a flair move only where a game turns it on.
    action_fliping_->on(ON_DETECTOR_UPDATE, this, &_tool_bottle::on_detector);
}

const QString& _tool_bottle::tool() const { return bar::BOOTLE; }
_action_pour* _tool_bottle::pour_action() { return action_.get(); }

void _tool_bottle::on_detector(const detector_report& report) { update_action(report); }

// Takes reports from the detector and, in the recipe manager, picked amounts handed over by
// _tools_manager.
void _tool_bottle::update_action(const detector_report& report) {
    if (destroyed()) return;
    if (report._state == bar::POURING) {
        // A second POURING report would otherwise leave the earlier timer running beside the new
        // one.
        stop_progress();
        progress_ = application::current().time().every(this, progress_ms, [this](int) {
            dispatch_custom(*this, ON_SHOW_POUR_PROGRESS,
                            pour_progress{._action_time = action_->_action_time() * pour_speed_});
        });
    } else if (report._state == bar::STOP_POURING) {
        stop_progress();
        // A picked amount travels in the report, since no detector has measured anything; a real
        // pour is read from the detector's own clock. A picked 1500 stays 1500 at speed 1, while a
        // measured 1500 of juice becomes 6000.
        const double measured = recipe_manager_ ? report._action_time : action_->_action_time();
        content_list_ = {pour_entry(content_name_, measured * pour_speed_, *properties_, bar::BOOTLE)};
    }
    // A state other than STOP_POURING goes out with the entry of the previous pour, or with an
    // empty list before the first. The -1 names no slot, so the current recipient stays the
    // target.
    raise_action(*this, {report._state, bar::BOOTLE, content_list_, -1});
}

void _tool_bottle::_get_amount_picker(const QString&) {
    if (!recipe_manager_) return;
    dispatch_custom(*this, ON_SHOW_AMOUNT_PICKER, amount_picker_request{{bar::POUR}, bar::BOOTLE, content_name_});
}

// Does nothing unless a pour is running. The stop comes first, so that the pour so far is closed
// before the detector is set up again.
void _tool_bottle::force_stop_pouring() {
    if (action_->_actual() != bar::POURING) return;
    action_->stop_pouring();
    action_->init_pouring();
}

void _tool_bottle::pour_by_click_on(const QString& content) {
    // Set before the pour starts, because the entry made at its end takes its item from here.
    content_name_ = content;
    action_->init_pouring_by_click();
}

void _tool_bottle::pour_by_click_off() { action_->stop_pouring_by_click(); }

void _tool_bottle::call(const tool_function& f) {
    call_method(
        f, [this](const tool_call::pour_by_click_on& c) { pour_by_click_on(c._content); },
        [this](const tool_call::pour_by_click_off&) { pour_by_click_off(); });
}

// Can be called with no timer running, as the start of a first pour does.
void _tool_bottle::stop_progress() {
    if (progress_) progress_->cancel();
    progress_.reset();
}

void _tool_bottle::on_destroy() {
    // A pour in progress is reported stopped and lands before the bottle goes.
    if (action_ && action_->_actual() == bar::POURING) action_->stop_pouring();
    // The timer's callback reads action_, so it has to be cancelled before action_ is destroyed.
    stop_progress();
    if (action_) action_->destroy();
    if (action_fliping_) action_fliping_->destroy();
    content_list_.clear();
    _hand_tool::on_destroy();
}

// ---- soda gun ----

_tool_soda_gun::_tool_soda_gun(element_ptr properties)
    : action_(make<_action_soda_gun>()),
      content_name_(bar::COCAS),
      properties_(std::move(properties)),
      recipe_manager_(in_recipe_manager()) {
    // Unlike the bottle, the gun does not enable its detector here; _tools_manager calls
    // enable_actions once the gun is the actual tool.
    pour_speed_ = recipe_manager_ ? 1 : speed;
    if (!recipe_manager_) action_->on(ON_DETECTOR_UPDATE, this, &_tool_soda_gun::on_detector);
}

const QString& _tool_soda_gun::tool() const { return bar::SODA_GUN; }
bool _tool_soda_gun::pouring() const { return action_ && action_->_actual() == bar::POURING; }
void _tool_soda_gun::enable_actions() { action_->_enabled(true); }

void _tool_soda_gun::on_detector(const detector_report& report) { update_action(report); }

void _tool_soda_gun::update_action(const detector_report& report) {
    if (destroyed()) return;
    if (report._state == bar::POURING) {
        stop_progress();
        progress_ = application::current().time().every(this, progress_ms, [this](int) {
            dispatch_custom(*this, ON_SHOW_POUR_PROGRESS,
                            pour_progress{._action_time = action_->_action_time() * pour_speed_});
        });
    } else if (report._state == bar::STOP_POURING) {
        stop_progress();
        const double measured = recipe_manager_ ? report._action_time : action_->_action_time();
        // The item is the soda of the pressed nozzle, while family and type come from the gun's
        // own record.
        content_list_ = {pour_entry(content_name_, measured * pour_speed_, *properties_, bar::SODA_GUN)};
    }
    raise_action(*this, {report._state, bar::SODA_GUN, content_list_, -1});
}

void _tool_soda_gun::turn_on(const QString& content) {
    content_name_ = content;
    // In the recipe manager a pressed nozzle asks for an amount and starts no timer; content_name_
    // is already set, so the picked amount is booked under that soda.
    if (recipe_manager_) {
        dispatch_custom(*this, ON_SHOW_AMOUNT_PICKER, amount_picker_request{{bar::POUR}, bar::SODA_GUN, content});
        return;
    }
    action_->turn_on();
}

void _tool_soda_gun::turn_off() { action_->turn_off(); }

void _tool_soda_gun::force_stop_pouring() {
    if (!pouring()) return;
    // Off and on again splits a held pour in two; content_name_ is untouched, so the second part
    // is the same soda.
    action_->turn_off();
    action_->turn_on();
}

void _tool_soda_gun::call(const tool_function& f) {
    call_method(
        f, [this](const tool_call::turn_on& c) { turn_on(c._content); },
        [this](const tool_call::turn_off&) { turn_off(); });
}

void _tool_soda_gun::stop_progress() {
    if (progress_) progress_->cancel();
    progress_.reset();
}

void _tool_soda_gun::on_destroy() {
    // A running pour is turned off before the timer, the detector and the list go.
    if (pouring()) action_->turn_off();
    stop_progress();
    if (action_) action_->destroy();
    content_list_.clear();
    _hand_tool::on_destroy();
}

// ---- squeeze ----

_tool_squeeze::_tool_squeeze(element_ptr properties)
    : action_(make<_action_squeeze>(properties->_stage)),
      content_name_(properties->_content),
      properties_(std::move(properties)) {
    if (!in_recipe_manager()) action_->on(ON_DETECTOR_UPDATE, this, &_tool_squeeze::on_detector);
}

const QString& _tool_squeeze::tool() const { return bar::SQUEEZE; }

// The state is not looked at: each report makes a fresh list of one entry that carries the
// detector's counter, with no time or pour speed.
void _tool_squeeze::on_detector(const detector_report& report) {
    auto entry = _contents_item::make();
    entry->_item(content_name_);
    entry->_action(bar::SQUEEZE);
    entry->_action_counter(action_->_action_counter());
    content_list_ = {entry};
    raise_action(*this, {report._state, QString(""), content_list_, -1});
}

void _tool_squeeze::on_destroy() {
    if (action_) action_->destroy();
    content_list_.clear();
    _hand_tool::on_destroy();
}

}  // namespace korvel
