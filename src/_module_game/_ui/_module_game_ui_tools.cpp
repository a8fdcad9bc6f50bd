// The game view's current tool: the view made for the controller's current
// tool, its placement, the commands it passes on, the menus that other
// touches close, and the amount picker.

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_tools_manager.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_game_view_words.h"
#include "_module_game/_ui/_interfaz/_amount_picker_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_recipients/_recipients_graphics_ui.h"
#include "_module_game/_ui/_tools/_bar_tool_views.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_game/_ui/_tools/_drag_ui.h"
#include "_module_game/_ui/_tools/_rotation_display_ui.h"
#include "_module_game/_ui/_tools/_soda_gun_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/clip.h"

namespace korvel {
namespace {

_recipient* current_recipient_of(object* controller) {
    auto* ai = dynamic_cast<_module_game_ai*>(controller);
    if (!ai || !ai->_tool_manager) return nullptr;
    return dynamic_cast<_recipient*>(ai->_tool_manager->actual_tool());
}

_recipient_update whole(_recipient* r) { return _recipient_update{._recipient = r, ._mode = {bar::ALL}}; }

}  // namespace

void _module_game_ui::_show_actual_tool(const keyed_event<_actual_tool_update>& e) {
    show_tool_for(e.payload()._properties, e.target());
}

void _module_game_ui::show_tool_for(const element_ptr& properties, object* controller) {
    _remove_actual_tool();
    if (!tool_holder_) return;
    const QString type = properties ? properties->_type : gv::DUMMY;
    std::vector<handle<_item_recipient_ui>> slots;
    int current = 0;
    if (area_recipients_) {
        slots = area_recipients_->_recipients;
        current = area_recipients_->_actual_recipient_id;
    }
    own<_tool_view> made;
    if (type == bar::BOTTLE)
        made = make<_bottle_ui>(properties);
    else if (type == bar::MIXING_GLASS || type == id::GLASS)
        made = make<_item_recipient_ui>(properties, true);
    else if (type == bar::BLENDER)
        made = make<_blender_ui>(properties, true);
    else if (type == bar::SODA_GUN)
        made = make<_soda_gun_ui>();
    else if (type == bar::UNIT)
        made = make<_drag_ui>(properties, slots, current, true);
    else if (type == bar::SHAKER_TIN || type == bar::STRAINER)
        made = make<_drag_ui>(properties, slots, current);
    else if (type == bar::MUDDLER)
        made = make<_muddler_ui>();
    else if (type == bar::SPOON)
        made = make<_spoon_ui>();
    else if (type == id::ICE)
        made = make<_ice_scoope_ui>();
    else if (type == bar::SQUEEZE)
        made = make<_squeeze_ui>();
    else
        made = make<_dummy_tool_ui>();
    _tool_view* view = made.get();
    actual_tool_ = view;
    if (type == bar::UNIT) view->on(ON_CLOSE_MENUES, this, [this](event& ev) { _close_all_menues(&ev); });
    const bool known = type == bar::BOTTLE || type == bar::MIXING_GLASS || type == id::GLASS || type == bar::BLENDER ||
                       type == bar::SODA_GUN || type == bar::UNIT || type == bar::SHAKER_TIN || type == bar::STRAINER ||
                       type == bar::MUDDLER || type == bar::SPOON || type == id::ICE || type == bar::SQUEEZE;
    const QString name = known ? type : (properties ? type : gv::DUMMY);
    view->set_name(name);
    tool_holder_->add_child(std::move(made));
    // A picture always arrives later than the call that asked for it; listening
    // after the view has heard it first places the view as it has built itself.
    const bool waits_for_picture = type == bar::STRAINER || type == bar::SHAKER_TIN || type == bar::UNIT ||
                                   type == bar::BOTTLE || type == id::ICE || type == bar::MUDDLER ||
                                   type == bar::SODA_GUN || type == bar::SPOON;
    if (waits_for_picture) {
        view->on(ON_LOAD_EXTERNAL_IMG_COMPLETE, this, &_module_game_ui::place_actual_tool);
        view->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
    }
    set_up_close_up(view, type, controller);
    if (!actual_tool_) return;
    if (type == bar::SQUEEZE || type == bar::MIXING_GLASS || type == id::GLASS || type == bar::BLENDER)
        place(view, type);
    if (type == bar::MIXING_GLASS || type == id::GLASS) drop_in(static_cast<_item_recipient_ui*>(view));
}

void _module_game_ui::drop_in(_item_recipient_ui* close_up) {
    // After the placement: the glass drops in from above its place.
    const QString label = close_up->btn_properties() ? close_up->btn_properties()->_label : QString();
    close_up->_init_animation(label != last_showed_dhp_ ? QStringList{id::GLASS} : QStringList{});
    last_showed_dhp_ = label;
}

void _module_game_ui::set_up_close_up(_tool_view* view, const QString& type, object* controller) {
    if (type == bar::MIXING_GLASS || type == id::GLASS) {
        auto* close_up = static_cast<_item_recipient_ui*>(view);
        _recipient* r = current_recipient_of(controller);
        if (r) close_up->_update(whole(r));
        if (auto* picture = close_up->btn_recipient()) picture->_update_reg_point({.x = true, .y = true});
        close_up->_init_click_to_pour_button();
        // The view carries the 2 s delivery, so that it outlives this close-up.
        handle<_module_game_ui> self = this;
        close_up->_hand_delivery_to({.owner = this, .report = [self](const _recipient_command& done) {
                                         if (!self) return;
                                         self->handler_recipient_actions_events(done);
                                     }});
        close_up->on(ON_UI_RECIPIENT_ACTION, this, &_module_game_ui::handler_recipient_actions_events);
        close_up->on(ON_UI_UPDATE_ACCESORY, this, &_module_game_ui::handler_recipient_actions_events);
        close_up->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
    } else if (type == bar::BLENDER) {
        auto* blender = static_cast<_blender_ui*>(view);
        _recipient* r = current_recipient_of(controller);
        if (_item_recipient_ui* inner = blender->_blender()) {
            if (r) inner->_update(whole(r));
            if (auto* picture = inner->btn_recipient()) picture->_update_reg_point({.x = true, .y = true});
        }
        blender->_update_reg_point({.x = true, .y = true});
        blender->_init_turn_on_button();
        const QString state = r ? r->_blend_action()._actual() : QString();
        blender->_state(state);
        blender->_init_click_to_pour_button();
        blender->on(ON_UI_RECIPIENT_ACTION, this, &_module_game_ui::handler_recipient_actions_events);
        blender->on(ON_UI_TOOL_ACTION, this, &_module_game_ui::handler_actions_events);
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
    if (command._tool == bar::BLENDER && area_recipients_) {
        if (_item_recipient_ui* slot = area_recipients_->slot_view(1))
            if (_recipients_graphics_ui* glass = slot->mc_glass_recipient())
                if (clip* on_off = glass->mc_on_off()) {
                    if (command._function == QLatin1String("turn_on")) on_off->goto_and_stop(QStringLiteral("_on"));
                    if (command._function == QLatin1String("turn_off")) on_off->goto_and_stop(QStringLiteral("_off"));
                }
        blender_sound(command._function);
    }
    pass_on(*this, ON_UI_TOOL_ACTION, e);
}

void _module_game_ui::blender_sound(const QString& function) {
    if (function == QLatin1String("turn_on")) blender_sounds_.start(id::FX_BLENDER);
    if (function == QLatin1String("turn_off")) blender_sounds_.stop(id::FX_BLENDER);
}

void _module_game_ui::_on_menu_pick(const keyed_event<_menu_pick>& e) {
    _handle_user_interaction(e.payload());
    if (destroyed()) return;
    pass_on(*this, ON_MENU_PICK, e);
}

void _module_game_ui::_on_recipient_pick(const keyed_event<_recipient_command>& e) {
    close_menus_for(e.payload()._action == bar::SET_GLASS_TYPE ? gv::RECIPIENTS : QString());
    if (destroyed()) return;
    pass_on(*this, ON_RECIPIENT_PICK, e);
}

void _module_game_ui::_handle_user_interaction(const _menu_pick& pick) { close_menus_for(pick._section); }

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
    if (amount_picker_) {
        amount_picker_->off_owner(this);
        amount_picker_->destroy();
        amount_picker_ = nullptr;
    }
    auto* picker = picker_holder_->add<_amount_picker_ui>(specs);
    amount_picker_ = picker;
    picker->on(ON_AMOUNT_PICKED, this, &_module_game_ui::_on_recipe_manager_update);
}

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
