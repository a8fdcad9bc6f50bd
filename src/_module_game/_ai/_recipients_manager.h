#pragma once
// The recipients manager holds the recipient slots of one game screen: one
// recipient per slot of the catalogue and a virtual glass that draws a stored
// recipe for a share picture. It keeps the current recipient (the one the
// current tool pours into), applies the recipient commands of the view,
// seats new orders in free glass slots and queues the rest, and raises the
// recipient updates from which the view draws every slot. It passes the
// recipients' on-the-fly errors on, and stops the orders' clocks while the
// game is paused.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ai/_recipient.h"
#include "runtime/core/object.h"

#include <deque>
#include <vector>

namespace korvel {

class stage;
class _module_game_ai;
class _recipient;
class _tool_glass;
class _tools_manager;

class _recipients_manager : public object {
public:
    _recipients_manager(stage* on_stage, _game_elements_catalogue& catalogue, _module_game_ai* manager);

    _game_elements_catalogue& _game_elements;

    _recipient* actual_recipient() const { return actual_.get(); }
    // The recipient of a slot id, or null.
    _recipient* recipient(int slot) const;
    std::vector<_recipient*> recipients() const;
    _recipient* virtual_recipient() const;
    const std::deque<order_ptr>& stored_recipes() const { return stored_recipes_; }

    // The glass record of that type, or null.
    const _game_element* _get_glass(const QString& type) const;
    void _handle_recipient_actions(const _recipient_command& command);
    void _set_actual_recipient(int slot);
    void _unset_recipient() { actual_.reset(); }
    void _set_edit_recipe();
    void _add_new_recipe(order_ptr order);
    // Purges and recounts the recipient, then raises the update.
    void _update_content(const _recipient_update& update);
    void _update_ui_recipient(const _recipient_update& update);

protected:
    void on_destroy() override;

private:
    _tools_manager& tools() const;
    void select(const _recipient_command& command);
    void _set_recipient_type(const _recipient_command& command);
    void serve(_recipient& slot);
    void force_stop_pour();
    void watch_pause();

    stage* stage_ = nullptr;
    _module_game_ai* manager_ = nullptr;
    std::vector<own<_recipient>> recipients_;
    own<_tool_glass> virtual_recipient_;
    handle<_recipient> actual_;
    std::deque<order_ptr> stored_recipes_;
    bool paused_ = false;
};

}  // namespace korvel
