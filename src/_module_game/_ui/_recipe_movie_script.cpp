#include "_module_game/_ui/_recipe_movie_script.h"

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_tool_kinds.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_labels.h"
#include "studio/_language.h"

#include <algorithm>
#include <array>

namespace korvel {

namespace {

QString T(const QString& text_id) { return _language::_get_text(text_id); }

const std::array<QString, 8> soda_gun_contents = {bar::LEMON_LIME_SODA, bar::COKE,  bar::SODA_WATER,
                                                  bar::COLLINS_MIX,     bar::TONIC, bar::GINGER_ALE,
                                                  bar::DIET_COKE,       bar::WATER};

inline const QString NEW_GLASS = QStringLiteral("#_NEW_GLASS");
inline const QString SELECT = QStringLiteral("#_SELECT");
inline const QString USE = QStringLiteral("#_USE");
inline const QString ON = QStringLiteral("#_ON");
inline const QString MOVIE_GLASS = QStringLiteral("#_MOVIE_GLASS");
inline const QString LETSSTART = QStringLiteral("#_LETSSTART");
inline const QString GARNISH_WITH = QStringLiteral("#_GARNISH_WITH");
inline const QString DONE = QStringLiteral("#_DONE");

bool marked(const _recipe_step& step, const QString& mark) { return step._modifiers.contains(mark); }

// A step of a strained run that is neither shaken nor blended: it is stirred
// and strained, so it is shown in the mixing glass and poured out through the
// strainer once the run ends.
bool stirred_and_strained(const _recipe_step& step) {
    return marked(step, bar::STRAINER) && !marked(step, bar::SHAKE) && !marked(step, bar::BLEND) &&
           step._action != bar::SHAKE && step._action != bar::BLEND;
}

struct script_builder {
    const _recipe_info& recipe;
    std::vector<_animation_step> script;
    QString target = recipe._glass_type;
    bool strainer = false;

    void select(const QString& item, bool as_tool, std::optional<QString> message = std::nullopt) {
        script.push_back({._action = SELECT, ._item = item, ._asTool = as_tool, ._message = std::move(message)});
    }
    void action(const std::optional<QString>& act, const std::optional<QString>& item, const _recipe_step& step) {
        script.push_back({._action = act, ._item = item, ._recipient = target, ._step = step});
    }
    QString caption(const QString& act, const std::optional<QString>& item) {
        return _recipe_movie_script::create_alert_message({._action = act, ._item = item});
    }
    // The shaker or strainer, the glass and the pour of everything out of `from`.
    void pour_out(const QString& from, const _recipe_step& step, bool show_strainer) {
        if (show_strainer) select(bar::STRAINER, false, caption(USE, bar::STRAINER));
        select(id::GLASS, false, from == bar::MIXING_GLASS ? caption(bar::POUR, bar::ALL) : std::optional<QString>());
        script.push_back(
            {._action = bar::POUR, ._item = bar::ALL, ._recipient = id::GLASS, ._from = from, ._step = step});
        target = recipe._glass_type;
    }

    void shake(const _recipe_step& step) {
        select(target, true);
        select(bar::SHAKER_TIN, false, caption(USE, bar::SHAKER_TIN));
        script.push_back({._action = bar::SHAKE, ._item = target, ._recipient = target, ._step = step});
        pour_out(bar::MIXING_GLASS, step, strainer);
    }
    void blend(const _recipe_step& step) {
        select(target, true);
        script.push_back({._action = bar::BLEND, ._item = target, ._recipient = target, ._step = step});
        pour_out(bar::BLENDER, step, false);
    }
    void retarget(const QString& to) {
        if (to == target) return;
        target = to;
        select(to, false);
    }
    void apply_marks(const _recipe_step& step) {
        for (const QString& mark : step._modifiers) {
            if (mark == bar::SHAKE)
                retarget(bar::MIXING_GLASS);
            else if (mark == bar::BLEND)
                retarget(bar::BLENDER);
            else if (mark == bar::STRAINER)
                strainer = true;
        }
        if (stirred_and_strained(step)) retarget(bar::MIXING_GLASS);
    }

    void step(const _recipe_step& s) {
        const std::size_t first = script.size();
        const bool pure = s._action == bar::SHAKE || s._action == bar::BLEND || s._action == bar::DUMP;
        if (s._action == bar::SHAKE) {
            shake(s);
        } else if (s._action == bar::BLEND) {
            blend(s);
        } else if (s._action == bar::DUMP) {
            select(id::GLASS, true);
            script.push_back({._action = bar::DUMP, ._recipient = id::GLASS, ._step = s});
        }
        apply_marks(s);
        const std::optional<QString> act = s._action.isEmpty() ? std::nullopt : std::optional<QString>(s._action);
        if (!pure) {
            if (!_recipe_movie_script::has_animation(act)) {
                select(s._item.value_or(QString()), true);
            } else {
                select(_recipe_movie_script::_tool_for_action(act, s._item), true);
            }
            action(act, s._item, s);
        }
        script[first]._message = _recipe_movie_script::create_alert_message(
            {._action = act, ._item = s._item, ._recipient = target, ._step = s});
    }
    // After a stirred-and-strained run: strain the mixing glass into the glass.
    void end_of_strained_run(const _recipe_step& last) {
        select(bar::MIXING_GLASS, true);
        pour_out(bar::MIXING_GLASS, last, true);
    }

    std::vector<_animation_step> build() {
        script.push_back(
            {._action = NEW_GLASS, ._item = recipe._glass_type, ._message = caption(NEW_GLASS, recipe._glass_type)});
        const auto& steps = recipe._steps;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            step(steps[i]);
            const bool run_ends = i + 1 == steps.size() || !stirred_and_strained(steps[i + 1]);
            if (stirred_and_strained(steps[i]) && run_ends && target == bar::MIXING_GLASS)
                end_of_strained_run(steps[i]);
        }
        select(id::GLASS, true);
        script.push_back({._message = T(DONE)});
        return std::move(script);
    }
};

QString amount_of(const _recipe_step& step) {
    return QStringLiteral(" (") + recipe_labels::amount(step._item, step._action_time, step._action_counter) +
           QStringLiteral(") ");
}

}  // namespace

void _recipe_movie_script::prepare(_recipe_info& recipe) {
    int idx = 0;
    for (auto& step : recipe._steps) {
        step._idx = idx++;
        step._modifiers = step._modified_by.split(',');
        if (step._modifiers.value(0).isEmpty()) step._modifiers.clear();
    }
}

std::vector<_animation_step> _recipe_movie_script::_recipe_animation_analisis(const _recipe_info& recipe) {
    return script_builder{.recipe = recipe}.build();
}

bool _recipe_movie_script::has_animation(const std::optional<QString>& action) {
    if (!action) return false;
    static const std::array<QString, 8> animated = {bar::POUR,   bar::SCOOP_ICE, bar::ADD,   bar::STIR,
                                                    bar::MUDDLE, bar::SHAKE,     bar::BLEND, bar::DUMP};
    return std::find(animated.begin(), animated.end(), *action) != animated.end();
}

QString _recipe_movie_script::_tool_for_action(const std::optional<QString>& action,
                                               const std::optional<QString>& item) {
    const QString act = action.value_or(QString());
    const QString it = item.value_or(QString());
    if (const tool_kind* kind = tool_kind_for_step(act)) return kind->_type;
    if (act == bar::ADD) return it;
    if (act == bar::POUR)
        return std::find(soda_gun_contents.begin(), soda_gun_contents.end(), it) != soda_gun_contents.end()
                   ? bar::SODA_GUN
                   : it;
    return QString();
}

QString _recipe_movie_script::create_alert_message(const caption_specs& specs) {
    // Steps without an animation of their own are shown, and captioned, as additions.
    const QString action =
        has_animation(specs._action) || specs._action == NEW_GLASS || specs._action == USE ? *specs._action : bar::ADD;
    if (action == NEW_GLASS) {
        const QString glass = recipe_labels::glass(specs._item.value_or(QString()));
        if (glass.isEmpty()) return QString();
        return T(LETSSTART) + QStringLiteral(" \n ") + T(NEW_GLASS) + glass + ' ' + T(MOVIE_GLASS);
    }
    QString label, family;
    if (specs._item) {
        if (const auto row = recipe_labels::ingredient(*specs._item)) {
            label = row->_label;
            family = row->_family;
        } else {
            label = T(*specs._item);
        }
    }
    QString on;
    if (specs._recipient) {
        const QString& r = *specs._recipient;
        on = T(ON) + ' ' + (r == bar::MIXING_GLASS || r == bar::BLENDER ? T(r) : T(MOVIE_GLASS));
    }
    const QString amount = specs._step ? amount_of(*specs._step) : QString();
    const QString head = T(action) + ' ';

    if (action == bar::SCOOP_ICE) return head + on;
    if (action == bar::POUR) return head + label + amount + on;
    if (action == USE) return head + label;
    if (action == bar::ADD) {
        if (family == id::GARNISH) return T(GARNISH_WITH) + ' ' + label;
        return head + label + amount + on;
    }
    if (action == bar::MUDDLE || action == bar::SHAKE || action == bar::BLEND) return head + label + amount;
    if (action == bar::STIR) return head + label + amount + on;
    if (action == bar::DUMP) return T(action);
    return QString();
}

}  // namespace korvel
