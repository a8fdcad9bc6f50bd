#include "_module_game/_ui/_tools/_blender_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"

#include <cmath>

namespace korvel {

namespace {
constexpr double jitter_design_px = 2;
const QString on_frame = QStringLiteral("_on");
const QString off_frame = QStringLiteral("_off");
}  // namespace

_blender_ui::_blender_ui(element_ptr slot_record, bool showAsTool)
    : record_(std::move(slot_record)), show_as_tool_(showAsTool), _actual_state(bar::IDLE) {}

void _blender_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    _actual_state = bar::IDLE;
    auto* view = add<_item_recipient_ui>(record_, show_as_tool_);
    _blender_view = view;
    // The jar stays at this view's origin and shakes about it; the host places the whole view.
    view->_keep_position(true);
    view->move_to(0, 0);
    view->on(ON_UI_RECIPIENT_ACTION, this, [this](const _recipient_command& c) {
        dispatch_custom(*this, ON_UI_RECIPIENT_ACTION,
                        _recipient_command{._action = c._action, ._properties = c._properties});
    });
}

_recipients_graphics_ui* _blender_ui::vessel() const {
    return _blender_view ? _blender_view->mc_glass_recipient() : nullptr;
}

void _blender_ui::_init_turn_on_button() {
    if (_main_setup::getInstance()._game_mode() == id::RECIPE_MANAGER) return;
    if (_recipients_graphics_ui* v = vessel())
        if (clip* sw = v->_btn_on())
            sw->on(pointer_events::DOWN, this, [this](event& e) {
                e.stop_propagation();
                turn_on_off(&e);
            });
}

void _blender_ui::_init_click_to_pour_button() {
    if (_recipients_graphics_ui* v = vessel())
        if (clip* b = v->_btn_pour_click()) b->on(pointer_events::DOWN, this, &_blender_ui::on_pour_press);
}

void _blender_ui::turn_on_off(event* e) {
    if (_actual_state == bar::BLENDING)
        turn_off(e);
    else
        turn_on(e);
}

void _blender_ui::turn_on(event*) {
    _recipients_graphics_ui* v = vessel();
    if (v && v->mc_on_off()) v->mc_on_off()->goto_and_stop(on_frame);
    const auto& drawn = _blender_view ? _blender_view->_recipient_properties : std::nullopt;
    _recipient* r = drawn ? drawn->_recipient.get() : nullptr;
    _type = r && r->type() ? *r->type() : QString();
    if (_type != bar::DELUXE_BLENDER && !switch_release_listening_) {
        if (stage* s = stage_of()) {
            switch_release_listening_ = true;
            s->on(pointer_events::UP, this, &_blender_ui::on_switch_release);
        }
    }
    _actual_state = bar::BLENDING;
    _pixel_tiembla = int(std::round(convert(jitter_design_px, jitter_design_px, {._proportional = true})._width));
    if (v) {
        if (v->mc_knifes()) v->mc_knifes()->goto_and_stop(on_frame);
        if (v->mc_bubbles()) v->mc_bubbles()->goto_and_stop(on_frame);
    }
    if (!jitter_ || !jitter_->active())
        jitter_ = application::current().time().each_frame(this, [this](milliseconds) {
            if (!_blender_view) return;
            auto& rnd = application::current().random();
            _blender_view->move_to(std::floor(_pixel_tiembla * rnd.unit()), std::floor(_pixel_tiembla * rnd.unit()));
        });
    raise_command(bar::BLENDER, tool_call::turn_on{});
}

void _blender_ui::on_switch_release(event& e) { turn_on_off(&e); }

void _blender_ui::turn_off(event*) {
    _recipients_graphics_ui* v = vessel();
    if (v && v->mc_on_off()) v->mc_on_off()->goto_and_stop(off_frame);
    if (switch_release_listening_) {
        switch_release_listening_ = false;
        if (stage* s = stage_of()) s->off(pointer_events::UP, this, &_blender_ui::on_switch_release);
    }
    _actual_state = bar::IDLE;
    if (jitter_) jitter_->cancel();
    if (v) {
        if (v->mc_knifes()) v->mc_knifes()->goto_and_stop(off_frame);
        if (v->mc_bubbles()) v->mc_bubbles()->goto_and_stop(off_frame);
    }
    raise_command(bar::BLENDER, tool_call::turn_off{});
}

void _blender_ui::on_pour_press(event& e) {
    e.stop_propagation();
    if (pour_pressed_) return;
    pour_pressed_ = true;
    if (clip* b = vessel() ? vessel()->_btn_pour_click() : nullptr)
        b->on(pointer_events::UP, this, &_blender_ui::on_pour_release);
    if (stage* s = stage_of()) s->on(pointer_events::UP, this, &_blender_ui::on_pour_release);
    raise_command(bar::BLENDER, tool_call::pour_by_click_on{record_ ? record_->_content : QString()});
}

void _blender_ui::on_pour_release(event&) {
    if (!pour_pressed_) return;
    stop_pour_listeners();
    raise_command(bar::BLENDER, tool_call::pour_by_click_off{});
}

void _blender_ui::stop_pour_listeners() {
    pour_pressed_ = false;
    if (clip* b = vessel() ? vessel()->_btn_pour_click() : nullptr)
        b->off(pointer_events::UP, this, &_blender_ui::on_pour_release);
    if (stage* s = stage_of()) s->off(pointer_events::UP, this, &_blender_ui::on_pour_release);
}

void _blender_ui::_animation_pouring(int) { tween::to(this, 0.9, {.rotation = -3, .repeat = -1, .yoyo = true}); }

void _blender_ui::_animation_stop_pouring() {
    tween::kill_of(this);
    tween::to(this, 1, {.rotation = 0, .ease = ease::quint_out});
}

void _blender_ui::on_destroy() {
    if (jitter_) jitter_->cancel();
    if (stage* s = stage_of()) s->off_owner(this);
    if (_blender_view) _blender_view->destroy();
    remove_children();
    _tool_view::on_destroy();
}

}  // namespace korvel
