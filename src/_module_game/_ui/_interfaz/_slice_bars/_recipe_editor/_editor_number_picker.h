#pragma once
// The editor's own chooser of a whole number: a step's priority (1 to 10) or
// the career level a recipe is offered from (1 to 7). A cover over the editor
// takes every touch while it is up; a press on a number answers and closes
// it. The bottom bar may give the editor the game's amount picker instead.

#include "studio/_graphics.h"

#include <functional>

namespace korvel {

struct number_picker_specs {
    QString _title;
    int _first = 1;
    int _last = 10;
    int _current = 1;
};

class _editor_number_picker : public _graphics {
public:
    _editor_number_picker(number_picker_specs specs, std::function<void(int)> answered);

    // The number buttons, first to last.
    const std::vector<handle<_graphics>>& numbers() const { return numbers_; }

protected:
    void on_added_to_stage() override;

private:
    void build();

    number_picker_specs specs_;
    std::function<void(int)> answered_;
    std::vector<handle<_graphics>> numbers_;
    bool built_ = false;
};

}  // namespace korvel
