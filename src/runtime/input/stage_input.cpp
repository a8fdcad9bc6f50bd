// Routing of pointer and key input through the stage.

#include "runtime/core/unwind.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <cmath>

namespace korvel {
namespace {

bool finite(point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void stage::set_focus(node* n) {
    if (n == focus_.get()) return;
    unwind::scope hold;
    handle<node> old = focus_;
    focus_ = n;
    if (auto* tf = dynamic_cast<text_field*>(old.get())) {
        tf->focus_changed(false);
        tf->dispatch(text_events::FOCUS_OUT);
    }
    if (auto* tf = dynamic_cast<text_field*>(focus_.get())) {
        tf->focus_changed(true);
        tf->dispatch(text_events::FOCUS_IN);
    }
    mark_dirty();
}

void stage::pointer_down(point p) {
    if (!finite(p)) return;
    unwind::scope hold;
    pointer_ = p;
    held_ = true;
    node* hit = hit_test(p);
    pressed_ = hit;
    auto* field = dynamic_cast<text_field*>(hit);
    if (field && field->editable()) {
        set_focus(field);
        field->set_caret(field->index_at(field->global_to_local(p)));
    } else if (focus_) {
        set_focus(nullptr);
    }
    pointer_event e(pointer_events::DOWN, p);
    if (pressed_) {
        pressed_->dispatch(e);
    } else {
        dispatch(e);
    }
}

void stage::pointer_move(point p) {
    if (!finite(p)) return;
    unwind::scope hold;
    pointer_ = p;
    node* hit = hit_test(p);
    pointer_event e(pointer_events::MOVE, p);
    (hit ? hit : this)->dispatch(e);
}

void stage::pointer_up(point p) {
    if (!finite(p)) return;
    unwind::scope hold;
    pointer_ = p;
    held_ = false;
    handle<node> target = hit_test(p);
    handle<node> pressed = pressed_;
    pressed_.reset();
    pointer_event up(pointer_events::UP, p);
    (target ? target.get() : this)->dispatch(up);
    if (target && pressed && target.get() == pressed.get()) {
        pointer_event click(pointer_events::CLICK, p);
        target->dispatch(click);
    }
}

void stage::click_at(point p) {
    pointer_down(p);
    pointer_up(p);
}

void stage::wheel(point p, double steps) {
    if (!finite(p) || !std::isfinite(steps) || steps == 0) return;
    unwind::scope hold;
    pointer_ = p;
    node* target = hit_test(p);
    pointer_event w(pointer_events::WHEEL, p);
    w.delta = steps;
    (target ? target : this)->dispatch(w);
}

void stage::key_down(enum key k, const QString& text, bool shift) {
    unwind::scope hold;
    key_event e(key_events::DOWN, k, text);
    e.shift = shift;
    if (k == key::back) {
        dispatch(e);
        return;
    }
    handle<node> target = focus_ ? focus_.get() : this;
    if (auto* tf = dynamic_cast<text_field*>(target.get())) tf->take_key(e);
    (target ? target.get() : this)->dispatch(e);
}

void stage::key_up(enum key k, const QString& text, bool shift) {
    unwind::scope hold;
    key_event e(key_events::UP, k, text);
    e.shift = shift;
    (k != key::back && focus_ ? focus_.get() : this)->dispatch(e);
}

void stage::input_method(const QString& composing, const QString& commit) {
    auto* tf = dynamic_cast<text_field*>(focus_.get());
    if (!tf || !tf->editable()) return;
    unwind::scope hold;
    if (!commit.isEmpty() || composing.isEmpty()) tf->commit_input(commit);
    if (!composing.isEmpty()) tf->set_preedit(composing);
}

}  // namespace korvel
