#pragma once
// One row of the recipe book's list: a recipe name with a DETAILS button and,
// in practice, a SHOW ME button and a tick box. The row does not know the
// book: it raises ON_CLICK with a recipe_row_click, which the list passes up.
// A quick tap on the row itself also asks for the details. The list holds a
// row only while it is in or near its view and builds it again from _data(),
// which keeps the tick, when it comes back.

#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book_words.h"
#include "studio/_components/_scrollList/_scroll_list_row.h"

namespace korvel {

class _rectangle;
class _textfield;

class _module_recipe_book_item : public _scroll_list_row {
public:
    explicit _module_recipe_book_item(const row_build& specs);

    // The row class by its name, for the list's options.
    static row_template row_class();

    const _list_row_data& _data() const override { return specs_._data; }
    bool _isSelected() const { return specs_._data._selected; }
    void _enabled(bool on) { enabled_ = on; }
    // Shows the tick as given; a row without a tick box ignores it.
    void _update_tilt(bool on);

    // Design sizes.
    static constexpr double HEIGHT = 50;
    static constexpr double WIDTH = 390;
    static constexpr double PRACTICE_WIDTH = 320;
    static constexpr double BUTTON_SCALE = 0.8;

    _graphics* check_box() const { return check_.get(); }
    _graphics* show_me() const { return show_me_.get(); }
    _graphics* details() const { return details_.get(); }
    _rectangle* background() const { return background_.get(); }
    _textfield* name() const { return name_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    void raise(const QString& action);
    void check_released();

    row_build specs_;
    bool enabled_ = true;
    bool practice_ = false;
    handle<_rectangle> background_;
    double press_time_ = -1;
    point press_point_;
    handle<_graphics> check_, show_me_, details_;
    handle<_textfield> name_;
    bool built_ = false;
};

}  // namespace korvel
