#pragma once
// The candidates of the speed rack: every ingredient of shelves 1 to 8, in
// shelf order and position order, on one sideways shelf that scrolls by
// dragging. A tap raises ON_CLICK_MENU_ITEM with the tapped ingredient;
// ON_SCROOL_READY {} once every picture has arrived and the shelf shows.

#include "_module_game/_ai/_module_game_elements.h"
#include "studio/_graphics.h"

namespace korvel {

class _holder_menu_scroll_ui;

// ON_CLICK_MENU_ITEM of the candidate row.
struct _rack_candidate_pick {
    QString btn{};
    element_ptr _properties{};
    QString _section{};
};

class _speed_rack_scroll : public _graphics {
public:
    explicit _speed_rack_scroll(const _game_elements_catalogue& catalogue);

    // The candidates in the order they stand on the shelf.
    static element_list candidates(const _game_elements_catalogue& catalogue);
    _holder_menu_scroll_ui* shelf() const { return shelf_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void on_tap(_customEvent& e);
    void on_ready();

    element_list candidates_;
    handle<_holder_menu_scroll_ui> shelf_;
    bool built_ = false;
};

}  // namespace korvel
