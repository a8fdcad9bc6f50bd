#pragma once
// A list of recipe steps, one line each: the judging mark when the entry has
// one, the icons of the step's modifiers, the ingredient's or action's label
// in the settings language and the amount. "#_ALL" draws every entry as
// given (the last-recipe report, for the judged drink and for the recipe);
// "#_INGREDIENTS" draws one line per ingredient with the amounts summed and
// leaves pure actions out (the recipe details).

#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipe_records.h"
#include "studio/_graphics.h"

#include <optional>
#include <vector>

namespace korvel {

// One step as a line reads it, whichever record it came from.
struct step_line {
    std::optional<QString> _item{};
    QString _action{};
    double _action_time = 0;
    double _action_counter = 0;
    QStringList _modifiers{};
    // "" for a plain step, else "#_OK", "#_MISSING", "#_LEFTOVER" or "#_OUT_SEQUENCE".
    QString _detail{};
    int _accuracy = 0;

    static step_line of(const _recipe_step& step);
    static step_line of(const _contents_item& entry);
    static step_line of(const _analysis_entry& judged);
    bool names_ingredient() const { return _item && !_item->isEmpty(); }
};

class _report_steps_module : public _graphics {
public:
    explicit _report_steps_module(std::vector<step_line> entries, QString layout = bar::ALL);

    // The lines as drawn, after the template's merge.
    const std::vector<step_line>& lines() const { return lines_; }
    // The colour of a label by its mark.
    static rgb label_color(const QString& detail);

    // The size of a line, in design units.
    static constexpr double LINE_WIDTH = 440;
    static constexpr double LINE_HEIGHT = 28;

protected:
    void on_added_to_stage() override;

private:
    void draw_line(const step_line& line, double y);

    std::vector<step_line> entries_;
    QString layout_;
    std::vector<step_line> lines_;
    bool built_ = false;
};

}  // namespace korvel
