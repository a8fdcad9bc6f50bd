#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"

#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_textfield.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// The splashes' panels.
struct splash_look {
    static constexpr double label_side = 400;
    static constexpr double start_scale = 0.3;
    static constexpr double start_turn = 180;
    static constexpr rgb flair_bg = 0xFF0000;
    static constexpr rgb white = 0xFFFFFF;
};

const QString flair_text = QStringLiteral("LOVE YOUR STYLE");

}  // namespace

// ---- the panel ----

_panel_score_ui::_panel_score_ui(_score_panel_specs props) : specs_(std::move(props)) {}

void _panel_score_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _panel_score_ui::build() {
    const point f = scale_factors(false);
    const double w = specs_._size._w * f.x;
    const double h = specs_._size._h * f.y;
    auto* holder = add<node>();
    holder->set_mouse_children(false);
    holder_ = holder;

    auto* bg = holder->add<shape>();
    bg->fill(specs_._bg_color, specs_._bg_alpha);
    bg->draw_round_rect(-w / 2, -h / 2, w, h, 10 * f.y);
    bg_ = bg;

    if (!specs_._title.isEmpty()) {
        title_ = holder->add<_textfield>(textfield_patch{._font_size = specs_._title_font_size,
                                                         ._color = specs_._color,
                                                         ._align = text_align::center,
                                                         ._label = specs_._title,
                                                         ._autosize = auto_size::none,
                                                         ._multiline = false,
                                                         ._wordWrap = false,
                                                         ._width = specs_._size._w,
                                                         ._height = specs_._title_font_size + 2});
        title_->move_to(-w / 2, -h / 2 + std::floor(0.05 * h));
    }

    main_ = holder->add<_textfield>(textfield_patch{._font_size = specs_._mainText_font_size,
                                                    ._color = specs_._color,
                                                    ._align = text_align::center,
                                                    ._leading = specs_._leading,
                                                    ._label = specs_._mainText,
                                                    ._autosize = auto_size::center,
                                                    ._multiline = true,
                                                    ._wordWrap = true,
                                                    ._width = specs_._size._w,
                                                    ._height = specs_._mainText_font_size + 5});
    const rect mb = main_->bounds_in(holder);
    const double t = mb.height;
    const double top = specs_._title.isEmpty() ? -t / 2 : std::min(0.0, h / 2 - t);
    // The box is as wide as the background, so centring it puts its left edge on the background's.
    main_->move_to(main_->x() - (mb.x + mb.width / 2), main_->y() + top - mb.y);
    set_cache_enabled(true);
}

// ---- the splashes ----

_score_splash::_score_splash() {
    set_mouse_enabled(false);
    set_mouse_children(false);
}

void _score_splash::after(double seconds, std::function<void()> fn) {
    tween::delayed_call(this, seconds, std::move(fn));
}

void _score_splash::enter(_score_panel_specs specs, node* where, bool turn_and_fade) {
    auto made = make<_panel_score_ui>(std::move(specs));
    _panel_score_ui* p = made.get();
    p->set_mouse_enabled(false);
    p->set_mouse_children(false);
    where->add_child(std::move(made));
    const point centre = where->global_to_local({screen_width() / 2.0, screen_height() / 2.0});
    p->move_to(centre.x, centre.y);
    p->set_scale(splash_look::start_scale);
    if (turn_and_fade) {
        p->set_alpha(0);
        p->set_rotation(splash_look::start_turn);
        tween::to(
            p, ENTRANCE_SECONDS,
            {.scale = 1, .rotation = 0, .alpha = 1, .delay = ENTRANCE_DELAY, .ease = ease::bounce_out, .owner = this});
    } else {
        tween::to(p, ENTRANCE_SECONDS, {.scale = 1, .delay = ENTRANCE_DELAY, .ease = ease::bounce_out, .owner = this});
    }
    panel_ = p;
}

void _score_splash::drop_panel() {
    if (!panel_) return;
    tween::kill_of(panel_.get());
    panel_->destroy();
    panel_.reset();
}

void _score_splash::on_destroy() {
    drop_panel();
    _graphics::on_destroy();
}

_anim_label_general::_anim_label_general(_anim_label_specs specs) : specs_(std::move(specs)) {}

void _anim_label_general::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    enter({._size = {splash_look::label_side, splash_look::label_side},
           ._mainText = specs_._label,
           ._bg_color = specs_._bg_color,
           ._bg_alpha = 1,
           ._color = specs_._font_color},
          this, true);
    after(specs_._showing_time, [this] { _end(); });
}

void _anim_label_general::tell_owner() {
    if (told_) return;
    told_ = true;
    dispatch_custom(*this, ON_DESTROY_ME);
}

void _anim_label_general::_end() {
    handle<_anim_label_general> alive(this);
    tell_owner();
    if (!alive || destroyed()) return;
    drop_panel();
    remove_children();
}

void _anim_label_general::on_destroy() {
    tell_owner();
    _score_splash::on_destroy();
}

_anim_flair_bonus_moves::_anim_flair_bonus_moves(_flair_specs specs) : specs_(std::move(specs)) {}

void _anim_flair_bonus_moves::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    enter({._size = {splash_look::label_side, splash_look::label_side},
           ._mainText = specs_._move == hud::FLIP ? flair_text : QString(),
           ._bg_color = splash_look::flair_bg,
           ._bg_alpha = 1,
           ._color = splash_look::white},
          this, true);
    after(SHOWING_SECONDS, [this] { drop_panel(); });
}

_anim_h2h_win_lose::_anim_h2h_win_lose(_h2h_result_specs specs) : specs_(std::move(specs)) {}

void _anim_h2h_win_lose::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    enter({._size = {450, 200},
           ._title = specs_._title,
           ._mainText = specs_._label,
           ._bg_color = specs_._color,
           ._bg_alpha = 1,
           ._color = splash_look::white},
          &application::current().stage(), false);
    after(SHOWING_SECONDS, [this] { drop_panel(); });
}

}  // namespace korvel
