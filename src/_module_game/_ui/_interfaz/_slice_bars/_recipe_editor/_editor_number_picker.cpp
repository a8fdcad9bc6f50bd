#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_editor/_editor_number_picker.h"

#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_textfield.h"

namespace korvel {

namespace {
constexpr double PANEL_W = 420, COLUMNS = 5, CELL = 64, CELL_GAP = 12, TITLE_H = 50;
}  // namespace

_editor_number_picker::_editor_number_picker(number_picker_specs specs, std::function<void(int)> answered)
    : specs_(std::move(specs)), answered_(std::move(answered)) {}

void _editor_number_picker::on_added_to_stage() {
    if (built_) return;
    built_ = true;
    build();
}

void _editor_number_picker::build() {
    // The cover spans the screen wherever the editor stands.
    const point origin = parent() ? parent()->local_to_global({0, 0}) : point{};
    move_to(-origin.x, -origin.y);
    auto* cover = add<shape>();
    cover->fill(0x000000, 0.55);
    cover->draw_rect(0, 0, layout::screen_width(), layout::screen_height());

    const int count = std::max(1, specs_._last - specs_._first + 1);
    const int rows = int(std::ceil(count / COLUMNS));
    const double panel_h = TITLE_H + rows * (CELL + CELL_GAP) + CELL_GAP;
    auto* panel = add<_rectangle>(rectangle_specs{._width = PANEL_W,
                                                  ._height = panel_h,
                                                  ._line_stroke = 2,
                                                  ._line_color = 0xC89B4A,
                                                  ._line_alpha = 1,
                                                  ._start_color = 0x1E3B3A,
                                                  ._end_color = 0x0F2221,
                                                  ._radius = {12, 12, 12, 12},
                                                  ._type = id::GRADIENT});
    const double px = (layout::screen_width() - panel->width()) / 2;
    const double py = (layout::screen_height() - panel->height()) / 2;
    panel->move_to(px, py);
    auto* title = add<_textfield>(
        textfield_specs{._font_size = 26, ._color = 0xF2C14E, ._label = QString(), ._width = PANEL_W, ._height = 34});
    title->_text(specs_._title);
    title->move_to(px, py + layout::down(8));

    const double row_w = COLUMNS * CELL + (COLUMNS - 1) * CELL_GAP;
    for (int i = 0; i < count; ++i) {
        const int value = specs_._first + i;
        const bool current = value == specs_._current;
        auto* b = add<_button_regular>(button_specs{._id = QString::number(value),
                                                    ._template = id::TEXT_CENTER,
                                                    ._idle = {._bg = {._width = CELL,
                                                                      ._height = CELL,
                                                                      ._line_stroke = 2,
                                                                      ._line_color = current ? 0xF2C14E : 0x379BF1,
                                                                      ._line_alpha = 1,
                                                                      ._start_color = 0x379BF1,
                                                                      ._end_color = 0x1668AC,
                                                                      ._radius = {8, 8, 8, 8},
                                                                      ._type = id::GRADIENT},
                                                              ._textfield = {._font_size = 30,
                                                                             ._color = 0xFFFFFF,
                                                                             ._label = QString::number(value),
                                                                             ._width = CELL - 8,
                                                                             ._height = 36}}});
        const int col = i % int(COLUMNS), row = i / int(COLUMNS);
        b->move_to(px + layout::across((PANEL_W - row_w) / 2 + col * (CELL + CELL_GAP)),
                   py + layout::down(TITLE_H + row * (CELL + CELL_GAP)));
        b->on(pointer_events::DOWN, this, [this, value](event&) {
            auto answered = answered_;
            destroy();
            if (answered) answered(value);
        });
        numbers_.push_back(b);
    }
}

}  // namespace korvel
