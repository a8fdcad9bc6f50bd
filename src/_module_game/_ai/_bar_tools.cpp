#include "_module_game/_ai/_bar_tools.h"

#include "_module_game/_ai/_action_finger.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/stage.h"
#include "studio/_customEvent.h"

#include <algorithm>

namespace korvel {
namespace {
bool in_recipe_manager() { return _main_setup::getInstance()._game_mode() == id::RECIPE_MANAGER; }
}  // namespace

// ---- spoon and muddler ----

_tool_stirring::kind _tool_stirring::spoon() {
    return {bar::SPOON, _action_motion::stir(), bar::STOP_STIRRING, bar::STIR};
}
_tool_stirring::kind _tool_stirring::muddler() {
    return {bar::MUDDLER, _action_motion::muddle(), bar::STOP_MUDDLING, bar::MUDDLE};
}

_tool_stirring::_tool_stirring(kind k, element_ptr properties)
    : kind_(std::move(k)),
      action_(make<_action_motion>(kind_.motion, kind_.tool)),
      action_fingers_(make<_action_finger>(kind_.tool, properties->_stage)),
      properties_(std::move(properties)),
      recipe_manager_(in_recipe_manager()) {
    action_->_enabled(true);
    if (recipe_manager_) return;
    action_->on(ON_DETECTOR_UPDATE, this, &_tool_stirring::on_detector);
    action_fingers_->on(ON_DETECTOR_UPDATE, this, &_tool_stirring::on_detector);
}

void _tool_stirring::on_detector(const detector_report& report) { update_action(report); }

void _tool_stirring::update_action(const detector_report& report) {
    if (report._state == kind_.stop_state) {
        auto entry = _contents_item::make();
        entry->_action_time(recipe_manager_ ? report._action_time
                                            : std::max(action_->_action_time(), action_fingers_->_action_time()));
        entry->_source(kind_.tool);
        entry->_action(kind_.action);
        content_list_ = {entry};
    }
    raise_action(*this, {report._state, kind_.tool, content_list_, -1});
}

void _tool_stirring::_get_amount_picker(const QString&) {
    if (!recipe_manager_) return;
    dispatch_custom(*this, ON_SHOW_AMOUNT_PICKER, amount_picker_request{{kind_.action}, kind_.tool, QString("")});
}

void _tool_stirring::on_destroy() {
    if (action_) action_->destroy();
    if (action_fingers_) action_fingers_->destroy();
    content_list_.clear();
    _hand_tool::on_destroy();
}

// ---- ice scoop ----

_tool_scoop::_tool_scoop(element_ptr properties)
    : action_(make<_action_scoop>(bar::SCOOP)),
      content_name_(id::ICE),
      properties_(std::move(properties)),
      recipe_manager_(in_recipe_manager()) {
    action_->_enabled(true);
    if (!recipe_manager_) action_->on(ON_DETECTOR_UPDATE, this, &_tool_scoop::on_detector);
}

const QString& _tool_scoop::tool() const { return bar::SCOOP; }

void _tool_scoop::on_detector(const detector_report& report) { update_action(report); }

void _tool_scoop::update_action(const detector_report& report) {
    if (report._state == bar::SCOOPING_ICE) {
        auto entry = _contents_item::make();
        entry->_item(content_name_);
        entry->_source(bar::SCOOP);
        entry->_action(bar::SCOOP_ICE);
        entry->_action_counter(1);
        content_list_ = {entry};
    }
    raise_action(*this, {report._state, bar::SCOOP, content_list_, -1});
}

void _tool_scoop::_get_amount_picker(const QString&) {
    if (!recipe_manager_) return;
    dispatch_custom(*this, ON_SHOW_AMOUNT_PICKER, amount_picker_request{{bar::SCOOP_ICE}, bar::SCOOP, QString("")});
}

void _tool_scoop::turn_on_scoop_ice(const QString& content) {
    content_name_ = content;
    action_->init_scoop();
}

void _tool_scoop::turn_off_scoop_ice() { action_->stop_scoop(); }

void _tool_scoop::call(const tool_function& f) {
    call_method(
        f, [this](const tool_call::turn_on_scoop_ice& c) { turn_on_scoop_ice(c._content); },
        [this](const tool_call::turn_off_scoop_ice&) { turn_off_scoop_ice(); });
}

void _tool_scoop::on_destroy() {
    if (action_) action_->destroy();
    content_list_.clear();
    _hand_tool::on_destroy();
}

// ---- drop tools ----

_tool_drop::_tool_drop(QString tool_id, element_ptr properties)
    : tool_(std::move(tool_id)), properties_(std::move(properties)) {}

void _tool_drop::release_drag(int recipient) {
    if (tool_ == bar::UNIT) {
        auto entry = _contents_item::make();
        entry->_action(bar::ADD);
        entry->_item(properties_->_content);
        entry->_family(properties_->_family);
        entry->_type(properties_->_type);
        entry->_action_counter(1);
        content_list_ = {entry};
        raise_action(*this, {bar::RELEASE_UNIT, QString(""), content_list_, recipient});
        return;
    }
    raise_action(*this,
                 {tool_ == bar::SHAKER_TIN ? bar::PUT_SHAKER_TIN : bar::PUT_STRAINER, QString(""), {}, recipient});
}

void _tool_drop::call(const tool_function& f) {
    call_method(f, [this](const tool_call::release_drag& c) { release_drag(c._recipient); });
}

_tool_unit::_tool_unit(element_ptr properties) : _tool_drop(bar::UNIT, std::move(properties)) {}
_tool_shaker_tin::_tool_shaker_tin(element_ptr properties) : _tool_drop(bar::SHAKER_TIN, std::move(properties)) {}
_tool_strainer::_tool_strainer(element_ptr properties) : _tool_drop(bar::STRAINER, std::move(properties)) {}

const QString& _tool_dummy::tool() const { return bar::DUMMY; }

}  // namespace korvel
