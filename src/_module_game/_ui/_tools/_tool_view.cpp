#include "_module_game/_ui/_tools/_tool_view.h"

#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"

namespace korvel {

void _tool_view::raise_command(const QString& tool, tool_function function) {
    dispatch_custom(*this, ON_UI_TOOL_ACTION, _tool_command{tool, std::move(function)});
}

void place_current_tool(_tool_view& shown, const QString& name) {
    _tool_view* view = &shown;
    const tool_kind* kind = tool_kind_of(name);
    const tool_placement placement = kind ? kind->_placement : tool_placement{};
    if (placement._scaled) view->_responsive_size({._proportional = true});
    if (placement._anchor == tool_anchor::middle) {
        view->set_x(view->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_X}));
        view->set_y(view->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_Y}));
        return;
    }
    auto* close_up = placement._anchor == tool_anchor::vessel ? dynamic_cast<_item_recipient_ui*>(view) : nullptr;
    if (close_up && close_up->btn_recipient()) {
        // A close-up stands by its vessel at rest: accessories dropping in from
        // above and hidden parts do not move it.
        const rect rest = close_up->btn_recipient()->bounds_in(view);
        view->set_x(
            view->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_X, ._obj_width = rest.width}) -
            rest.x);
        view->set_y(view->_get_converted_pos(
            {._px = QStringLiteral("23%"), ._bound = id::from_B, ._obj_height = rest.y + rest.height}));
        return;
    }
    if (placement._anchor == tool_anchor::foot) {
        // The jar's button row stands above the blender: the blender's foot is what sits on the line.
        const rect drawn = view->bounds_in(view);
        view->set_x(view->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_X}));
        view->set_y(view->_get_converted_pos(
            {._px = QStringLiteral("23%"), ._bound = id::from_B, ._obj_height = drawn.y + drawn.height}));
        return;
    }
    view->set_x(view->_get_converted_pos({._px = QStringLiteral("0"), ._bound = id::center_X}));
    if (placement._anchor == tool_anchor::top)
        view->set_y(view->_get_converted_pos({._px = QStringLiteral("15%"), ._bound = id::from_T}));
    else
        view->set_y(view->_get_converted_pos({._px = QStringLiteral("23%"), ._bound = id::from_B}));
}

}  // namespace korvel
