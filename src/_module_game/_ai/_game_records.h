#pragma once
// The records that travel between the bar simulation and the game view:
// what the view sends (menu picks, recipient and tool commands, recipe-manager
// commands, the practice list) and what the simulation raises (recipient and
// action updates, the current tool, the glasses menu, the amount picker,
// flair moves, served drinks, popup and tutorial requests, dialogs).

#include "_module_game/_ai/_contents_item.h"
#include "_module_game/_ai/_hand_tool.h"
#include "_module_game/_ai/_module_game_elements.h"
#include "_module_game/_ai/_recipe_records.h"
#include "_screen_holder.h"
#include "runtime/core/object.h"
#include "studio/_messagebox/_messagebox_request.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace korvel {

class _recipient;

// ---- from the view ----

// ON_MENU_PICK from a shelf, speed-rack or tool-belt menu.
struct _menu_pick {
    object* btn = nullptr;
    element_ptr _properties;
    QString _section;
};
inline const event_key<_menu_pick> ON_MENU_PICK{QStringLiteral("onClickMenuItem")};

// ON_UI_RECIPIENT_ACTION, ON_UI_UPDATE_ACCESORY, and a slot or glass pick as ON_RECIPIENT_PICK.
struct _recipient_command {
    QString _action;
    element_ptr _properties;  // the slot record, or for a glass choice the glass record
    QString _accesory;
    int _actual_recipient_id = -1;
};
inline const event_key<_recipient_command> ON_UI_RECIPIENT_ACTION{QStringLiteral("onUIRecipientAction")};
inline const event_key<_recipient_command> ON_UI_UPDATE_ACCESORY{QStringLiteral("onUIUpdateAccesory")};
inline const event_key<_recipient_command> ON_RECIPIENT_PICK{QStringLiteral("onClickMenuItem")};

// ON_UI_TOOL_ACTION: the view names a method of the current tool; `_tool` is the kind of view that sent it.
struct _tool_command {
    QString _tool;
    tool_function _function;
};
inline const event_key<_tool_command> ON_UI_TOOL_ACTION{QStringLiteral("onUIToolAction")};

// The amount picker's answer; `_fill` stands for the picker's "FILL".
struct _amount_pick {
    QString _state;
    double _action_time = 0;
    bool _fill = false;
    double _action_counter = 0;
};

struct _recipe_ref {
    recipe_id _id = 0;
};

struct _content_ref {
    int _idx = 0;
};

// ON_RECIPE_MANGER_UPDATE and ON_RECIPE_SHARE.
struct _recipe_manager_action {
    QString _action;
    // A loaded recipe travels to the tools manager for editing or sharing.
    std::variant<std::monostate, _recipe_ref, _amount_pick, _content_ref, _actual_recipe, _recipe_info> _params;
};
inline const event_key<_recipe_manager_action> ON_RECIPE_MANGER_UPDATE{QStringLiteral("onRecipeManagerUpdate")};
inline const event_key<_recipe_manager_action> ON_RECIPE_SHARE{QStringLiteral("onRecipeShare")};

// ON_RECIPE_LIST_TO_PRACTICE.
struct _practice_list {
    std::vector<recipe_id> _recipe_ids;
};
inline const event_key<_practice_list> ON_RECIPE_LIST_TO_PRACTICE{QStringLiteral("onRecipeListToPractice")};

// ---- to the view ----

struct _recipient_update_params {
    // Set on a routed tool update: the content id the reporting tool adds, or none.
    bool _has_new_ingredient = false;
    std::optional<QString> _new_ingredient;
    // Set during a pour: the amount so far (negative for the pouring recipient).
    std::optional<double> _action_time;
    std::optional<bool> _isRecipient;
    QString _tool;
    // Set when a recipe was loaded for a share picture.
    QString _action;

    static _recipient_update_params progress(double time, bool is_recipient, QString tool = {}) {
        _recipient_update_params p;
        p._action_time = time;
        p._isRecipient = is_recipient;
        p._tool = std::move(tool);
        return p;
    }
    static _recipient_update_params new_ingredient(std::optional<QString> content) {
        _recipient_update_params p;
        p._has_new_ingredient = true;
        p._new_ingredient = std::move(content);
        return p;
    }
    static _recipient_update_params share(QString action) {
        _recipient_update_params p;
        p._action = std::move(action);
        return p;
    }
};

// ON_RECIPIENT_UPDATE.
struct _recipient_update {
    handle<korvel::_recipient> _recipient;
    QStringList _mode;
    _recipient_update_params _params;
};
inline const event_key<_recipient_update> ON_RECIPIENT_UPDATE{QStringLiteral("onRecipientUpdate")};

// ON_SHOW_GLASSES_MENU.
struct _glasses_menu_request {
    element_list _items;
    int _actual_recipient_id = 0;
};
inline const event_key<_glasses_menu_request> ON_SHOW_GLASSES_MENU{QStringLiteral("onShowGlassesMenu")};

// ON_ACTION_UPDATE.
struct _action_update {
    _actions_info _action;
};
inline const event_key<_action_update> ON_ACTION_UPDATE{QStringLiteral("onActionUpdate")};

// ON_ACTUAL_TOOL_UPDATE.
struct _actual_tool_update {
    element_ptr _properties;
    // The current tool when it is a recipient (its close-up shows it), else null.
    handle<korvel::_recipient> _recipient;
};
inline const event_key<_actual_tool_update> ON_ACTUAL_TOOL_UPDATE{QStringLiteral("onActualToolUpdate")};

// ON_SHOW_FLAIR_ANIM.
struct _flair_move {
    QString _move;
};
inline const event_key<_flair_move> ON_SHOW_FLAIR_ANIM{QStringLiteral("onShowFlairAnim")};

// ON_RECIPIENT_DELIVERED.
struct _delivery_result {
    int _accuracy = 0;
    QString _time;
    double _tips = 0;  // dollars, written out only where shown or sent
    int _magic_moves = 0;
    bool _previous_trash = false;
    recipe_log_ptr _log;
    QString _score = QStringLiteral("0");
};
inline const event_key<_delivery_result> ON_RECIPIENT_DELIVERED{QStringLiteral("onRecipientDelivered")};

// The default dialog with one "OK" button, as the tools manager opens it.
struct _dialog_request {
    QString _label;
    QStringList _btn_label;
    QStringList _btn_id;
};
// Opens a dialog and calls `answered` once with the pressed button's id.
using dialog_opener = std::function<void(const _dialog_request&, std::function<void(const QString&)> answered)>;

}  // namespace korvel
