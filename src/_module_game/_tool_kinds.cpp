#include "_module_game/_tool_kinds.h"

#include "_module_game/_ai/_bar_tools.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_tool_bottle.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_drag_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "runtime/display/stage.h"

#include <algorithm>

namespace korvel {
namespace {

template <class Tool>
own<_hand_tool> hand(const element_ptr& properties, stage*) {
    return make<Tool>(properties);
}

// A tool that reads gestures on the screen is given the stage in its record.
template <class Tool>
own<_hand_tool> hand_on_stage(const element_ptr& properties, stage* on_stage) {
    properties->_stage = on_stage;
    return make<Tool>(properties);
}

template <class View>
own<_tool_view> plain(const tool_view_request&) {
    return make<View>();
}

template <class View>
own<_tool_view> of_record(const tool_view_request& r) {
    return make<View>(r._properties);
}

// The close-up of a recipient shows it as the tool.
template <class View>
own<_tool_view> close_up(const tool_view_request& r) {
    return make<View>(r._properties, true);
}

template <bool unit_piece>
own<_tool_view> dragged(const tool_view_request& r) {
    return make<_drag_ui>(r._properties, r._slots, r._actual_recipient_id, unit_piece);
}

constexpr tool_placement scaled_at_bottom{tool_anchor::bottom, true};

const std::vector<tool_kind>& table() {
    static const std::vector<tool_kind> rows{
        {._type = bar::BOTTLE,
         ._make_model = hand_on_stage<_tool_bottle>,
         ._make_view = of_record<_bottle_ui>,
         ._placement = scaled_at_bottom,
         ._waits_for_picture = true,
         ._asks_amount_at_once = true},
        {._type = bar::MIXING_GLASS,
         ._make_view = close_up<_item_recipient_ui>,
         ._placement = {tool_anchor::vessel},
         ._step_action = &bar::SHAKE},
        {._type = id::GLASS, ._make_view = close_up<_item_recipient_ui>, ._placement = {tool_anchor::vessel}},
        {._type = bar::BLENDER,
         ._make_view = close_up<_blender_ui>,
         ._placement = {tool_anchor::foot},
         ._step_action = &bar::BLEND},
        {._type = bar::SODA_GUN,
         ._make_model = hand<_tool_soda_gun>,
         ._make_view = plain<_soda_gun_ui>,
         ._placement = {tool_anchor::top, true},
         ._waits_for_picture = true,
         ._belt = tool_belt_place{0, "soda_gun", "", "Soda_gun", "mc_ui_icon_soda_gun", false}},
        {._type = bar::SPOON,
         ._make_model = hand_on_stage<_tool_spoon>,
         ._make_view = plain<_spoon_ui>,
         ._placement = scaled_at_bottom,
         ._waits_for_picture = true,
         ._asks_amount_at_once = true,
         ._step_action = &bar::STIR,
         ._belt = tool_belt_place{1, "Spoon", "", "Spoon", "mc_ui_icon_spoon", true}},
        {._type = bar::MUDDLER,
         ._make_model = hand_on_stage<_tool_muddler>,
         ._make_view = plain<_muddler_ui>,
         ._placement = scaled_at_bottom,
         ._waits_for_picture = true,
         ._asks_amount_at_once = true,
         ._step_action = &bar::MUDDLE,
         ._belt = tool_belt_place{2, "Muddler", "", "Muddler", "mc_ui_icon_muddler", true}},
        {._type = bar::SHAKER_TIN,
         ._make_model = hand_on_stage<_tool_shaker_tin>,
         ._make_view = dragged<false>,
         ._placement = {tool_anchor::bottom},
         ._waits_for_picture = true,
         ._demonstrated = false,
         ._belt = tool_belt_place{3, "Shaker Tin", "_shaker_tin", "Shaker tin", "mc_ui_icon_shaker_tin", true}},
        {._type = bar::STRAINER,
         ._make_model = hand<_tool_strainer>,
         ._make_view = dragged<false>,
         ._placement = {tool_anchor::bottom},
         ._waits_for_picture = true,
         ._demonstrated = false,
         ._belt = tool_belt_place{4, "Strainer", "_strainer", "Strainer", "mc_ui_icon_strainer", false}},
        {._type = bar::UNIT,
         ._make_model = hand<_tool_unit>,
         ._make_view = dragged<true>,
         ._placement = {tool_anchor::bottom},
         ._waits_for_picture = true,
         ._demonstrated = false},
        {._type = id::ICE,
         ._make_model = hand_on_stage<_tool_scoop>,
         ._make_view = plain<_ice_scoope_ui>,
         ._placement = scaled_at_bottom,
         ._waits_for_picture = true,
         ._asks_amount_at_once = true,
         ._step_action = &bar::SCOOP_ICE},
        {._type = bar::SQUEEZE,
         ._make_model = hand_on_stage<_tool_squeeze>,
         ._make_view = plain<_squeeze_ui>,
         ._placement = {tool_anchor::middle}},
        {._type = bar::DUMMY, ._make_model = hand<_tool_dummy>, ._make_view = plain<_dummy_tool_ui>},
    };
    return rows;
}

}  // namespace

const tool_kind* tool_kind_of(const QString& type) {
    const auto& rows = table();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const tool_kind& k) { return k._type == type; });
    return found == rows.end() ? nullptr : &*found;
}

const tool_kind* tool_kind_for_step(const QString& action) {
    const auto& rows = table();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const tool_kind& k) { return k._step_action && *k._step_action == action; });
    return found == rows.end() ? nullptr : &*found;
}

std::span<const tool_kind> tool_kinds() { return table(); }

std::vector<const tool_kind*> tool_belt() {
    std::vector<const tool_kind*> belt;
    for (const tool_kind& k : table())
        if (k._belt) belt.push_back(&k);
    std::sort(belt.begin(), belt.end(),
              [](const tool_kind* a, const tool_kind* b) { return a->_belt->_at < b->_belt->_at; });
    return belt;
}

own<_tool_view> make_tool_view(const tool_view_request& request) {
    const tool_kind* kind = tool_kind_of(request._properties ? request._properties->_type : QString());
    return kind ? kind->_make_view(request) : make<_dummy_tool_ui>();
}

}  // namespace korvel
