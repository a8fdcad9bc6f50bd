#pragma once
// The tools manager owns the current tool: what the player holds at the bar.
// It makes a hand tool for every element the player picks, or makes a
// recipient the current tool when the player picks the mixing glass, the
// blender or a glass. It hears every update of the current tool and routes
// it: content into the current recipient, the shared pour out of a
// recipient, a shaker tin or strainer onto a recipient, a flair move. It
// relays each update and the pour progress to the view through the game
// controller, and in the recipe manager it asks for the amount picker and
// applies its answers.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ai/_hand_tool.h"
#include "runtime/core/object.h"

namespace korvel {

class stage;
class _module_game_ai;
class _recipients_manager;

class _tools_manager : public object {
public:
    _tools_manager(stage* on_stage, _module_game_ai* manager);

    // Opens the default dialog; the game screen gives the real one.
    dialog_opener open_dialog;

    _hand_tool* actual_tool() const { return actual_.get(); }
    // Only replaces the reference (loading a recipe for editing forgets it).
    void actual_tool(_hand_tool* tool) { actual_ = tool; }

    // Makes the tool for an element record current.
    void _set_tool(const element_ptr& properties);
    // Makes an existing tool current.
    void _set_actual_tool(_hand_tool* tool);
    // The empty hand becomes the current tool.
    void release_actual_tool();
    void tool_update_action(const keyed_event<_actions_info>& e);
    void handler_recipe_manager_action(const _recipe_manager_action& action);
    void _update_ui_actions(const _actions_info& action);
    void _update_ui_actual_tool(_hand_tool& tool);
    void msgBoxAnswerHandler() { msg_box_open_ = false; }
    // Recipe manager: empties the mixing glass and the blender, so nothing left there joins the next recording.
    void clean_mixers();
    bool message_open() const { return msg_box_open_; }

    // The FILL amount of the amount picker for the current recipient.
    double fill_amount() const;

protected:
    void on_destroy() override;

private:
    _recipients_manager& recipients() const;
    _recipient* current_recipient() const;
    void open_message(const QString& text_id);
    void take_shared_pour(_recipient& source, _actions_info& update);
    void add_to_current(const _actions_info& update);
    void on_pour_progress(const pour_progress& progress);
    void on_picker_request(const keyed_event<amount_picker_request>& e);
    void make_tool(const element_ptr& properties);
    void replace_hand(own<_hand_tool> tool);

    stage* stage_ = nullptr;
    _module_game_ai* manager_ = nullptr;
    QString game_mode_;
    handle<_hand_tool> actual_;
    own<_hand_tool> hand_;  // the current hand tool, when it is not a recipient
    bool msg_box_open_ = false;
};

}  // namespace korvel
