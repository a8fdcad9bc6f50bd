#include "_module_game/_ui/_interfaz/_slice_bars/_slice_bar_ui.h"

#include "_module_game/_ui/_game_view_words.h"
#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "runtime/motion/ease.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"

#include <cmath>

namespace korvel {
namespace {

constexpr rgb panel_color = 0x111111;
constexpr rgb grip_color = 0x666666;
constexpr double grip_thickness = 3;
// Half the grip line's length and the height of the lower line, design pixels.
constexpr double grip_half = 20, grip_low = 15;
// The close icon sits this many pixels below the strip's middle.
constexpr double close_icon_drop_px = 5;

}  // namespace

void _slice_bar_ui::_create_base_slide_bar(const QString& type) {
    _type = type;
    auto* panel = add<node>();
    panel_ = panel;
    panel->add<_rectangle>(
        rectangle_specs{._width = DESIGN_WIDTH, ._height = DESIGN_HEIGHT, ._start_color = panel_color});

    auto* strip = panel->add<node>();
    main_bar_ = strip;
    auto* picture = strip->add<_graphics>(QStringLiteral("mc_base_slice_bars"));
    const converted_size strip_size = picture->_get_converted_size();
    picture->set_width(screen_width());
    picture->set_height(strip_size._height);
    const double strip_h = picture->height();
    // The brass pull grip belongs to the top strip; on the bottom strip the
    // middle button stands where it would be.
    if (type != gv::TOP)
        if (node* grip = picture->find(QStringLiteral("grip"))) grip->set_visible(false);

    auto* icon_holder = strip->add<_graphics>();
    close_icon_ = icon_holder;
    auto* icon = icon_holder->add<_graphics>(QStringLiteral("mc_ui_icon_close_slide_bar"));
    icon->_responsive_size({._proportional = true});
    if (type == gv::TOP) {
        icon->set_scale_y(-icon->scale_y());
        icon->set_y(icon->height());
    }
    icon_holder->set_visible(false);
    icon_holder->set_x((screen_width() - icon_holder->width()) / 2);
    icon_holder->set_y(strip_h / 2 - icon_holder->height() / 2 + close_icon_drop_px);

    auto* elements = strip->add<_graphics>();
    elements_ = elements;
    if (type == gv::TOP) {
        const converted_size g = _get_converted_size({._width = grip_half, ._height = grip_low, ._proportional = true});
        const double w = g._width, h = g._height;
        const double mid = screen_width() / 2.0;
        auto* grips = elements->add<shape>();
        grips->line(grip_thickness, grip_color, 1);
        grips->draw_line(mid - w, h, mid + w, h);
        grips->draw_line(mid - w, w, mid + w, w);
    }

    auto* holder = add<node>();
    holder_ = holder;
    strip->set_x(0);
    strip->set_y(type == gv::TOP ? panel->height() - strip_h : 0);
    if (type == gv::TOP) actual_open_pos_ = 1;
}

void _slice_bar_ui::_start_place(int close_pos, std::vector<int> open_pos) {
    close_pos_ = close_pos;
    open_pos_ = std::move(open_pos);
    set_y(close_pos_);
    if (main_bar_ && !placed_) main_bar_->on(pointer_events::DOWN, this, &_slice_bar_ui::_click_on_slice_bar_holder);
    placed_ = true;
    set_cache_enabled(true);
}

void _slice_bar_ui::_click_on_slice_bar_holder(event&) {
    if (open_pos_.empty()) return;
    if (_type == gv::TOP) {
        if (int(std::lround(y())) != open_pos_.back())
            _open_slider();
        else
            _close_slider();
    } else if (int(std::lround(y())) != close_pos_) {
        _close_slider();
    }
}

void _slice_bar_ui::_open_slider() {
    if (close_icon_) close_icon_->set_visible(true);
    if (elements_) elements_->set_visible(false);
    if (_type != gv::TOP || open_pos_.empty()) return;
    ++actual_open_pos_;
    if (actual_open_pos_ >= int(open_pos_.size())) actual_open_pos_ = 1;
    if (actual_open_pos_ < int(open_pos_.size())) anim_slice_bar(open_pos_[std::size_t(actual_open_pos_)]);
}

void _slice_bar_ui::_close_slider() {
    if (close_icon_) close_icon_->set_visible(false);
    if (elements_) elements_->set_visible(true);
    dispatch_custom(*this, ON_CLOSE_SLIDE_BAR);
    if (destroyed()) return;
    _show_btn_as_active();
    if (node* h = holder_.get()) {
        std::vector<handle<node>> hosted;
        for (int i = 0; i < h->child_count(); ++i) hosted.emplace_back(h->child_at(i));
        for (auto& panel : hosted)
            if (panel) panel->destroy();
    }
    anim_slice_bar(close_pos_);
}

void _slice_bar_ui::anim_slice_bar(int _pos) {
    slide_ = tween::to(this, SLIDE_SECONDS, {.y = double(_pos), .ease = ease::expo_out, .owner = this});
}

void _slice_bar_ui::_show_btn_as_active(node* btn) {
    for (auto& b : _btns_array)
        if (b) b->set_alpha(0.5);
    if (btn) btn->set_alpha(1);
}

void _slice_bar_ui::tear_down() {
    tween::kill_of(this);
    slide_.reset();
    if (main_bar_) main_bar_->off(pointer_events::DOWN, this, &_slice_bar_ui::_click_on_slice_bar_holder);
    if (panel_) panel_->remove_children();
    remove_children();
    panel_ = main_bar_ = close_icon_ = elements_ = holder_ = nullptr;
    _btns_array.clear();
}

void _slice_bar_ui::on_destroy() {
    tear_down();
    _graphics::on_destroy();
}

}  // namespace korvel
