#include "studio/_components/_scrollList/ScrollList.h"

#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_scrollList/_list_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel {
namespace {
milliseconds now() { return application::current().time().now(); }
constexpr double panel_alpha = 0.7;
}  // namespace

ScrollList::ScrollList(scroll_list_specs specs) : specs_(std::move(specs)) { enabled_ = specs_._enabled; }

void ScrollList::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    view_w_ = layout::across(specs_._width);
    view_h_ = layout::down(specs_._height);
    panel_ = add<shape>();
    panel_->set_name(QStringLiteral("_panel"));
    panel_->fill(0x000000, panel_alpha);
    panel_->draw_rect(0, 0, view_w_, view_h_);

    holder_ = add<node>();
    holder_->set_name(QStringLiteral("_rows"));
    // Lists that hold every row build them now: a row may report its state as it is built.
    for (int i = 0; i < int(specs_._data.size()); ++i) {
        const entry_key k = add_entry(i, specs_._data[std::size_t(i)]);
        if (!rows_near_view()) row_of(k)->set_y(i * row_height());
    }

    mask_ = add<shape>();
    mask_->set_name(QStringLiteral("_mask"));
    mask_->fill(0x000000);
    mask_->draw_rect(0, 0, view_w_, view_h_);
    holder_->set_mask(mask_);
    on(pointer_events::DOWN, this, &ScrollList::on_press);
    on(pointer_events::WHEEL, this, &ScrollList::on_wheel);
    show_rows_in_view();
}

own<node> ScrollList::build_row(int position, const _list_row_data& entry) {
    const row_template& t = specs_._item_template;
    if (t.make) {
        row_build build{._data = entry, ._item_mode = specs_._item_mode};
        if (t.name == recipe_book_row_name) build._data._idx = position;
        return t.make(build);
    }
    return make<ScrollListItem>(list_item_specs{._idx = position,
                                                ._label = entry._label,
                                                ._width = specs_._width - 2,
                                                ._row_height = specs_._row_height,
                                                ._textfield = specs_._textfield,
                                                ._bg = specs_._bg});
}

ScrollList::entry_key ScrollList::add_entry(int position, const _list_row_data& data) {
    const entry_key k = rows_.insert(position, entry{.data = data});
    if (lobby_rows()) by_label_[data._label].push_back(k);
    return k;
}

node* ScrollList::row_of(entry_key k) {
    entry& e = rows_[k];
    if (e.row) return e.row;
    own<node> made = build_row(rows_.position(k), e.data);
    e.row = made.get();
    ++built_rows_;
    if (rows_near_view()) held_.push_back(k);
    specs_._item_template.relay_click(*e.row, *this);
    holder_->add_child(std::move(made));
    e.row->set_visible(false);
    return e.row;
}

const _list_row_data& ScrollList::current(const entry& e) const {
    if (const auto* row = dynamic_cast<const _scroll_list_row*>(e.row)) return row->_data();
    return e.data;
}

void ScrollList::drop_row(entry_key k) {
    node* row = std::exchange(rows_[k].row, nullptr);
    if (!row) return;
    std::erase(shown_, row);
    std::erase(held_, k);
    row->off_owner(this);
    row->destroy();
}

void ScrollList::release_rows_away_from_view(std::optional<entry_key> keep) {
    const int first = first_shown_ - kept_beyond_view, last = last_shown_ + kept_beyond_view;
    for (const entry_key k : std::vector<entry_key>(held_)) {
        if (const int at = rows_.position(k); k == keep || (at >= first && at < last)) continue;
        rows_[k].data = current(rows_[k]);
        drop_row(k);
    }
}

node* ScrollList::view_panel() const { return panel_; }

double ScrollList::row_height() {
    if (row_h_ <= 0 && !rows_.empty()) row_h_ = std::trunc(row_of(rows_.at(0))->height());
    return row_h_;
}

double ScrollList::content_height() { return rows_.size() * row_height(); }

std::vector<node*> ScrollList::item_list() {
    std::vector<node*> out;
    if (!rows_near_view()) {
        for (const entry_key k : rows_.keys()) out.push_back(row_of(k));
        return out;
    }
    std::vector<std::pair<int, node*>> held;
    for (const entry_key k : held_) held.emplace_back(rows_.position(k), rows_[k].row);
    std::sort(held.begin(), held.end());
    for (const auto& [at, row] : held) out.push_back(row);
    return out;
}

std::vector<_list_row_data> ScrollList::entries() const {
    std::vector<_list_row_data> out;
    out.reserve(std::size_t(rows_.size()));
    for (const entry_key k : rows_.keys()) out.push_back(current(rows_[k]));
    return out;
}

node* ScrollList::row_at(int position) {
    if (position < 0 || position >= rows_.size()) return nullptr;
    const entry_key k = rows_.at(position);
    node* row = row_of(k);
    release_rows_away_from_view(k);
    return row;
}

void ScrollList::add_item_to_list(const _list_row_data& data, int idx) {
    if (!built_ || !lobby_rows() || !specs_._item_template.make) return;
    add_entry(idx, data);
    restack();
}

std::optional<int> ScrollList::position_of(const QString& user_name) const {
    if (!lobby_rows()) return std::nullopt;
    const auto named = by_label_.find(user_name);
    if (named == by_label_.end()) return std::nullopt;
    std::optional<int> last;
    for (const entry_key k : named->second) last = std::max(last.value_or(0), rows_.position(k));
    return last;
}

std::optional<found_row> ScrollList::find_item(const QString& user_name) {
    const std::optional<int> at = position_of(user_name);
    if (!at) return std::nullopt;
    return found_row{*at, row_at(*at)};
}

void ScrollList::remove_item_from_list(const QString& user_name) {
    if (const auto at = position_of(user_name)) removeListItem(*at);
}

void ScrollList::removeListItem(int index) {
    if (index < 0 || index >= rows_.size()) return;
    const entry_key k = rows_.at(index);
    drop_row(k);
    if (const auto named = by_label_.find(rows_[k].data._label); named != by_label_.end()) {
        std::erase(named->second, k);
        if (named->second.empty()) by_label_.erase(named);
    }
    rows_.erase(k);
    restack();
}

void ScrollList::restack() {
    // A burst of arrivals in one read is placed once, on the next frame, so
    // that it builds a view's worth of rows rather than one for each arrival.
    if (!restack_due_ || !restack_due_->active())
        restack_due_ = application::current().time().after(this, 0, [this] { place_after_change(); });
}

void ScrollList::place_after_change() {
    // Only the rows in view are placed: the others are placed when they show.
    for (node* row : shown_) row->set_visible(false);
    shown_.clear();
    first_shown_ = last_shown_ = 0;
    show_rows_in_view();
    // One settling at a time: a burst of arrivals would start a tween each,
    // and every tween started looks at every other.
    if ((settling_ && settling_->active()) || holder_->y() == 0) return;
    settling_ = tween::to(holder_, 1, {.y = 0, .ease = ease::back_out, .on_update = [self = handle<ScrollList>(this)] {
                                           if (auto* s = self.get()) s->show_rows_in_view();
                                       }});
}

void ScrollList::_enabled(bool on) {
    enabled_ = on;
    if (!on && dragging_) stop_listening();
}

double ScrollList::pointer_y() const { return global_to_local(stage_of()->pointer()).y; }

void ScrollList::on_press(pointer_event&) {
    if (!enabled_ || !holder_) return;
    tween::kill_of(holder_);
    stage* st = stage_of();
    if (!st) return;
    y_axis_.press(pointer_y(), holder_->y(), content_height(), view_h_, now());
    dragging_ = true;
    if (specs_._catch_action == id::MIXTO)
        st->on(pointer_events::MOVE, this, &ScrollList::on_move);
    else
        on(pointer_events::MOVE, this, &ScrollList::on_move);
    st->on(pointer_events::UP, this, &ScrollList::on_release);
}

void ScrollList::on_move(pointer_event&) {
    if (!enabled_ || !dragging_ || !on_stage()) return;
    const double position = y_axis_.follow(pointer_y(), 0, -y_axis_.overlap);
    holder_->set_y(position);
    y_axis_.sample(position, now());
    show_rows_in_view();
}

void ScrollList::stop_listening() {
    dragging_ = false;
    off(pointer_events::MOVE, this, &ScrollList::on_move);
    if (auto* st = stage_of()) {
        st->off(pointer_events::MOVE, this, &ScrollList::on_move);
        st->off(pointer_events::UP, this, &ScrollList::on_release);
    }
}

void ScrollList::on_release(pointer_event&) {
    if (!enabled_ || !dragging_) return;
    stop_listening();
    const double position = holder_->y();
    throw_vars vars = throw_with(list_throw, y_axis_.velocity(position, now()), -y_axis_.overlap, 0);
    const handle<ScrollList> self(this);
    vars.on_update = [self] {
        if (auto* s = self.get()) s->show_rows_in_view();
    };
    vars.on_complete = [self] {
        if (auto* s = self.get()) {
            s->holder_->set_y(std::trunc(s->holder_->y()));
            s->show_rows_in_view();
        }
    };
    throw_node(holder_, tween_property::y, std::move(vars));
}

void ScrollList::on_wheel(pointer_event& e) {
    if (!enabled_ || dragging_ || !holder_) return;
    const std::optional<double> to =
        wheel_scrolled(holder_->y(), e.delta, -std::max(0.0, content_height() - view_h_), 0);
    if (!to) return;
    tween::kill_of(holder_);
    holder_->set_y(*to);
    show_rows_in_view();
}

void ScrollList::show_rows_in_view() {
    if (!holder_) return;
    const int n = rows_.size();
    const double row_h = row_height();
    int first = 0, last = n;
    if (row_h > 0) {
        const double top = -holder_->y();
        first = std::clamp(int(std::floor(top / row_h)), 0, n);
        last = std::clamp(int(std::ceil((top + view_h_) / row_h)), first, n);
    }
    std::vector<node*> shown;
    shown.reserve(std::size_t(last - first));
    for (int i = first; i < last; ++i) {
        node* row = row_of(rows_.at(i));
        row->set_y(i * row_h);
        row->set_visible(true);
        shown.push_back(row);
    }
    for (node* row : shown_)
        if (std::find(shown.begin(), shown.end(), row) == shown.end()) row->set_visible(false);
    shown_ = std::move(shown);
    first_shown_ = first;
    last_shown_ = last;
    release_rows_away_from_view();
}

void ScrollList::on_destroy() {
    if (holder_) tween::kill_of(holder_);
    stop_listening();
    off_owner(this);
    for (const entry_key k : rows_.keys())
        if (node* row = rows_[k].row) {
            row->off_owner(this);
            row->destroy();
        }
    rows_ = {};
    by_label_.clear();
    shown_.clear();
    held_.clear();
    remove_children();
    _graphics::on_destroy();
}

}  // namespace korvel
