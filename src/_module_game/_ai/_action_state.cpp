#include "_module_game/_ai/_action_state.h"

#include "_module_game/_ai/_bar_words.h"

#include <QHash>

namespace korvel {

std::optional<action_state> action_state_of(const QString& word) {
    static const QHash<QString, action_state> states{
        {bar::RELEASE_UNIT, action_state::release_unit},
        {bar::ICE_ON_SCOOPE, action_state::ice_on_scoop},
        {bar::SCOOPING_ICE, action_state::scooping_ice},
        {bar::POURING, action_state::pouring},
        {bar::STOP_POURING, action_state::stop_pouring},
        {bar::SNAP_POUR_STOP, action_state::snap_pour_stop},
        {bar::MUDDLING, action_state::muddling},
        {bar::STOP_MUDDLING, action_state::stop_muddling},
        {bar::SHAKING, action_state::shaking},
        {bar::STOP_SHAKING, action_state::stop_shaking},
        {bar::STIRRING, action_state::stirring},
        {bar::STOP_STIRRING, action_state::stop_stirring},
        {bar::SQUEEZE, action_state::squeeze},
        {bar::STOP_SQUEEZE, action_state::stop_squeeze},
        {bar::STOP_BLENDING, action_state::stop_blending},
        {bar::DELIVER, action_state::deliver},
    };
    const auto found = states.constFind(word);
    if (found == states.constEnd()) return std::nullopt;
    return *found;
}

}  // namespace korvel
