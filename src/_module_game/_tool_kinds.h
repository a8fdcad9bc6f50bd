#pragma once
// The kinds of tool the player can hold at the bar, in one table. A row
// gives, for one element type, the model the tools manager makes, the
// close-up that the game view and the recipe demonstration build, where that
// close-up stands and whether it waits for its picture first, whether the
// recipe manager asks for the amount as soon as the tool is picked, and the
// tool's place on the tool belt. The controller and the view both read it,
// so this header names the classes of neither: a new bar tool is its model,
// its view, its art and one row in _tool_kinds.cpp.

#include "_module_game/_ai/_module_game_elements.h"
#include "runtime/core/object.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace korvel {

class stage;
class _hand_tool;
class _tool_view;
class _item_recipient_ui;

// Where a current-tool view stands (place_current_tool): nowhere; in the
// middle of the screen; by its vessel at rest, 23 % above the bottom (a
// close-up); by its foot there (the blender); 15 % from the top; or with its
// foot 23 % above the bottom.
enum class tool_anchor { none, middle, vessel, foot, top, bottom };

struct tool_placement {
    tool_anchor _anchor = tool_anchor::none;
    // Sized to the screen, keeping its proportions, before it is placed.
    bool _scaled = false;
};

// What a view may be made from besides the element record: the slot views
// (a dragged piece or accessory is let go over one of them) and the current slot.
struct tool_view_request {
    element_ptr _properties;
    std::vector<handle<_item_recipient_ui>> _slots;
    int _actual_recipient_id = 0;
};

// The tool's button on the tool belt, and the element record behind it.
struct tool_belt_place {
    int _at = 0;
    const char* _label = "";
    const char* _icon = "";
    const char* _button_label = "";
    const char* _button_icon = "";
    // The button wears the deluxe look outside the recipe manager.
    bool _deluxe = false;
};

struct tool_kind {
    const QString& _type;
    // The hand tool of an element of this type; null where a recipient slot is the tool.
    own<_hand_tool> (*_make_model)(const element_ptr& properties, stage* on_stage) = nullptr;
    own<_tool_view> (*_make_view)(const tool_view_request& request) = nullptr;
    tool_placement _placement{};
    // The view sizes itself from a picture that arrives later: it is placed, and heard, once that is in.
    bool _waits_for_picture = false;
    // In the recipe manager the amount picker opens as soon as the tool is current.
    bool _asks_amount_at_once = false;
    // The recipe demonstration shows this view; a dragged piece or accessory flies as its icon instead.
    bool _demonstrated = true;
    // The action of a recipe step that this tool performs, which the demonstration shows it for; or none.
    const QString* _step_action = nullptr;
    std::optional<tool_belt_place> _belt{};

    bool is_recipient() const { return _make_model == nullptr; }
};

// The row of an element type, or null for a type that makes no tool.
const tool_kind* tool_kind_of(const QString& type);
// The row of the tool that performs a recipe step's action, or null.
const tool_kind* tool_kind_for_step(const QString& action);
// Every row.
std::span<const tool_kind> tool_kinds();
// The rows of the tool belt, in its order.
std::vector<const tool_kind*> tool_belt();
// The view for `request`'s element: its kind's, or the empty one.
own<_tool_view> make_tool_view(const tool_view_request& request);

}  // namespace korvel
