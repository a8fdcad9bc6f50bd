#pragma once
// The script of the recipe demonstration. A stored recipe becomes a flat list
// of entries (selections, actions and captions) that the movie player acts
// out one after the other on the movie's own bar. The whole script, captions
// and their label look-ups included, is built before the first entry plays;
// while it plays, the database is not read again.
//
// Every step yields at least its action entry and the script always ends in
// the closing caption, so a demonstration can always be played to its end:
// steps the bar has no animation for (a squeeze, an unknown or missing
// action) are shown as an addition of their item.

#include "_module_game/_ai/_recipe_records.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvel {

// One entry of the script; every field may be missing.
struct _animation_step {
    // "#_NEW_GLASS", "#_SELECT", a step's action, or none (the closing caption).
    std::optional<QString> _action{};
    // What is selected, what an action acts on, or "#_ALL" for a pour of everything.
    std::optional<QString> _item{};
    // A selection that becomes the current tool (else it picks a recipient or an accessory).
    bool _asTool = false;
    // Where an action's content goes.
    std::optional<QString> _recipient{};
    // Where a pour of everything comes from.
    std::optional<QString> _from{};
    std::optional<_recipe_step> _step{};
    // Shown before the entry plays, waiting for a tap; the empty text counts.
    std::optional<QString> _message{};
};

// What a caption is built from.
struct caption_specs {
    std::optional<QString> _action{};
    std::optional<QString> _item{};
    std::optional<QString> _recipient{};
    std::optional<_recipe_step> _step{};
};

class _recipe_movie_script {
public:
    // Numbers the steps and splits their marks into lists, in place.
    static void prepare(_recipe_info& recipe);
    // The script of a prepared recipe.
    static std::vector<_animation_step> _recipe_animation_analisis(const _recipe_info& recipe);
    // The selection that shows an action: a tool, a recipient or the item itself.
    static QString _tool_for_action(const std::optional<QString>& action, const std::optional<QString>& item);
    // The caption text of an entry; "" when no rule applies.
    static QString create_alert_message(const caption_specs& specs);
    // The actions the movie has an animation for; any other is shown as an addition.
    static bool has_animation(const std::optional<QString>& action);
};

}  // namespace korvel
