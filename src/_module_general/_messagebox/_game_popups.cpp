#include "_module_general/_messagebox/_game_popups.h"

#include "_config.h"
#include "studio/_messagebox/_career_popups.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_recipe_records.h"
#include "_module_game/_ui/_interfaz/_hud_words.h"
#include "_module_game/_ui/_interfaz/_perfect_drink_display_ui.h"

namespace korvel {
namespace {

// The career popups live in the studio layer and read the game statistics
// through this source.
void read_career_from_statistics() {
    _career_source& source = _career_source::current();
    if (source.figures) return;
    source.figures = [] {
        const _game_stats& s = _game_stats::getInstance();
        return _career_figures{._carrier_actual_level = s._carrier_actual_level(),
                               ._carrier_actual_round = s._carrier_actual_round(),
                               ._carrier_round_drinks = s._carrier_round_drinks(),
                               ._level_tips_goal = s._level_tips_goal(),
                               ._level_perfects_drinks_goal = s._level_perfects_drinks_goal()};
    };
    source.drinks = [](int level, int round) {
        std::vector<_report_drink> served;
        for (const auto& entry : _game_stats::getInstance()._get_from_recipes_log(level, round))
            if (entry) served.push_back({entry->_recipe_name, entry->_final_score, entry->_tips});
        return served;
    };
    source.perfect_drinks = [] {
        auto display = make<_perfect_drink_display_ui>(_perfect_drink_display_specs{._showon = hud::POPUP});
        return own<node>(std::move(display));
    };
}

}  // namespace

own<node> make_game_popup(const _messagebox_request& given) {
    read_career_from_statistics();
    _messagebox_request request = given;
    if (!request._facebook_post_link) request._facebook_post_link = _config::_SHARE_LINK();
    const QString& t = request._template;
    if (t == id::ROUND_INFO) return make<_round_info_messageBox>(request);
    if (t == id::LEVEL_INFO) return make<_level_info_messageBox>(request);
    if (t == id::END_ROUND_INFO) return make<_end_round_info_messageBox>(request);
    if (t == id::END_LEVEL_INFO) return make<_end_level_info_messageBox>(request);
    return make<_regular_messageBox>(request);
}

}  // namespace korvel
