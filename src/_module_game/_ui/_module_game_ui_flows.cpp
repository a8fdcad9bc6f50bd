// The game view's recipient updates and deliveries, and what it adds in
// practice (the recipe book's recipe) and in the recipe manager (the
// recorded recipe, the save, the share picture).

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ui/_areas/_area_recipients_ui.h"
#include "_module_game/_ui/_game_view_words.h"
#include "_module_game/_ui/_interfaz/_amount_picker_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_anim_recipient_score_ui.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_top_slice_bar_ui.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_recipients/_item_recipient_ui.h"
#include "_module_game/_ui/_tools/_blender_ui.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "studio/_language.h"
#include "studio/_main_social.h"

namespace korvel {

void _module_game_ui::_update_recipient(const _recipient_update& update) {
    if (!update._recipient) return;
    _recipient* r = update._recipient.get();
    if (_game_mode == id::RECIPE_MANAGER) {
        // Only the serving glass feeds the recorded recipe; a share's copy stays apart.
        if (r->tool() == id::GLASS && r->slot() == 2 && bottom_bar_)
            bottom_bar_->_store_actual_recipe({._steps = r->_content_list()});
    } else {
        set_recipe_id_for_recipe_book(update);
    }
    if (area_recipients_) area_recipients_->_update_recipient(update);
    if (destroyed() || !actual_tool_) return;
    const QString name = actual_tool_->name();
    if (name == id::GLASS || name == bar::MIXING_GLASS) {
        auto* close_up = static_cast<_item_recipient_ui*>(actual_tool_.get());
        if (!close_up->btn_properties() || close_up->btn_properties()->_id != r->slot()) return;
        if (!r->type())
            _remove_actual_tool();
        else
            close_up->_update(update);
    } else if (name == bar::BLENDER) {
        auto* blender = static_cast<_blender_ui*>(actual_tool_.get());
        _item_recipient_ui* inner = blender->_blender();
        if (!inner || !inner->btn_properties() || inner->btn_properties()->_id != r->slot() || !r->type()) return;
        inner->_update(update);
        if (auto* picture = inner->btn_recipient()) picture->_update_reg_point({.x = true, .y = true});
        blender->_update_reg_point({.x = true, .y = true});
    }
}

void _module_game_ui::set_recipe_id_for_recipe_book(const _recipient_update& u) {
    if (!bottom_bar_ || !u._recipient) return;
    const order_ptr& order = u._recipient->recipe_assigned();
    if (!order) return;
    if (bottom_bar_->_recipe_to_show_on_RB() == -1) {
        if (u._mode.contains(bar::RECIPE_NAME)) bottom_bar_->_recipe_to_show_on_RB(order->_id);
    } else if (u._mode.contains(bar::NEW_ACTUAL_RECIPIENT)) {
        bottom_bar_->_recipe_to_show_on_RB(order->_id);
    }
}

void _module_game_ui::handler_recipient_actions_events(const _recipient_command& command) {
    if (_game_mode == id::RECIPE_MANAGER) {
        if (command._action == bar::TRASH_RECIPIENT && bottom_bar_) {
            bottom_bar_->_store_actual_recipe(_actual_recipe_fields::forget());
        } else if ((command._action == bar::BLEND_RECIPIENT || command._action == bar::SHAKE_RECIPIENT ||
                    command._action == bar::POUR_FROM_RECIPIENT) &&
                   area_recipients_) {
            area_recipients_->_set_handlers_recipient(_recipient_command{._action = command._action});
            if (destroyed()) return;
        }
    }
    dispatch_custom(*this, ON_UI_RECIPIENT_ACTION, command);
}

void _module_game_ui::_recipient_delivered(const _delivery_result& result) {
    if (bottom_bar_) bottom_bar_->_store_recipe_report(result);
    _show_recipient_score(result);
    if (_game_mode == id::HEAD2HEAD)
        send_h2h(
            {._action = gv::H2H_DELIVERING,
             ._params = {._tips = result._tips, ._recipe_name = result._log ? result._log->_recipe_name : QString()}});
}

_anim_recipient_score_ui* _module_game_ui::score_animation() const {
    return dynamic_cast<_anim_recipient_score_ui*>(child_named(gv::ANIM_SCORE));
}

void _module_game_ui::_show_recipient_score(const _delivery_result& result) {
    // The animation being replaced goes out of sight but runs on to its end,
    // so that its pending updates still reach the top bar.
    if (auto* previous = score_animation()) previous->_retire();
    std::erase_if(score_animations_, [](const auto& a) { return !a; });
    auto* anim = add<_anim_recipient_score_ui>(result);
    anim->set_name(gv::ANIM_SCORE);
    anim->set_mouse_enabled(false);
    anim->set_mouse_children(false);
    score_animations_.emplace_back(anim);
    if (top_bar_) anim->on(ON_SCORE_UPDATE, top_bar_.get(), &_top_slice_bar_ui::_update_display);
}

void _module_game_ui::_show_flair_anim(const _flair_move& move) {
    auto* splash = add<_anim_flair_bonus_moves>(_flair_specs{._move = move._move});
    splash->set_mouse_enabled(false);
    splash->set_mouse_children(false);
}

void _module_game_ui::handler_recipe_manager_action(const keyed_event<_recipe_manager_action>& e) {
    // The controller marks the very record as saved, or not.
    pass_on(*this, ON_RECIPE_MANGER_UPDATE, e);
    const _recipe_manager_action& action = e.payload();
    if (destroyed()) return;
    if (action._action != bar::SAVE_RECIPE) return;
    // A save that failed keeps the editor and the recording as they are.
    if (const auto* saved = std::get_if<_actual_recipe>(&action._params); saved && saved->_saved == false) return;
    if (bottom_bar_ && bottom_bar_->actual_recipe() && bottom_bar_->actual_recipe()->_saved == false) return;
    open_dialog(_language::_get_text(gv::ALERT_SAVED), {_language::_get_text(gv::BTN_OK)}, {gv::OK},
                &_module_game_ui::onSaved);
    if (bottom_bar_) bottom_bar_->_close_slider();
    if (destroyed()) return;
    if (actual_tool_ && actual_tool_->name() == id::GLASS) {
        actual_tool_->_animation_on_deliver();
    } else if (area_recipients_) {
        _item_recipient_ui* serving = area_recipients_->slot_view(2);
        handler_recipient_actions_events(_recipient_command{
            ._action = bar::DELIVER_RECIPIENT, ._properties = serving ? serving->btn_properties() : nullptr});
        if (destroyed()) return;
    }
    if (bottom_bar_) bottom_bar_->_store_actual_recipe(_actual_recipe_fields::forget());
}

void _module_game_ui::onSaved(const _dialog_answer&) {
    if (!amount_picker_) return;
    amount_picker_->off_owner(this);
    amount_picker_->destroy();
    amount_picker_ = nullptr;
}

void _module_game_ui::_handle_share_get_image() {
    if (!area_recipients_) return;
    _item_recipient_ui* copy = area_recipients_->_virtual_recipient.get();
    if (!copy) return;
    const double w = copy->width() + 100, h = copy->height() + 100;
    auto made = make<shape>();
    shape* box = made.get();
    box->line(2, 0x666666, 0.5);
    box->fill(0x333333, 1);
    box->draw_rect(0, 0, w, h);
    copy->add_child_at(std::move(made), 0);
    const bool was_visible = copy->visible();
    copy->set_visible(true);
    const bitmap picture = draw_to_bitmap(*copy, rect{0, 0, w, h}, 1.0);
    copy->set_visible(was_visible);
    area_recipients_->destroy_recipient_virtual();
    // The shared recipe's own name, which the working recipe does not take.
    const QString name = bottom_bar_ ? bottom_bar_->shared_name() : QString();
    _main_social::getInstance()._do_post(share_specs{._medium = gv::GENERIC_SHARE,
                                                     ._title = QStringLiteral("KORVEL"),
                                                     ._message = _language::_get_text(gv::SHARE_MESSAGE_1) +
                                                                 QLatin1Char(' ') + name + QLatin1Char(' ') +
                                                                 _language::_get_text(gv::SHARE_MESSAGE_2),
                                                     ._bitmapdata = picture,
                                                     ._type = gv::REGULAR_POST});
}

}  // namespace korvel
