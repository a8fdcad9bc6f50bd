#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"

#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_util_functions.h"

namespace korvel {

namespace {
constexpr double LEFT = 5;
constexpr double GAP = 5;
constexpr double TAP_MS = 200;
constexpr double TRAY_OVERLAP = 16;
constexpr rgb ROW_TOP = 0xF4EBDD;
constexpr rgb ROW_BOTTOM = 0xE2D3BC;
constexpr rgb ROW_LINE = 0xB08D57;
constexpr rgb NAME_COLOR = 0x2B1A10;
// The row's cream paper, of the given width.
rectangle_specs row_paper(double width) {
    return rectangle_specs{._width = width,
                           ._height = _module_recipe_book_item::HEIGHT - 4,
                           ._line_stroke = 1,
                           ._line_color = ROW_LINE,
                           ._line_alpha = 0.6,
                           ._start_color = ROW_TOP,
                           ._end_color = ROW_BOTTOM,
                           ._radius = {8, 8, 8, 8},
                           ._type = id::GRADIENT};
}

}  // namespace

_module_recipe_book_item::_module_recipe_book_item(const row_build& specs) : specs_(specs) {}

row_template _module_recipe_book_item::row_class() {
    return {.name = recipe_book_row_name,
            .make = [](const row_build& b) { return make<_module_recipe_book_item>(b); },
            .held_near_view = true,
            .relay_click = relay_of(ON_RECIPE_ROW_CLICK)};
}

void _module_recipe_book_item::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _module_recipe_book_item::build() {
    practice_ = _main_setup::getInstance()._game_mode() == id::PRACTICE;
    if (!practice_) specs_._data._selected = false;
    const double width = practice_ ? PRACTICE_WIDTH : WIDTH;
    auto* bg = add<_rectangle>(row_paper(width));
    background_ = bg;
    bg->move_to(layout::across(LEFT), layout::down(2));
    // The paper runs on under the buttons at the right end; only the
    // background proper takes the row's tap.
    auto* tray = add<_rectangle>(row_paper(_graphics::DESIGN_WIDTH - 2 * LEFT - width + TRAY_OVERLAP));
    tray->move_to(layout::across(LEFT + width - TRAY_OVERLAP), layout::down(2));
    tray->set_mouse_enabled(false);
    set_child_index(bg, child_count() - 1);
    bg->on(pointer_events::DOWN, this, [this](event&) {
        press_time_ = application::current().time().now();
        press_point_ = stage_of()->pointer();
    });
    bg->on(pointer_events::UP, this, [this](event&) {
        const point p = stage_of()->pointer();
        const bool quick = application::current().time().now() - press_time_ < TAP_MS;
        if (press_time_ >= 0 && quick && _util_functions::_distance(p, press_point_) < background_->height())
            raise(recipe_book::DETAILS);
        press_time_ = -1;
    });

    double name_x = LEFT + 10;
    if (practice_) {
        auto* check = add<_graphics>(QStringLiteral("mc_check_box_recipe_book"));
        check_ = check;
        check->_responsive_size({._proportional = true});
        check->move_to(layout::across(LEFT + 4), (layout::down(HEIGHT) - check->height()) / 2);
        check->on(pointer_events::UP, this, &_module_recipe_book_item::check_released);
        name_x = LEFT + 4 + check->width() / layout::sw() + GAP;
    }

    auto place_button = [&](const QString& clip, const QString& text_id, double right) {
        auto* b = add<_graphics>(clip);
        b->_responsive_size({._proportional = true});
        b->set_scale_x(b->scale_x() * BUTTON_SCALE);
        b->set_scale_y(b->scale_y() * BUTTON_SCALE);
        b->move_to(right - b->width(), (layout::down(HEIGHT) - b->height()) / 2);
        if (auto* t = b->_texto()) t->set_text(upper(_language::_get_text(text_id)));
        return b;
    };
    const double right_edge = layout::across(_graphics::DESIGN_WIDTH - LEFT);
    auto* details = place_button(QStringLiteral("mc_btn_details"), recipe_book_text::DETAILS, right_edge);
    details_ = details;
    details->on(pointer_events::DOWN, this, [this](event&) { raise(recipe_book::DETAILS); });
    double name_end = details->x();
    if (practice_) {
        auto* show =
            place_button(QStringLiteral("mc_btn_showme"), recipe_book_text::SHOWME, details->x() - layout::across(GAP));
        show_me_ = show;
        show->on(pointer_events::DOWN, this, [this](event&) { raise(recipe_book::SHOW_ME); });
        name_end = show->x();
    }

    const double name_w = std::max(20.0, name_end / layout::sw() - name_x - GAP);
    auto* name = add<_textfield>(textfield_specs{._font_size = 20,
                                                 ._color = NAME_COLOR,
                                                 ._align = text_align::left,
                                                 ._label = QString(),
                                                 ._multiline = true,
                                                 ._wordWrap = true,
                                                 ._width = name_w,
                                                 ._height = HEIGHT - 10});
    name_ = name;
    name->_text(upper(specs_._data._label));
    // The name's lines stand in the middle of the row, in a box no taller
    // than they are, so that a short name does not reach below the row.
    if (text_field* tf = name->_tf(); tf && tf->text_height() < tf->box_height()) tf->set_box_height(tf->text_height());
    name->move_to(layout::across(name_x), std::floor((layout::down(HEIGHT) - name->height()) / 2));
    name->set_mouse_enabled(false);

    if (specs_._data._selected) _update_tilt(true);
}

void _module_recipe_book_item::_update_tilt(bool on) {
    if (auto* check = check_.get()) check->goto_and_stop(on ? QStringLiteral("_on") : QStringLiteral("_off"));
}

void _module_recipe_book_item::raise(const QString& action) {
    dispatch_custom(*this, ON_RECIPE_ROW_CLICK,
                    recipe_row_click{._action = action,
                                     ._id = specs_._data._id.toLongLong(),
                                     ._idx = specs_._data._idx,
                                     ._selected = specs_._data._selected});
}

void _module_recipe_book_item::check_released() {
    specs_._data._selected = !specs_._data._selected;
    raise(recipe_book::CHECK_BOX);
}

void _module_recipe_book_item::on_destroy() {
    for (node* part : {static_cast<node*>(check_.get()), static_cast<node*>(background_.get()),
                       static_cast<node*>(show_me_.get()), static_cast<node*>(details_.get())})
        if (part) part->off_owner(this);
    _scroll_list_row::on_destroy();
}

}  // namespace korvel
