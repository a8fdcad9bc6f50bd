#include "_module_game/_ui/_tools/_bar_tool_views.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"

namespace korvel {

namespace {

bool deluxe_mode() {
    const QString mode = _main_setup::getInstance()._game_mode();
    return mode == id::PRACTICE || mode == id::CAREER;
}

// The holder slides from `from_y` to its rest line in 1 s.
void slide_in(node* holder, double from_y, object* owner) {
    holder->move_to(0, from_y);
    tween::to(holder, 1, {.y = 0, .ease = ease::quint_out, .owner = owner});
}

}  // namespace

// ---- ice scoop ----

_ice_scoope_ui::_ice_scoope_ui() {
    auto* holder = add<_graphics>();
    _ice_scoope = holder;
    slide_in(holder, 50, this);
    _load_external_img(QStringLiteral("_images/_tool/_ice_scoope_regular.png"), holder);
    first_ice_ = tween::delayed_call(this, 1, [this] { _animation_ice_on_scoope(); });
    on(pointer_events::DOWN, this, &_ice_scoope_ui::on_press);
}

void _ice_scoope_ui::on_press(event&) {
    if (!pressed_) {
        pressed_ = true;
        on(pointer_events::UP, this, &_ice_scoope_ui::on_release);
    }
    raise_command(bar::SCOOP, tool_call::turn_on_scoop_ice{id::ICE});
}

void _ice_scoope_ui::on_release(event&) {
    pressed_ = false;
    off(pointer_events::UP, this, &_ice_scoope_ui::on_release);
    raise_command(bar::SCOOP, tool_call::turn_off_scoop_ice{});
}

void _ice_scoope_ui::drop_ice() {
    if (!_mc_ice) return;
    tween::kill_of(_mc_ice.get());
    _mc_ice->destroy();
}

void _ice_scoope_ui::_animation_ice_on_scoope() {
    sounds_.once(id::FX_SCOOP);
    drop_ice();
    auto* ice = add<_graphics>(QStringLiteral("mc_ui_tool_regular_ice_scoope_ice"));
    _mc_ice = ice;
    ice->move_to(0, -ice->height());
    tween::to(ice, 0.3, {.y = 0, .ease = ease::quint_out, .owner = this});
}

void _ice_scoope_ui::_animation_scooping_ice() {
    if (!_mc_ice) return;
    sounds_.once(id::FX_POUR_ICE);
    node* ice = _mc_ice.get();
    tween::kill_of(ice);
    handle<node> gone = ice;
    tween::to(ice, 1, {.y = -2 * ice->height(), .ease = ease::quint_out, .owner = this, .on_complete = [gone] {
                           if (gone) gone->destroy();
                       }});
}

void _ice_scoope_ui::_animation_empty_ice() {
    if (!_mc_ice) return;
    node* ice = _mc_ice.get();
    tween::kill_of(ice);
    handle<node> gone = ice;
    tween::to(ice, 1, {.alpha = 0, .ease = ease::quint_out, .owner = this, .on_complete = [gone] {
                           if (gone) gone->destroy();
                       }});
}

void _ice_scoope_ui::on_destroy() {
    if (first_ice_) first_ice_->cancel();
    drop_ice();
    remove_children();
    _tool_view::on_destroy();
}

// ---- lemon press ----

_squeeze_ui::_squeeze_ui() {
    auto* lemon = add<_graphics>(QStringLiteral("mc_ui_tool_regular_lemon"));
    _squeeze = lemon;
    lemon->goto_and_stop(QStringLiteral("_off"));
    // The host places the press without scaling it, so it takes the screen's size itself.
    lemon->_responsive_size({._proportional = true});
    slide_in(lemon, 50, this);
}

void _squeeze_ui::_animation_squeeze() {
    if (_squeeze) _squeeze->goto_and_play(QStringLiteral("_on"));
}

void _squeeze_ui::_animation_stop_squeeze() {
    if (_squeeze) _squeeze->goto_and_stop(QStringLiteral("_off"));
}

// ---- muddler ----

_muddler_ui::_muddler_ui() {
    auto* holder = add<_graphics>();
    _muddler = holder;
    slide_in(holder, -50, this);
    _load_external_img(deluxe_mode() ? QStringLiteral("_images/_tool/_muddler_deluxe.png")
                                     : QStringLiteral("_images/_tool/_muddler_regular.png"),
                       holder);
}

void _muddler_ui::_animation_muddling() {
    node* holder = _muddler.get();
    if (!holder) return;
    tween::kill_of(holder);
    tween::to(holder, 0.3, {.y = holder->y() - 50, .ease = ease::quint_out, .repeat = -1, .yoyo = true, .owner = this});
}

void _muddler_ui::_animation_stop_muddling() {
    node* holder = _muddler.get();
    if (!holder) return;
    tween::kill_of(holder);
    tween::to(holder, 1, {.y = 0, .ease = ease::quint_out, .owner = this});
}

// ---- bar spoon ----

_spoon_ui::_spoon_ui() {
    auto* holder = add<_graphics>();
    _spoon = holder;
    slide_in(holder, -50, this);
    _load_external_img(deluxe_mode() ? QStringLiteral("_images/_tool/_spoon_deluxe.png")
                                     : QStringLiteral("_images/_tool/_spoon_regular.png"),
                       holder);
}

void _spoon_ui::_animation_stirring() {
    sounds_.start(id::FX_STIR);
    node* holder = _spoon.get();
    if (!holder) return;
    tween::kill_of(holder, {tween_property::rotation});
    holder->set_rotation(-5);
    tween::to(holder, 0.5, {.rotation = 5, .repeat = -1, .yoyo = true, .owner = this});
}

void _spoon_ui::_animation_stop_stirring() {
    sounds_.stop(id::FX_STIR);
    node* holder = _spoon.get();
    if (!holder) return;
    tween::kill_of(holder, {tween_property::rotation});
    tween::to(holder, 1, {.rotation = 0, .ease = ease::quint_out, .owner = this});
}

void _spoon_ui::on_destroy() {
    sounds_.stop_looping();
    _tool_view::on_destroy();
}

}  // namespace korvel
