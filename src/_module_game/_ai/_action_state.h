#pragma once
// The states of a bar action that the game view answers (ON_ACTION_UPDATE):
// a pour, a stroke of the muddler, spoon or shaker, the squeeze or the scoop
// starting or stopping, a unit let go, the blender stopping, a snap pour and
// a drink served. Tools and detectors report them as their words (bar::POURING
// and the others), which keep their texts; `action_state_of` reads a word once,
// where a state is answered, so that the answers sit in a table indexed by
// the state and a state that no word names cannot be listed.

#include <QString>
#include <optional>

namespace korvel {

enum class action_state {
    release_unit,
    ice_on_scoop,
    scooping_ice,
    pouring,
    stop_pouring,
    snap_pour_stop,
    muddling,
    stop_muddling,
    shaking,
    stop_shaking,
    stirring,
    stop_stirring,
    squeeze,
    stop_squeeze,
    stop_blending,
    deliver,
};

// The state that `word` names, or none for a word that the view does not answer.
std::optional<action_state> action_state_of(const QString& word);

}  // namespace korvel
