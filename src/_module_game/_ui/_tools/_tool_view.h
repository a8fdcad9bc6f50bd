#pragma once
// The current-tool view: the close-up below the recipients that shows what
// the player works with (a bottle, the soda gun, the blender, a bar tool, a
// dragged piece or accessory, the ice scoop, the lemon press, or the mixing
// glass or a glass). The game view and the recipe movie build one per
// current tool, call the animation of each action state the simulation
// reports, and pass the commands it raises (ON_UI_TOOL_ACTION with a
// _tool_command) to the controller.
//
// Every operation is here with an empty body, so a host calls the one that a
// state asks for on whatever view it holds: a view that has no such animation
// does nothing. Views hold no game state.

#include "_module_game/_ai/_game_records.h"
#include "studio/_graphics.h"

namespace korvel {

class _tool_view : public _graphics {
public:
    _tool_view() = default;

    // "#_POURING" (the game view passes the current slot, the movie nothing) and "#_STOP_POURING".
    virtual void _animation_pouring(int /*slot_id*/ = 2) {}
    virtual void _animation_stop_pouring() {}
    virtual void _animation_muddling() {}
    virtual void _animation_stop_muddling() {}
    virtual void _animation_stirring() {}
    virtual void _animation_stop_stirring() {}
    virtual void _animation_shaking() {}
    virtual void _animation_stop_shaking() {}
    virtual void _animation_squeeze() {}
    virtual void _animation_stop_squeeze() {}
    virtual void _animation_ice_on_scoope() {}
    virtual void _animation_scooping_ice() {}
    virtual void _animation_empty_ice() {}
    virtual void _animation_on_deliver() {}

protected:
    // Raises ON_UI_TOOL_ACTION on this view.
    void raise_command(const QString& tool, tool_function function);
};

// Scales and places a current-tool view of kind `name` (its type) where the
// bar shows it, by its kind's placement in the tool kinds: centred, its foot
// 23 % of the screen above the bottom edge (a close-up by its vessel at rest,
// so that its button row and accessories dropping in do not move it); the
// soda gun 15 % from the top, the lemon press in the middle. Bottles and bar
// tools are sized from their pictures, so they are placed once those are in.
void place_current_tool(_tool_view& view, const QString& name);

}  // namespace korvel
