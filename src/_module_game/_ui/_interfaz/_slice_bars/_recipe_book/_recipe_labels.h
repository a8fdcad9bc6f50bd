#pragma once
// The labels that the recipe panels and the demonstration read beside a
// recipe: an ingredient's, a glass's and an action's name in the language of
// the settings, and an ingredient's family. Every value is a bound parameter;
// a missing row gives the empty text, which the callers then replace as
// their own rules say.

#include <QString>
#include <optional>

namespace korvel::recipe_labels {

struct ingredient_label {
    QString _label;
    QString _family;
    QString _type;
};

// The first label row of the ingredient with that content id, or none.
std::optional<ingredient_label> ingredient(const QString& content_id);
// The label of the glass of that type, or "".
QString glass(const QString& glass_type);
// The label of that action id ("#_SHAKE"), or "".
QString action(const QString& action_id);

// The amount text of a step: a count when the time is 0, a duration for a
// step without ingredient, else a liquid amount in the measure unit.
QString amount(const std::optional<QString>& item, double action_time, double action_counter);
// Whether a step's amount is worth showing: a count, or more than 50 ms.
inline bool shows_amount(double action_time, double action_counter) { return action_counter != 0 || action_time > 50; }

}  // namespace korvel::recipe_labels
