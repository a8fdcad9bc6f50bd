#include "_module_game/_ui/_interfaz/_score_panel/_anim_recipient_score_ui.h"

#include "_config.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/clip.h"
#include "runtime/motion/tween.h"
#include "runtime/text/casing.h"
#include "studio/_language.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// The colours and texts of the panels.
struct score_look {
    static constexpr rgb perfect = 0xffff00;
    static constexpr rgb verdict = 0x54ff00;
    static constexpr rgb time = 0x00e4ff;
    static constexpr rgb trash = 0xff0000;
    static constexpr rgb tip = 0xffa800;
    static constexpr double start_scale = 0.3;
    static constexpr double entrance = 0.6;
    static constexpr double comment_size = 110;
    static constexpr double comment_leading = -50;
};

// The fixed English captions of the panels.
const QString caption_time = QStringLiteral("TIME");
const QString caption_trash_title = QStringLiteral("50%");
const QString caption_trash = QStringLiteral("TRASH PENALTY");
const QString caption_tip = QStringLiteral("TIP");

glow_filter white_glow() { return {.color = 0xFFFFFF, .alpha = 1, .blur_x = 10, .blur_y = 10, .strength = 20}; }

}  // namespace

_anim_recipient_score_ui::_anim_recipient_score_ui(_delivery_result specs)
    : result_(std::move(specs)), mode_(_main_setup::getInstance()._game_mode()) {
    set_mouse_enabled(false);
    set_mouse_children(false);
}

bool _anim_recipient_score_ui::perfect(int accuracy) { return accuracy > _config::_ACCURACY_TO_PERFECT; }

_score_band _anim_recipient_score_ui::band_of(int a) {
    if (perfect(a)) return {hud_text::PERFECT, 130, 200, 0};
    if (a > 80) return {hud_text::WELLDONE, 120, 200, 0};
    if (a > 60) return {hud_text::TASTY, 120, 200, 0};
    if (a > 45) return {hud_text::COULDBEBETTER, 120, 350, -50};
    if (a > 25) return {hud_text::NEEDSWORK, 120, 350, -50};
    if (a > 10) return {hud_text::YOUSCREWED, 110, 320, -50};
    return {hud_text::MOREINCORRECTLY, 120, 200, 0};
}

QString _anim_recipient_score_ui::tip_text(double tips) {
    return QStringLiteral("$") + QString::number(std::isfinite(tips) ? tips : 0, 'f', 2);
}

void _anim_recipient_score_ui::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

_panel_score_ui* _anim_recipient_score_ui::add_panel(const _score_panel_specs& specs) {
    auto* p = add<_panel_score_ui>(specs);
    p->move_to(screen_width() / 2.0, screen_height() / 3.0);
    p->set_scale(score_look::start_scale);
    p->set_alpha(0);
    return p;
}

void _anim_recipient_score_ui::later(double at, std::function<void()> fn) {
    steps_.push_back(tween::delayed_call(this, at, std::move(fn)));
}

void _anim_recipient_score_ui::enter_and_vanish(_panel_score_ui* p, double at) {
    handle<_panel_score_ui> going(p);
    tween::to(p, score_look::entrance,
              {.scale = 1, .alpha = 1, .delay = at, .ease = ease::bounce_out, .owner = this, .on_complete = [going] {
                   if (going) going->destroy();
               }});
}

void _anim_recipient_score_ui::build() {
    const int a = result_._accuracy;
    const _score_band band = band_of(a);
    const bool is_perfect = perfect(a);
    accuracy_ = add_panel({._size = {500, band._height},
                           ._title = is_perfect ? QString() : QString::number(a) + QStringLiteral("%"),
                           ._mainText = upper(_language::_get_text(band._text_id)),
                           ._mainText_font_size = band._font_size,
                           ._color = is_perfect ? score_look::perfect : score_look::verdict,
                           ._leading = band._leading});
    if (is_perfect) {
        auto* star = add<node>();
        auto* art = star->add<clip>(QStringLiteral("mc_ui_icon_star_big"));
        art->set_scale(_graphics::proportional_scale());
        star->move_to(screen_width() / 2.0, screen_height() / 5.0);
        star->set_scale(score_look::start_scale);
        star->set_alpha(0);
        star_ = star;
    }
    const bool speedy = result_._time.left(2).toInt() == 0;
    time_ = add_panel(
        {._size = {500, 320},
         ._title = caption_time,
         ._mainText = upper(_language::_get_text(speedy ? hud_text::WAYTOGOSPEEDY : hud_text::SPEEDUPGRANDMA)),
         ._mainText_font_size = score_look::comment_size,
         ._color = score_look::time,
         ._leading = score_look::comment_leading});
    double d = 0;
    if (result_._previous_trash) {
        trash_ = add_panel({._size = {500, 320},
                            ._title = caption_trash_title,
                            ._mainText = caption_trash,
                            ._mainText_font_size = score_look::comment_size,
                            ._color = score_look::trash,
                            ._leading = score_look::comment_leading});
        d = TRASH_DELAY;
    }
    tip_ = add_panel({._title = caption_tip, ._mainText = tip_text(result_._tips), ._color = score_look::tip});

    enter_and_vanish(accuracy_.get(), 0.2);
    enter_and_vanish(time_.get(), 0.8);
    if (trash_) enter_and_vanish(trash_.get(), 1.4);
    if (star_) fly_star();
    fly_tip(d);
    later(TIPS_UPDATE_AT, [this] { raise(hud::TIPS); });
    // The tip's fade is the last motion.
    later(std::max(TIPS_UPDATE_AT, 3.1 + d), [this] {
        finished_ = true;
        if (retired_) destroy();
    });
}

void _anim_recipient_score_ui::_retire() {
    set_name(QString());
    set_visible(false);
    retired_ = true;
    if (finished_) destroy();
}

void _anim_recipient_score_ui::fly_star() {
    node* s = star_.get();
    const double sw = screen_width(), m = _graphics::proportional_scale();
    tween::to(s, 0.6, {.scale = 1, .alpha = 1, .delay = 0.2, .ease = ease::bounce_out, .owner = this});
    tween::to(s, 0.4,
              {.x = sw - 140,
               .y = 160,
               .scale = 1.2,
               .motion_blur = true,
               .delay = 0.8,
               .ease = ease::circ_out,
               .owner = this});
    tween::to(s, 0.3,
              {.x = sw - 40,
               .y = 60 * m,
               .scale = 0.3,
               .motion_blur = true,
               .delay = 1.2,
               .ease = ease::circ_in,
               .owner = this});
    tween::to(s, 0.2, {.tint = tint_to{0xFFFFFF, 1}, .glow = glow_to{white_glow()}, .delay = 1.5, .owner = this});
    later(PERFECT_UPDATE_AT, [this] { raise(hud::PERFECT_DRINK); });
    tween::to(s, 0.2, {.alpha = 0, .delay = 1.7, .owner = this});
}

void _anim_recipient_score_ui::fly_tip(double d) {
    node* t = tip_.get();
    const bool travels = mode_ != id::PRACTICE;
    const double m = _graphics::proportional_scale();
    tween::to(t, score_look::entrance,
              {.scale = 1, .alpha = 1, .delay = 1.4 + d, .ease = ease::bounce_out, .owner = this});
    tween_vars grow{.scale = 1.2, .motion_blur = true, .delay = 2.0 + d, .ease = ease::circ_out, .owner = this};
    tween_vars shrink{.scale = 0.3, .motion_blur = true, .delay = 2.4 + d, .ease = ease::circ_in, .owner = this};
    if (travels) {
        grow.x = 140, grow.y = 160;
        shrink.x = 40, shrink.y = 70 * m;
    }
    tween::to(t, 0.4, grow);
    tween::to(t, 0.3, shrink);
    tween::to(t, 0.2, {.tint = tint_to{0xFFFFFF, 1}, .glow = glow_to{white_glow()}, .delay = 2.7 + d, .owner = this});
    tween::to(t, 0.2, {.alpha = 0, .delay = 2.9 + d, .owner = this});
}

void _anim_recipient_score_ui::raise(const QString& update) {
    dispatch_custom(*this, ON_SCORE_UPDATE, _score_update{update});
}

void _anim_recipient_score_ui::on_destroy() {
    for (auto& s : steps_) s->cancel();
    steps_.clear();
    for (node* n : {static_cast<node*>(accuracy_.get()), static_cast<node*>(time_.get()),
                    static_cast<node*>(trash_.get()), static_cast<node*>(tip_.get()), star_.get()})
        if (n) tween::kill_of(n);
    remove_children();
    _graphics::on_destroy();
}

}  // namespace korvel
