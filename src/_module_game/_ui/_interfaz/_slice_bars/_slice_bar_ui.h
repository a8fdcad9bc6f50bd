#pragma once
// The base of the two bars that slide over the bar scene. A dark panel as
// large as the screen rests almost wholly off screen, with only its handle
// strip showing at one edge, and slides in to a set of stops:
//
// - "#_TOP": it hangs down from above; the strip is the panel's bottom edge,
//   with two grip lines; a press on the strip steps through the stops in a
//   cycle and closes from the last one.
// - "#_BOTTOM": it rises from below; the strip is the panel's top edge; a
//   press on the strip only closes it, the subclass opens it.
//
// A subclass builds the base when it reaches the stage, computes its stops
// from the strip and panel sizes, puts the controls of a closed bar into
// _main_bar_elements(), hosts panels in _holder() (every one is destroyed on a
// close, after ON_CLOSE_SLIDE_BAR has let the subclass read it) and lights
// one of its _btns_array at a time.

#include "studio/_graphics.h"

#include <memory>
#include <vector>

namespace korvel {

class link;
class tween;

class _slice_bar_ui : public _graphics {
public:
    static constexpr double SLIDE_SECONDS = 0.5;

    node* _main_bar_elements() const { return elements_.get(); }
    node* _main_bar_close_icon() const { return close_icon_.get(); }
    node* _main_bar() const { return main_bar_.get(); }
    node* _slice_bar() const { return panel_.get(); }
    node* _holder() const { return holder_.get(); }
    const QString& type() const { return _type; }
    int _close_pos() const { return close_pos_; }
    const std::vector<int>& _open_pos() const { return open_pos_; }
    int _actual_open_pos() const { return actual_open_pos_; }

    // Builds the panel, the strip (picture, close icon, handle elements) and
    // the panel holder, and places the strip by the type.
    void _create_base_slide_bar(const QString& type);
    // Keeps the closed position and the stops, goes to the closed position and
    // starts hearing presses on the strip.
    void _start_place(int close_pos, std::vector<int> open_pos);
    // Open look; a "#_TOP" bar also moves to its next stop.
    void _open_slider();
    // Closed look, ON_CLOSE_SLIDE_BAR, dimmed buttons, hosted panels destroyed,
    // slide to the closed position.
    virtual void _close_slider();
    // Slides the bar's vertical position to `_pos` in 0.5 s.
    void anim_slice_bar(int _pos);
    // Dims every panel button and lights `btn`, if any.
    void _show_btn_as_active(node* btn = nullptr);

    // The panel buttons that the active mark dims and lights.
    std::vector<handle<node>> _btns_array;

protected:
    _slice_bar_ui() = default;
    void on_destroy() override;
    // The strip's press handler (the tap rule).
    void _click_on_slice_bar_holder(event& e);

private:
    void tear_down();

    QString _type;
    handle<node> panel_, main_bar_, close_icon_, elements_, holder_;
    int close_pos_ = 0;
    std::vector<int> open_pos_;
    int actual_open_pos_ = 1;
    std::shared_ptr<tween> slide_;
    bool placed_ = false;
};

}  // namespace korvel
