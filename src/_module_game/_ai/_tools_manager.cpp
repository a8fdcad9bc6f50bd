/*
 * Keeps the one tool in hand and turns its reports into changes of the recipients. A chosen record
 * passes through _set_tool and make_tool to _set_actual_tool, which starts listening; each report
 * then enters tool_update_action, which settles the target recipient, adds content or changes the
 * tool, and refreshes the view. Hand tools are owned by hand_, while recipients belong to the
 * recipients manager and are only pointed to by actual_, so releasing and destroying treat the two
 * differently. Amounts picked in the recipe manager are fed to the tool's update_action and so
 * take the same path as a real pour.
 */
#include "_module_game/_ai/_tools_manager.h"

#include "_config.h"
#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_bar_tools.h"
#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_recipients_manager.h"
#include "_module_game/_ai/_tool_bottle.h"
#include "_module_game/_tool_kinds.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/display/stage.h"
#include "studio/_customEvent.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

#include <algorithm>

namespace korvel {
namespace {

// A tool without a record, or of an unknown type, does not ask.
bool asks_picker_at_once(const _hand_tool& tool) {
    const element_ptr record = tool.get_info();
    const tool_kind* kind = record ? tool_kind_of(record->_type) : nullptr;
    return kind && kind->_asks_amount_at_once;
}

}  // namespace

_tools_manager::_tools_manager(stage* on_stage, _module_game_ai* manager)
    : stage_(on_stage), manager_(manager), game_mode_(_main_setup::getInstance()._game_mode()) {}

_recipients_manager& _tools_manager::recipients() const { return *manager_->_recipient_manager; }
_recipient* _tools_manager::current_recipient() const { return recipients().actual_recipient(); }

void _tools_manager::open_message(const QString& text_id) {
    // While this is set, further POURING reports open no second message.
    msg_box_open_ = true;
    if (!open_dialog) return;
    // The answer can arrive after this manager is gone; the handle then tests false and the answer
    // is dropped.
    handle<_tools_manager> self(this);
    open_dialog({_language::_get_text(text_id), {"OK"}, {bar::OK}}, [self](const QString&) {
        if (self) self->msgBoxAnswerHandler();
    });
}

void _tools_manager::_set_tool(const element_ptr& properties) {
    // The old tool is released before anything else, so that a pour still running ends in the
    // recipient it was meant for.
    if (auto* tool = actual_.get()) tool->release_tool();
    const bool dummy = properties->_type == bar::DUMMY;
    // In the recipe manager nothing but the empty hand can be taken until a recipient is current.
    if (game_mode_ == id::RECIPE_MANAGER && !current_recipient() && !dummy) {
        open_message(bar_text::MUST_CHOOSE_DHP);
        // A hand tool is gone now; a recipient that was released stays in hand.
        if (!actual_.get()) release_actual_tool();
        return;
    }
    make_tool(properties);
}

// A recipient is looked up by its slot id and never made here; other tools are built by their kind
// and become owned by hand_.
void _tools_manager::make_tool(const element_ptr& p) {
    const tool_kind* kind = tool_kind_of(p->_type);
    if (kind && kind->is_recipient()) {
        auto* slot = recipients().recipient(p->_id);
        if (!slot) {
            release_actual_tool();
            return;
        }
        // Only a missing target is filled in. With another recipient already current, that one
        // stays the target and the chosen recipient pours into it.
        if (!current_recipient()) recipients()._set_actual_recipient(p->_id);
        _set_actual_tool(slot);
        slot->enable_recipient_actions(slot->_supported_actions());
        return;
    }
    own<_hand_tool> made = kind ? kind->_make_model(p, stage_) : nullptr;
    if (!made) {
        // Nothing can be made of it: a released hand tool is gone, so the hand is empty;
        // a released recipient stays in hand.
        if (!actual_.get()) release_actual_tool();
        return;
    }
    // Ownership moves first: the old tool is destroyed and hand_ holds the new one before actual_
    // points to it.
    replace_hand(std::move(made));
    _set_actual_tool(hand_.get());
    if (auto* gun = dynamic_cast<_tool_soda_gun*>(hand_.get())) gun->enable_actions();
}

// Puts the empty hand in place, which is a tool of its own, so that actual_ has something to point
// to. A dummy already in hand is replaced without being released.
void _tools_manager::release_actual_tool() {
    auto dummy = std::make_shared<_game_element>();
    dummy->_type = bar::DUMMY;
    if (auto* tool = actual_.get(); tool && tool->tool() != bar::DUMMY) tool->release_tool();
    replace_hand(make<_tool_dummy>(dummy));
    _set_actual_tool(hand_.get());
}

void _tools_manager::replace_hand(own<_hand_tool> tool) {
    // A shaker tin or strainer stays alive while its recipient is current; it goes now.
    if (hand_ && !hand_->destroyed()) hand_->destroy();
    hand_ = std::move(tool);
}

void _tools_manager::_set_actual_tool(_hand_tool* tool) {
    actual_ = tool;
    tool->on(ON_TOOL_UPDATE, this, &_tools_manager::tool_update_action);
    _update_ui_actual_tool(*tool);
    if (game_mode_ == id::RECIPE_MANAGER) {
        // Connected before the tool is asked below, or the request it raises at once would be
        // missed.
        tool->on(ON_SHOW_AMOUNT_PICKER, this, &_tools_manager::on_picker_request);
        if (asks_picker_at_once(*tool)) tool->_get_amount_picker();
    }
    _config::_SOURCEYPE(tool->tool());
}

void _tools_manager::on_picker_request(const keyed_event<amount_picker_request>& e) {
    // A request that lists no actions has nothing to pick and is not passed on.
    if (!e.payload()._actions.isEmpty()) pass_on(*this, ON_SHOW_AMOUNT_PICKER, e);
}

// One pour can move two bars: a progress of 3000 shows as 3000 on the current recipient and, when
// the tool is itself a recipient, as -3000 on that one.
void _tools_manager::on_pour_progress(const pour_progress& progress) {
    auto* tool = actual_.get();
    auto* target = current_recipient();
    const double t = progress._action_time;
    if (target)
        recipients()._update_ui_recipient(
            {target,
             {bar::POUR_PROGRESS_BAR},
             _recipient_update_params::progress(t, true, tool ? tool->tool() : QString())});
    if (auto* source = tool ? tool->as_recipient() : nullptr)
        recipients()._update_ui_recipient(
            {source, {bar::POUR_PROGRESS_BAR}, _recipient_update_params::progress(-t, false)});
}

// The sender is taken from the event, not from actual_, since the branches below may put another
// tool in hand. `update` is a local copy because take_shared_pour works on it before
// add_to_current reads it.
void _tools_manager::tool_update_action(const keyed_event<_actions_info>& e) {
    auto* reporter = dynamic_cast<_hand_tool*>(e.target());
    _actions_info update = e.payload();
    if (!reporter) return;
    const QString& state = update._state;

    bool target_has_no_glass = false;
    if (update._recipient > -1) {
        auto* target = recipients().recipient(update._recipient);
        target_has_no_glass = target && !target->type();
        // A report that names a slot makes that slot current first, so everything below works on
        // the slot the tool was used over.
        auto* current = current_recipient();
        if (!current || current->slot() != update._recipient) recipients()._set_actual_recipient(update._recipient);
    }

    auto* current = current_recipient();
    const QString message = !current           ? bar_text::MUST_CHOOSE_DHP
                            : !current->type() ? bar_text::MUST_CHOOSE_GLASS
                                               : QString();
    // Without a recipient, or with one that has no glass type yet, the report ends here. Only
    // POURING tells the user why; other states are dropped silently.
    if (!message.isEmpty()) {
        if (state == bar::POURING && !msg_box_open_) open_message(message);
        return;
    }

    if (state == bar::FLIP) {
        dispatch_custom(*this, ON_SHOW_FLAIR_ANIM, _flair_move{bar::FLIP});
        current->add_magic_move(bar::FLIP);
    } else if (state == bar::POURING) {
        // Progress is heard only from the start of a pour to its end, when the same connection is
        // taken off.
        reporter->on(ON_SHOW_POUR_PROGRESS, this, &_tools_manager::on_pour_progress);
    } else if (state == bar::STOP_POURING) {
        reporter->off(ON_SHOW_POUR_PROGRESS, this, &_tools_manager::on_pour_progress);
        auto* source = reporter->as_recipient();
        // Pouring out of a mixing glass or blender must also lower what it holds. This runs before
        // add_to_current because it cuts the amounts in `update` down to the share really poured.
        if (source && source == actual_.get() &&
            (source->tool() == bar::MIXING_GLASS || source->tool() == bar::BLENDER))
            take_shared_pour(*source, update);
        add_to_current(update);
    } else if (state == bar::STOP_STIRRING || state == bar::SQUEEZE || state == bar::STOP_MUDDLING ||
               state == bar::SCOOPING_ICE) {
        add_to_current(update);
    } else if (state == bar::RELEASE_UNIT) {
        if (update._recipient != -1) {
            if (auto* slot = recipients().recipient(update._recipient)) _set_tool(slot->get_info());
            // A piece let go over a slot without a glass waits for the glass; it goes into no other drink.
            if (!target_has_no_glass) add_to_current(update);
        } else {
            // Let go outside every slot, the piece is added to nothing and the current recipient
            // becomes the tool.
            _set_tool(current->get_info());
        }
    } else if (state == bar::PUT_SHAKER_TIN || state == bar::PUT_STRAINER) {
        const QString accessory = state == bar::PUT_SHAKER_TIN ? bar::SHAKER_TIN : bar::STRAINER;
        auto* slot = update._recipient != -1 ? recipients().recipient(update._recipient) : current;
        if (slot) {
            // Set directly and not through _set_tool, so hand_ keeps the tin or strainer, which is
            // still read below. The recipient becomes the tool even if it does not take the
            // accessory.
            _set_actual_tool(slot);
            const bool takes = accessory == bar::SHAKER_TIN ? slot->get_supported_accesories(accessory).supported
                                                            : slot->_supported_accesories().contains(accessory);
            if (update._recipient != -1 && takes) {
                // The supported actions are enabled again after the accessory is on, so that they
                // are asked for with it in place.
                slot->add_accesories(reporter->tool());
                slot->enable_recipient_actions(slot->_supported_actions());
                // Setting the same slot again repeats the view update and any immediate amount
                // request, now with the tin on.
                if (game_mode_ == id::RECIPE_MANAGER && accessory == bar::SHAKER_TIN) _set_actual_tool(slot);
            }
        }
    }

    _update_ui_actions(update);
    // Asked for again, because the branches above may have changed the current recipient.
    if (auto* now_current = current_recipient())
        recipients()._update_ui_recipient(
            {now_current, {bar::ALL}, _recipient_update_params::new_ingredient(reporter->get_content_name())});
}

void _tools_manager::add_to_current(const _actions_info& update) {
    auto* current = current_recipient();
    // The same test stands in take_shared_pour, and the two must agree: otherwise a drink would
    // leave its source without arriving, or arrive without leaving.
    if (!current || update._tool == current->tool()) return;
    current->add_content(content_list(update._content));
}

// Moves a percentage of each entry out of the source. A pour time of 150 from a total of 600 gives
// a share of 25, so entries of 400 and 200 hand over 100 and 50 and keep 300 and 150. In the
// recipe manager the share stays 100 and everything moves. The source must have a pour action, and
// entries are paired by index, so both lists need the same order.
void _tools_manager::take_shared_pour(_recipient& source, _actions_info& update) {
    // A pour into a recipient of the same kind moves nothing, so nothing is taken out either.
    auto* current = current_recipient();
    if (!current || update._tool == current->tool()) return;
    double share = 100;
    if (game_mode_ != id::RECIPE_MANAGER) {
        double raw = source.pour_action()->_action_time();
        // A pour too short to measure counts as 1, so it still takes a little.
        if (raw == 0) raw = 1;
        const double total = source.total_content();
        share = total > 0 ? double(round_half_up(raw * 100)) / total : 100;
        // A pour longer than the content lasts takes all of it and no more.
        share = std::min(share, 100.0);
    }
    const bool strainer = source.accesories().contains(bar::STRAINER);
    const auto& own_entries = source._content_list();
    for (std::size_t i = 0; i < update._content.size() && i < own_entries.size(); ++i) {
        auto& copy = update._content[i];
        auto& mine = own_entries[i];
        if (!mine->is_itemless()) {
            // The last share of a pour can come out larger than what is left; it takes only that.
            const double taken = std::min(share * copy->_action_time() / 100, std::max(0.0, mine->_action_time()));
            copy->_action_time(taken);
            mine->_action_time(mine->_action_time() - taken);
        }
        // The mark goes on the poured copies only, itemless ones included; what stays in the
        // source was not strained.
        if (strainer) copy->_modified_by().append(bar::STRAINER);
    }
    // The entries were changed directly, so the total has to be recounted before the next share is
    // worked out from it.
    source.recount();
    recipients()._update_content({&source, {bar::ALL}, {}});
}

// Gives the room left below a margin that grows with the recipient. A capacity of 8000 holding
// 3000 gives 8000 - 3000 - 2000 = 3000; a capacity of exactly 6000 still gets the margin of 1000.
// The result can be zero or negative, which the caller treats as full.
double _tools_manager::fill_amount() const {
    auto* r = current_recipient();
    if (!r) return 0;
    const double c = r->capacity();
    const double t = r->total_content();
    if (c > 40000) return c - t - 6000;
    if (c > 6000) return c - t - 2000;
    return c - t - 1000;
}

void _tools_manager::clean_mixers() {
    // Slot 2 is left alone; it is the one an edited recipe is loaded into.
    for (int slot : {0, 1}) {
        if (auto* r = recipients().recipient(slot)) {
            r->clean();
            recipients()._update_content({r, {bar::ALL}, {}});
        }
    }
}

// Each action expects its own kind of parameters and does nothing when it gets another.
void _tools_manager::handler_recipe_manager_action(const _recipe_manager_action& action) {
    const QString& what = action._action;
    if (what == bar::ADD_CONTENT) {
        const auto* pick = std::get_if<_amount_pick>(&action._params);
        auto* tool = actual_.get();
        if (!pick || !tool) return;
        double time = pick->_action_time;
        // A fill ignores the picked amount and uses the room left in the current recipient.
        if (pick->_fill) {
            if (!current_recipient()) return;
            time = fill_amount();
            if (time <= 0) return;
        }
        // The tool raises its usual report from this, so picked amounts pass the same checks as
        // poured ones.
        tool->update_action({pick->_state, time, pick->_action_counter});
    } else if (what == bar::REMOVE_CONTENT) {
        const auto* ref = std::get_if<_content_ref>(&action._params);
        auto* glass = recipients().recipient(2);
        if (!ref || !glass) return;
        glass->remove_content(ref->_idx);
        recipients()._update_content({glass, {bar::ALL}, {}});
    } else if (what == bar::EDIT_RECIPE || what == bar::RECIPE_BOOK_SHARE || what == bar::RECIPE_BOOK_SHARE_FACEBOOK ||
               what == bar::RECIPE_BOOK_SHARE_TWITER) {
        const auto* loaded = std::get_if<_recipe_info>(&action._params);
        if (!loaded) return;
        const auto* glass = recipients()._get_glass(loaded->_glass_type);
        // A recipe served in a glass that the bar does not stock cannot be shown.
        if (!glass) return;
        // A copy is changed, because capacity and shaker position are taken from the bar's own
        // glass and not from the stored recipe.
        _recipe_info recipe = *loaded;
        recipe._glass_capacity = glass->_capacity;
        recipe._glass_shaker_pos = glass->_shaker_pos;
        if (what == bar::EDIT_RECIPE) {
            recipients()._set_edit_recipe();
            clean_mixers();
            auto* slot = recipients().recipient(2);
            if (!slot) return;
            slot->asign_content(recipe);
            recipients()._update_content({slot, {bar::ALL}, {}});
            // Selected last, when the mixers are empty and the glass already holds the recipe.
            recipients()._handle_recipient_actions({bar::SET_ACTUAL_DHP, slot->get_info(), {}, -1});
        } else {
            // Sharing draws on the virtual glass, so the slots keep their drinks; `what` tells the
            // view which kind of share was asked for.
            auto* share = recipients().virtual_recipient();
            share->asign_content(recipe);
            recipients()._update_content({share, {bar::ALL}, _recipient_update_params::share(what)});
        }
    }
}

void _tools_manager::_update_ui_actions(const _actions_info& action) {
    dispatch_custom(*this, ON_ACTION_UPDATE, _action_update{action});
}

void _tools_manager::_update_ui_actual_tool(_hand_tool& tool) {
    // The second value is null unless the tool is a recipient.
    dispatch_custom(*this, ON_ACTUAL_TOOL_UPDATE, _actual_tool_update{tool.get_info(), tool.as_recipient()});
}

void _tools_manager::on_destroy() {
    if (auto* tool = actual_.get()) {
        // Disconnected first, since destroying a bottle in mid-pour raises one more report, which
        // must not reach a manager being torn down. A recipient is only let go, as it is owned
        // elsewhere.
        tool->off_owner(this);
        if (!tool->as_recipient()) tool->destroy();
    }
    // With a recipient as the actual tool, hand_ can still hold a tin or strainer that the step
    // above did not reach.
    if (hand_) hand_->destroy();
    hand_.reset();
    actual_.reset();
    stage_ = nullptr;
    object::on_destroy();
}

}  // namespace korvel
