#pragma once
// What the player holds at the bar. Every hand tool (bottle, soda gun,
// squeeze, the bar tools) and every recipient acting as a tool offers this
// interface; the tools manager and the game controller use it without
// knowing the class. A tool reports through ON_UPDATE with an _actions_info,
// and while it pours through ON_SHOW_POUR_PROGRESS; in the recipe manager it
// asks for amounts through ON_SHOW_AMOUNT_PICKER.

#include "_module_game/_ai/_contents_item.h"
#include "_module_game/_ai/_detector_report.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ai/_tool_commands.h"
#include "runtime/core/object.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvel {

class _action_pour;
class _recipient;

// A tool's report of what it did (its "onUpdate").
inline const event_key<_actions_info> ON_TOOL_UPDATE{QStringLiteral("onUpdate")};

struct pour_progress {
    double _action_time = 0;
};
inline const event_key<pour_progress> ON_SHOW_POUR_PROGRESS{QStringLiteral("onShowPourProgress")};

struct amount_picker_request {
    QStringList _actions;
    QString _tool;
    QString _item;
};
inline const event_key<amount_picker_request> ON_SHOW_AMOUNT_PICKER{QStringLiteral("onShowAmountPicker")};

class _hand_tool : public object {
public:
    // The tool id ("#_BOOTLE", "#_SPOON", "#_GLASS"...).
    virtual const QString& tool() const = 0;
    // The record the tool was made from.
    virtual element_ptr get_info() const = 0;
    // The content id the tool adds, or none (spoon, muddler, recipients).
    virtual std::optional<QString> get_content_name() const = 0;
    // Called when another tool replaces this one: a hand tool goes.
    virtual void release_tool() { destroy(); }
    // A detector's report, or in the recipe manager the picked amount.
    virtual void update_action(const detector_report&) {}
    // Recipe manager: asks for the amount picker of the tool's action.
    virtual void _get_amount_picker(const QString& /*action*/ = {}) {}
    // The pour detector of a pouring tool, else null.
    virtual _action_pour* pour_action() { return nullptr; }
    // Splits a running pour: its amount so far is reported and a new one starts.
    virtual void force_stop_pouring() {}
    // Runs the method that the view names, if the tool has it.
    virtual void call(const tool_function&) {}
    // This tool as a recipient, or null for a hand tool.
    virtual _recipient* as_recipient() { return nullptr; }
};

// Raises the action result of a tool.
void raise_action(_hand_tool& tool, _actions_info info);

}  // namespace korvel
