// The game view's answers to the action states that the controller reports:
// the current tool view's animation, the message that tells a head-to-head
// opponent what the player does, and the few answers beyond the tool view.

#include "_module_game/_ai/_action_state.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_game_view_words.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "_module_game/_ui/_tools/_tool_view.h"
#include "_module_general/_main_setup/_main_setup.h"

#include <unordered_map>

namespace korvel {

// One state's answer, in this order: the animation of the current tool view
// (a view without it ignores the call), anything else, the in-match message.
struct _module_game_ui::action_reaction {
    void (_tool_view::*animate)() = nullptr;
    void (*also)(_module_game_ui&, const _actions_info&) = nullptr;
    QString h2h{};
};

const _module_game_ui::action_reaction* _module_game_ui::reaction_to(action_state state) {
    using view = _tool_view;
    using s = action_state;
    static const std::unordered_map<action_state, action_reaction> reactions{
        {s::release_unit, {.also = [](_module_game_ui& ui, const _actions_info&) { ui.take_unit_again(); }}},
        {s::ice_on_scoop, {.animate = &view::_animation_ice_on_scoope}},
        {s::scooping_ice, {.animate = &view::_animation_scooping_ice, .h2h = gv::H2H_SCOOPING_ICE}},
        {s::pouring, {.also = [](_module_game_ui& ui, const _actions_info& a) { ui.tilt_over_current_slot(a); }}},
        {s::stop_pouring,
         {.animate = &view::_animation_stop_pouring,
          .also = [](_module_game_ui& ui, const _actions_info& a) { ui.tell_what_was_poured(a); }}},
        {s::snap_pour_stop,
         {.also = [](_module_game_ui& ui, const _actions_info&) { ui._show_rotation_alert_display(); }}},
        {s::muddling, {.animate = &view::_animation_muddling, .h2h = gv::H2H_MUDDLING}},
        {s::stop_muddling, {.animate = &view::_animation_stop_muddling}},
        {s::shaking, {.animate = &view::_animation_shaking, .h2h = gv::H2H_SHAKING}},
        {s::stop_shaking, {.animate = &view::_animation_stop_shaking}},
        {s::stirring, {.animate = &view::_animation_stirring, .h2h = gv::H2H_STIRRING}},
        {s::stop_stirring, {.animate = &view::_animation_stop_stirring}},
        {s::squeeze, {.animate = &view::_animation_squeeze}},
        {s::stop_squeeze, {.animate = &view::_animation_stop_squeeze}},
        {s::stop_blending,
         {.also = [](_module_game_ui& ui, const _actions_info&) { ui.blender_sounds_.stop(id::FX_BLENDER); }}},
        {s::deliver, {.also = [](_module_game_ui& ui, const _actions_info&) { ui.answer_delivery(); }}},
    };
    const auto found = reactions.find(state);
    return found == reactions.end() ? nullptr : &found->second;
}

void _module_game_ui::_show_actual_action(const _action_update& update) {
    const std::optional<action_state> state = action_state_of(update._action._state);
    const action_reaction* reaction = state ? reaction_to(*state) : nullptr;
    if (!reaction) return;
    if (reaction->animate && actual_tool_) (actual_tool_.get()->*reaction->animate)();
    if (reaction->also) reaction->also(*this, update._action);
    if (!reaction->h2h.isEmpty() && !destroyed() && _game_mode == id::HEAD2HEAD)
        send_h2h(mpx_message_specs{._action = reaction->h2h});
}

void _module_game_ui::take_unit_again() {
    if (area_ingredients_) area_ingredients_->_get_last_ingredient_selected();
}

void _module_game_ui::tilt_over_current_slot(const _actions_info& action) {
    // A recipient that pours while it is itself the current slot does not tilt.
    const int slot = area_recipients_ ? area_recipients_->_actual_recipient_id : 0;
    _item_recipient_ui* current = area_recipients_ ? area_recipients_->slot_view(slot) : nullptr;
    if (actual_tool_ && !(current && current->_type() == action._tool)) actual_tool_->_animation_pouring(slot);
}

void _module_game_ui::tell_what_was_poured(const _actions_info& action) {
    if (_game_mode != id::HEAD2HEAD || action._content.empty() || !action._content.front()) return;
    const std::optional<QString>& item = action._content.front()->_item();
    if (item && !item->isEmpty()) send_h2h(mpx_message_specs{._action = gv::H2H_POURING, ._content = *item});
}

void _module_game_ui::answer_delivery() {
    if (_game_mode == id::RECIPE_MANAGER) {
        if (bottom_bar_) bottom_bar_->_open_recipe_editor();
        return;
    }
    if (actual_tool_) actual_tool_->_animation_on_deliver();
    if (_game_mode == id::PRACTICE && _main_setup::getInstance()._autoreport_on_practice() == id::YES)
        later(AUTO_REPORT_MS, [this] {
            if (bottom_bar_) bottom_bar_->_open_last_recipe_report();
        });
}

void _module_game_ui::_show_rotation_alert_display() {
    auto* alert = add<_rotation_alert_display_ui>();
    alert->move_to(screen_width() / 2.0, screen_height() / 2.0);
}

}  // namespace korvel
