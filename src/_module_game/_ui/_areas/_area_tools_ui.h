#pragma once
// The tool belt of the bar: a permanent column of icon buttons, one for each
// tool kind with a place on the belt, in its order (_tool_kinds.h). A press
// passes the tool's record up as a _menu_pick of section "#_TOOLS"
// (ON_MENU_PICK). Outside the recipe manager the buttons that the tool kinds
// mark deluxe wear the deluxe look.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ui/_menu/_menu_records.h"
#include "studio/_graphics.h"

namespace korvel {

class _holder_menu_ui;

class _area_tools_ui : public _graphics {
public:
    explicit _area_tools_ui(element_list tool_belt);

    _holder_menu_ui* panel_tool_belt() const { return holder_.get(); }
    // The skins of the game mode.
    void _update_panel_tool();

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void relay(const _menu_holder_pick& pick);

    element_list records_;
    handle<_holder_menu_ui> holder_;
    bool built_ = false;
};

}  // namespace korvel
