#pragma once
// The drag scroller: like the scroll container it is itself the scrolled
// content, clipped to a window and dragged along one axis with the rubber
// band of the shared scheme. On release it either throws the content on
// (id::NONE) or snaps it so that one item stands at the middle of the window
// (id::PICKUP_CENTER, the columns of the wheel picker). It raises no events:
// callers read _selected_id(). Removal from the stage ends it.

#include "runtime/input/input_events.h"
#include "runtime/motion/clip_mask.h"
#include "studio/_components/_scrollList/_drag_throw.h"
#include "studio/_graphics.h"
#include "studio/_vocabulary_lists.h"

#include <memory>

namespace korvel {

struct scroller_specs {
    // The window, in the parent's coordinates, in screen pixels.
    double _left = 0, _top = 0;
    double _width = 330, _height = 490;
    QString _direction = id::H;
    // id::NONE throws; id::PICKUP_CENTER snaps; any other style takes no presses.
    QString _style = id::NONE;
    // id::PICKUP_CENTER: the height of one item, screen pixels.
    double _item_height = 0;
};

class _scroll_action_ui : public _graphics {
public:
    explicit _scroll_action_ui(scroller_specs specs = {});
    ~_scroll_action_ui() override;

    void _enabled(bool on) { enabled_ = on; }
    // The item chosen by the last snap; 0 until the first release.
    int _selected_id() const { return selected_; }

    // The snap of a column at y for a window H high, items h high and a column C high.
    struct snap {
        int index = 0;
        int target = 0;
    };
    static snap snap_for(double y, double H, double h, double C);

protected:
    void on_added_to_stage() override;
    void on_removed_from_stage() override;
    void on_destroy() override;

private:
    bool vertical() const { return specs_._direction == id::V; }
    bool centring() const { return specs_._style == id::PICKUP_CENTER; }
    void on_press(pointer_event& e);
    void on_move(pointer_event& e);
    void on_release(pointer_event& e);
    void stop_listening();
    double lower_y() const;
    double upper_y() const;
    point pointer_in_parent() const;

    scroller_specs specs_;
    bool fixed_ = false;
    bool enabled_ = true;
    bool listening_ = false;
    rect window_;
    drag_axis x_axis_, y_axis_;
    int selected_ = 0;
    std::unique_ptr<clip_mask> clip_;
    handle<node> press_area_;
};

}  // namespace korvel
