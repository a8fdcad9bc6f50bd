#pragma once
// The perfect-drink display: the career level's perfect-drink goal in orange
// beside the perfect-drink icon, as made/goal on the top bar and as the goal
// alone on the level popup. With no goal it stays empty. It reads the game
// statistics when told to refresh.

#include "studio/_graphics.h"

namespace korvel {

class _textfield;

struct _perfect_drink_display_specs {
    // hud::TOPBAR or hud::POPUP; every caller gives it.
    QString _showon{};
};

class _perfect_drink_display_ui : public _graphics {
public:
    explicit _perfect_drink_display_ui(_perfect_drink_display_specs specs);
    // On the top bar: made/goal from the statistics; on the popup nothing.
    void _update_perfect_drinks();
    // Has no effect; the level popup calls it after adding the display.
    void _show_all_stars_turn_on() {}
    QString text() const;
    bool empty() const { return !counter_; }
    node* icon() const;

protected:
    void on_added_to_stage() override;

private:
    _perfect_drink_display_specs specs_;
    handle<_textfield> counter_;
    handle<node> icon_;
    bool built_ = false;
};

}  // namespace korvel
