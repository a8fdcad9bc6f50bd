#include "_module_game/_ui/_tools/_soda_gun_ui.h"

#include "_module_game/_ai/_bar_words.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/tween.h"

namespace korvel {

namespace {
constexpr int button_count = 8;
constexpr double entrance_from_y = 200;
}  // namespace

const QString& _soda_gun_ui::content_of(int button) {
    static const QString contents[button_count] = {bar::LEMON_LIME_SODA, bar::COKE,  bar::SODA_WATER,
                                                   bar::COLLINS_MIX,     bar::TONIC, bar::GINGER_ALE,
                                                   bar::DIET_COKE,       bar::WATER};
    return contents[std::clamp(button, 0, button_count - 1)];
}

_soda_gun_ui::_soda_gun_ui() {
    auto* gun = add<_graphics>(QStringLiteral("mc_soda_gun"));
    _soda_gun = gun;
    gun->move_to(0, entrance_from_y);
    if (clip* holder = gun->mc_img()) _load_external_img(QStringLiteral("_images/_tool/_soda_gun.png"), holder);
    tween::to(gun, 1, {.y = 0, .ease = ease::quint_out, .owner = this});
    for (int i = 0; i < button_count; ++i) {
        clip* button = gun->_btn(i);
        if (!button) continue;
        button->on(pointer_events::DOWN, this, [this, i](event& e) {
            e.stop_propagation();
            on_button_press(i);
        });
        button->on(pointer_events::UP, this, &_soda_gun_ui::on_release);
    }
}

clip* _soda_gun_ui::_get_button_id_by_content(const QString& content) const {
    if (!_soda_gun) return nullptr;
    clip* found = _soda_gun->_btn(0);
    for (int i = 0; i < button_count; ++i)
        if (content_of(i) == content && _soda_gun->_btn(i)) found = _soda_gun->_btn(i);
    return found;
}

void _soda_gun_ui::on_button_press(int button) {
    if (pressed_) return;
    pressed_ = true;
    sounds_.once(id::FX_SODA_GUN_ON);
    sounds_.start(id::FX_POUR_SODA_GUN);
    if (stage* s = stage_of()) s->on(pointer_events::UP, this, &_soda_gun_ui::on_release);
    raise_command(bar::SODA_GUN, tool_call::turn_on{content_of(button)});
}

void _soda_gun_ui::on_release(event&) {
    if (!pressed_) return;
    pressed_ = false;
    if (stage* s = stage_of()) s->off(pointer_events::UP, this, &_soda_gun_ui::on_release);
    sounds_.once(id::FX_SODA_GUN_OFF);
    sounds_.stop(id::FX_POUR_SODA_GUN);
    raise_command(bar::SODA_GUN, tool_call::turn_off{});
}

void _soda_gun_ui::on_destroy() {
    if (stage* s = stage_of()) s->off_owner(this);
    sounds_.stop_looping();
    remove_children();
    _tool_view::on_destroy();
}

}  // namespace korvel
