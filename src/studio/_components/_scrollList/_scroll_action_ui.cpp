#include "studio/_components/_scrollList/_scroll_action_ui.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {
milliseconds now() { return std::floor(application::current().time().now()); }
int round_half_up(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

_scroll_action_ui::_scroll_action_ui(scroller_specs specs) : specs_(std::move(specs)) {}
_scroll_action_ui::~_scroll_action_ui() = default;

void _scroll_action_ui::on_added_to_stage() {
    if (fixed_) return;
    fixed_ = true;
    window_ = {specs_._left, specs_._top, specs_._width, specs_._height};
    clip_ = std::make_unique<clip_mask>(this, window_);
    if (specs_._style == id::NONE || centring()) on(pointer_events::DOWN, this, &_scroll_action_ui::on_press);
}

void _scroll_action_ui::on_removed_from_stage() { stop_listening(); }

void _scroll_action_ui::on_destroy() {
    tween::kill_of(this);
    stop_listening();
    off_owner(this);
    clip_.reset();
    _graphics::on_destroy();
}

point _scroll_action_ui::pointer_in_parent() const {
    const point p = stage_of()->pointer();
    return parent() ? parent()->global_to_local(p) : p;
}

double _scroll_action_ui::upper_y() const {
    if (!centring()) return window_.y;
    return std::trunc(window_.y + std::trunc(specs_._height / 2));
}

double _scroll_action_ui::lower_y() const {
    if (!centring()) return window_.y - y_axis_.overlap;
    return std::trunc(window_.y - y_axis_.overlap - std::trunc(specs_._height / 2));
}

void _scroll_action_ui::on_press(pointer_event&) {
    tween::kill_of(this);
    stage* st = stage_of();
    if (!enabled_ || !st) return;
    const point p = pointer_in_parent();
    x_axis_.press(p.x, x(), width(), window_.width, now());
    y_axis_.press(p.y, y(), height(), window_.height, now());
    if (listening_) return;
    listening_ = true;
    st->on(pointer_events::MOVE, this, &_scroll_action_ui::on_move);
    st->on(pointer_events::UP, this, &_scroll_action_ui::on_release);
}

void _scroll_action_ui::on_move(pointer_event&) {
    if (!enabled_ || !on_stage()) return;
    const point p = pointer_in_parent();
    if (vertical()) {
        const double position = std::trunc(y_axis_.follow(p.y, upper_y(), lower_y()));
        set_y(position);
        y_axis_.sample(position, now());
    } else {
        const double position = std::trunc(x_axis_.follow(p.x, window_.x, window_.x - x_axis_.overlap));
        set_x(position);
        x_axis_.sample(position, now());
    }
}

void _scroll_action_ui::stop_listening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* st = stage_of()) st->off_owner(this);
}

void _scroll_action_ui::on_release(pointer_event&) {
    stop_listening();
    if (!enabled_) return;
    if (centring()) {
        const snap s = snap_for(y(), specs_._height, specs_._item_height, height());
        selected_ = s.index;
        tween::to(this, 1, {.y = double(s.target), .ease = ease::quint_out});
        return;
    }
    const bool v = vertical();
    drag_axis& axis = v ? y_axis_ : x_axis_;
    const double position = v ? y() : x();
    const double velocity = std::trunc(axis.velocity(position, now()));
    const double upper = v ? window_.y : window_.x;
    throw_node(this, v ? tween_property::y : tween_property::x,
               throw_with(scroller_throw, velocity, upper - axis.overlap, upper));
}

_scroll_action_ui::snap _scroll_action_ui::snap_for(double y, double H, double h, double C) {
    if (h <= 0) return {};
    const int half = int(H / 2 - h / 2);
    const int last = int((C - 2 * half) / h) - 1;
    const int a = round_half_up(std::abs((y - half + h / 2) / h));
    snap s;
    s.index = a - int(half / h);
    s.target = int(-(s.index * h));
    if (int(y + C) < H) {
        s.index = last;
        s.target = int(-(last * h));
    }
    if (y > 0) s = {0, 0};
    const int limited = std::clamp(s.index, 0, std::max(0, last));
    if (limited != s.index) {
        // The column glides to the item it reports.
        s.index = limited;
        s.target = int(-(limited * h));
    }
    return s;
}

}  // namespace korvel
