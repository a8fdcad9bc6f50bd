#include "_module_screen_menues/_module_welcome.h"

#include "_config.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_screen_menues/_front_keeper.h"
#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_links.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_user_rows.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"

namespace korvel {
namespace {

struct splash_look {
    double panel_w = 420, panel_h = 200;
    double logo_w = 380;
    double credit_size = 16;
    double credit_w = 440;
    // Design units above the bottom edge, first line: both lines sit on the
    // counter's front, under the picture's foot rail.
    double credits_from_bottom = 49;
    double credit_gap = 23;
};
constexpr splash_look look{};

}  // namespace

_module_welcome::_module_welcome() { set_name(QStringLiteral("_module_welcome")); }

QString _module_welcome::actual_screen() const { return id::WELCOME; }

void _module_welcome::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
    start_timeline();
}

void _module_welcome::build() {
    using namespace front;
    bg_ = add<node>();
    bg_->set_name(QStringLiteral("background"));
    bg_->set_alpha(0);
    on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_module_welcome::picture_arrived);
    _load_external_img(QStringLiteral("_images/_ui/_welcome.jpg"), bg_);

    auto* panel = add<_rectangle>(rectangle_specs{._width = look.panel_w,
                                                  ._height = look.panel_h,
                                                  ._line_stroke = 1,
                                                  ._line_color = palette::brass,
                                                  ._line_alpha = 0.6,
                                                  ._start_color = palette::ink,
                                                  ._end_color = palette::panel,
                                                  ._start_alpha = 0.72,
                                                  ._end_alpha = 0.55,
                                                  ._radius = {24, 24, 24, 24},
                                                  ._type = id::GRADIENT},
                                  _responsive_specs{._proportional = true});
    panel->set_filters({_default_drop_shadow()});
    panel->move_to(screen_w() / 2 - panel->width() / 2, screen_h() / 4 - panel->height() / 2);
    panel->set_alpha(0);
    panel->set_name(QStringLiteral("logo_panel"));
    panel_ = panel;

    auto* logo = add<_graphics>(QStringLiteral("mc_korvel_logo"));
    if (logo->width() > 0) logo->set_scale(look.logo_w * s_min() / logo->width());
    logo->move_to(screen_w() / 2 - logo->width() / 2, screen_h() / 4 - logo->height() / 2);
    logo->set_alpha(0);
    logo_ = logo;

    const QStringList credits{QStringLiteral("Visit us on the web at ") + front_links::product_site(),
                              QStringLiteral("Music by Marrowin")};
    for (int i = 0; i < credits.size(); ++i) {
        auto* line = add<_textfield>(textfield_patch{._font = QStringLiteral("_primary_font"),
                                                     ._font_size = look.credit_size,
                                                     ._color = 0xFFFFFF,
                                                     ._align = text_align::center,
                                                     ._label = credits[i],
                                                     ._multiline = true,
                                                     ._wordWrap = true,
                                                     ._width = look.credit_w,
                                                     ._height = 24});
        line->set_filters({_default_drop_shadow({.distance = 1, .alpha = 0.8, .blur_x = 3, .blur_y = 3})});
        line->move_to(screen_w() / 2 - line->width() / 2,
                      screen_h() - (look.credits_from_bottom - i * look.credit_gap) * sy());
        line->set_name(QStringLiteral("credit_%1").arg(i + 2));
    }
}

void _module_welcome::picture_arrived() {
    bg_->set_width(front::screen_w());
    bg_->set_height(front::screen_h());
    bg_->set_x(front::screen_w() / 2 - bg_->width() / 2);
    tween::to(bg_, 2, {.alpha = 1, .ease = ease::quint_out});
}

void _module_welcome::start_timeline() {
    tween::to(panel_, 1, {.alpha = 1, .delay = panel_in_at, .ease = ease::quint_out});
    tween::to(logo_, 2, {.alpha = 1, .delay = logo_in_at, .ease = ease::quint_out});
    tween::to(logo_, 1, {.alpha = 0, .delay = logo_out_at, .ease = ease::quint_out});
    tween::to(panel_, 1, {.alpha = 0, .delay = logo_out_at, .ease = ease::quint_out});
    tween::to(bg_, 1, {.tint = tint_to{.color = 0xFFFFFF, .amount = 1}, .delay = whiten_at, .ease = ease::quint_out});
    tween::delayed_call(&front::lasting_owner(), hand_over_at,
                        [screen = handle<_module_welcome>(this)] { hand_over(screen); });
}

void _module_welcome::hand_over(const handle<_module_welcome>& screen) {
    if (auto row = user_rows::find_signed_in()) {
        _main_setup::getInstance()._userdata(row->user);
        _config::_LOGINMODE(row->mode);
    }
    if (_module_welcome* still = screen.get())
        dispatch_custom(*still, ON_CHANGE_SCREEN, _change_screen_request{id::SHOW_MAIN_MENU});
}

void _module_welcome::on_destroy() {
    off(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_module_welcome::picture_arrived);
    _screen_holder::on_destroy();
}

}  // namespace korvel
