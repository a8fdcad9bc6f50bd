// The game view's current tool: the view made for the controller's current
// tool, its placement, the commands it passes on, the menus that other
// touches close, and the amount picker.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_game_view_words.h"
#include "_module_game/_ui/_interfaz/_amount_picker_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/clip.h"

namespace korvel {
namespace {

// The mode list holds only ALL, so the update asks for a full redraw of the recipient rather than
// a change to one part of it.
_recipient_update whole(_recipient* r) { return _recipient_update{._recipient = r, ._mode = {bar::ALL}}; }

}  // namespace

void _module_game_ui::_show_actual_tool(const keyed_event<_actual_tool_update>& e) {
    show_tool_for(e.payload()._properties, e.payload()._recipient.get());
}

// Replaces the current tool with a view for the given record. A null record still produces a view,
// of type DUMMY. The old tool is removed before the holder is checked, so without a holder the
// call ends with no tool at all.
void _module_game_ui::show_tool_for(const element_ptr& properties, _recipient* recipient) {
    _remove_actual_tool();
    if (!tool_holder_) return;
    const QString type = properties ? properties->_type : gv::DUMMY;
    tool_view_request request{._properties = properties};
    if (area_recipients_) {
        request._slots = area_recipients_->_recipients;
        request._actual_recipient_id = area_recipients_->_actual_recipient_id;
    }
    own<_tool_view> made = make_tool_view(request);
    _tool_view* view = made.get();
    // Stored before the view joins the holder and before its listeners run, since
    // place_actual_tool accepts only pictures whose target is the stored tool.
    actual_tool_ = view;
    if (type == bar::UNIT) view->on(ON_CLOSE_MENUES, this, [this](event& ev) { _close_all_menues(&ev); });
    // The name carries the tool type from here on: _close_all_menues compares it with UNIT, and
    // place_actual_tool uses it to look up the placement.
    view->set_name(type);
    tool_holder_->add_child(std::move(made));
    const tool_kind* kind = tool_kind_of(type);
    // A picture always arrives later than the call that asked for it; listening
    // after the view has heard it first places the view as it has built itself.
    if (kind && kind->_waits_for_picture) {
        view->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_module_game_ui::place_actual_tool);
        view->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
    }
    set_up_close_up(view, recipient);
    // The listeners attached in set_up_close_up are already live while it runs, so the tool may
    // have been removed by now. The raw view pointer must not be used in that case.
    if (!actual_tool_) return;
    // Only kinds that need no picture are placed at once; the others wait for place_actual_tool.
    // An anchor of none leaves the view where it built itself.
    if (kind && !kind->_waits_for_picture && kind->_placement._anchor != tool_anchor::none) place(view, type);
    if (auto* close_up = dynamic_cast<_item_recipient_ui*>(view)) drop_in(close_up);
}

void _module_game_ui::drop_in(_item_recipient_ui* close_up) {
    // After the placement: the glass drops in from above its place.
    const QString label = close_up->btn_properties() ? close_up->btn_properties()->_label : QString();
    // The glass drops in only when its label differs from the last one shown. Showing the same
    // label twice in a row passes {GLASS} the first time and an empty list the second, so a
    // refresh does not replay the drop.
    close_up->_init_animation(label != last_showed_dhp_ ? QStringList{id::GLASS} : QStringList{});
    last_showed_dhp_ = label;
}

// Handles two shapes of view: one that is itself a close-up, and a blender that holds a close-up
// inside it. Any other tool passes through untouched.
void _module_game_ui::set_up_close_up(_tool_view* view, _recipient* r) {
    if (auto* close_up = dynamic_cast<_item_recipient_ui*>(view)) {
        // The close-up lays out its own vessel, buttons and accessories: centring its
        // picture again, buttons and all, would move the vessel from under its shaker tin.
        if (r) close_up->_update(whole(r));
        close_up->_init_click_to_pour_button();
        // The view carries the 2 s delivery, so that it outlives this close-up.
        handle<_module_game_ui> self = this;
        // The report can arrive after this game view is gone as well, so it captures a handle and
        // checks it instead of relying on a bare this.
        close_up->_hand_delivery_to({.owner = this, .report = [self](const _recipient_command& done) {
                                         if (!self) return;
                                         self->handler_recipient_actions_events(done);
                                     }});
        close_up->on(ON_UI_RECIPIENT_ACTION, this, &_module_game_ui::handler_recipient_actions_events);
        close_up->on(ON_UI_UPDATE_ACCESORY, this, &_module_game_ui::handler_recipient_actions_events);
        close_up->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
    } else if (auto* blender = dynamic_cast<_blender_ui*>(view)) {
        if (_item_recipient_ui* inner = blender->_blender()) {
            if (r) inner->_update(whole(r));
            if (auto* picture = inner->btn_recipient()) picture->_update_reg_point({.x = true, .y = true});
        }
        blender->_update_reg_point({.x = true, .y = true});
        blender->_init_turn_on_button();
        // Without a recipient the state is empty, which does not match BLENDING, so the blender is
        // shown at rest.
        const QString state = r ? r->_blend_action()._actual() : QString();
        blender->_state(state);
        blender->_init_click_to_pour_button();
        blender->on(ON_UI_RECIPIENT_ACTION, this, &_module_game_ui::handler_recipient_actions_events);
        blender->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
        // Resuming a blend comes last, once the state, the pour button and the listeners are in
        // place, so that any command sent by turn_on is heard here.
        if (state == bar::BLENDING) blender->turn_on();
    }
}

void _module_game_ui::place_actual_tool(const keyed_event<external_image>& e) {
    // A late picture of a replaced view is dropped.
    if (!actual_tool_ || e.target() != actual_tool_.get()) return;
    place(actual_tool_.get(), actual_tool_->name());
}

void _module_game_ui::place(_tool_view* view, const QString& name) {
    if (view) place_current_tool(*view, name);
}

// The order matters: listeners come off first so that the dying view cannot call back, and the
// member is cleared before destroy so that code running during it finds no current tool. Does
// nothing when there is none.
void _module_game_ui::_remove_actual_tool() {
    if (!actual_tool_) return;
    _tool_view* view = actual_tool_.get();
    view->off_owner(this);
    actual_tool_ = nullptr;
    view->destroy();
}

void _module_game_ui::_close_all_menues(event*) {
    if (area_recipients_) area_recipients_->_close_menues();
    if (area_ingredients_) area_ingredients_->_close_menues();
    // An open UNIT tool counts as a menu here: it is taken away and the recipient area is asked to
    // show its current recipient in its place.
    if (actual_tool_ && actual_tool_->name() == bar::UNIT) {
        _remove_actual_tool();
        _show_actual_recipient();
    }
}

void _module_game_ui::_show_actual_recipient() {
    if (area_recipients_) area_recipients_->_show_actual_recipient();
}

void _module_game_ui::handler_actions_events(const keyed_event<_tool_command>& e) {
    const _tool_command& command = e.payload();
    // Blender commands also switch the small picture and the sound. The event is passed on
    // afterwards whatever the tool or function was.
    if (command._tool == bar::BLENDER && area_recipients_) {
        call_method(
            command._function, [this](const tool_call::turn_on&) { show_blender_switch(true); },
            [this](const tool_call::turn_off&) { show_blender_switch(false); });
    }
    pass_on(*this, ON_UI_TOOL_ACTION, e);
}

// Slot 1 is the blender's place in the recipient area. Each picture lookup may come back null, but
// the sound starts or stops regardless.
void _module_game_ui::show_blender_switch(bool on) {
    if (_item_recipient_ui* slot = area_recipients_ ? area_recipients_->slot_view(1) : nullptr)
        if (_recipients_graphics_ui* glass = slot->mc_glass_recipient())
            if (clip* on_off = glass->mc_on_off())
                on_off->goto_and_stop(on ? QStringLiteral("_on") : QStringLiteral("_off"));
    if (on)
        blender_sounds_.start(id::FX_BLENDER);
    else
        blender_sounds_.stop(id::FX_BLENDER);
}

void _module_game_ui::_on_menu_pick(const keyed_event<_menu_pick>& e) {
    _handle_user_interaction(e.payload());
    // Closing menus can lead to this view being destroyed, so nothing may be dispatched from it
    // until that has been ruled out.
    if (destroyed()) return;
    pass_on(*this, ON_MENU_PICK, e);
}

void _module_game_ui::_on_recipient_pick(const keyed_event<_recipient_command>& e) {
    // Choosing a glass type counts as a touch in the recipients section, so that area's own menus
    // stay open. Any other action passes an empty section, which closes the menus of both areas.
    close_menus_for(e.payload()._action == bar::SET_GLASS_TYPE ? gv::RECIPIENTS : QString());
    if (destroyed()) return;
    pass_on(*this, ON_RECIPIENT_PICK, e);
}

void _module_game_ui::_handle_user_interaction(const _menu_pick& pick) { close_menus_for(pick._section); }

// A named section keeps its own menus and closes the other area's: INGREDIENTS closes the
// recipient menus, RECIPIENTS the ingredient menus. An unknown or empty section closes both.
void _module_game_ui::close_menus_for(const QString& section) {
    if (_game_mode == id::RECIPE_MANAGER && amount_picker_) amount_picker_->_close_picker();
    if (section == bar::INGREDIENTS) {
        if (area_recipients_) area_recipients_->_close_menues();
    } else if (section == gv::RECIPIENTS) {
        if (area_ingredients_) area_ingredients_->_close_menues();
    } else {
        if (area_recipients_) area_recipients_->_close_menues();
        if (area_ingredients_) area_ingredients_->_close_menues();
    }
}

void _module_game_ui::_show_amount_picker(const amount_picker_request& request) {
    if (!picker_holder_) return;
    _amount_picker_specs specs{
        ._actions = request._actions, ._actual_tool = request._tool, ._actual_item = request._item};
    // At most one picker is kept. The old one is silenced before it is destroyed, so it cannot
    // report an amount while the new one takes its place.
    if (amount_picker_) {
        amount_picker_->off_owner(this);
        amount_picker_->destroy();
        amount_picker_ = nullptr;
    }
    auto* picker = picker_holder_->add<_amount_picker_ui>(specs);
    amount_picker_ = picker;
    picker->on(ON_AMOUNT_PICKED, this, &_module_game_ui::_on_recipe_manager_update);
}

// Only the first value is used. FILL sets the fill flag and leaves the numbers alone; otherwise
// the value goes into both time and counter, so 1.5 gives 1.5 in each. Text that is no number
// becomes 0, and an empty answer sends nothing.
void _module_game_ui::_on_recipe_manager_update(const _amount_picker_answer& answer) {
    if (answer._values.empty()) return;
    const QVariant& first = answer._values.front();
    _amount_pick pick{._state = answer._state};
    if (first.toString() == _amount_picker_ui::FILL) {
        pick._fill = true;
    } else {
        pick._action_time = first.toDouble();
        pick._action_counter = first.toDouble();
    }
    dispatch_custom(*this, ON_RECIPE_MANGER_UPDATE,
                    _recipe_manager_action{._action = bar::ADD_CONTENT, ._params = pick});
}

void _module_game_ui::send_h2h(const mpx_message_specs& specs) {
    if (mpx_) mpx_->_sent_prv_msg(specs);
}

}  // namespace korvel
