#include "_module_screen_menues/_menu_buttons.h"

#include "_module_screen_menues/_front_layout.h"

namespace korvel::front {

button_specs mode_button(const QString& button_id, const QString& icon, const QString& title, const QString& layout,
                         double height) {
    return button_specs{
        ._id = button_id,
        ._template = layout,
        ._idle = {._bg = {._width = 400,
                          ._height = height,
                          ._line_stroke = 2,
                          ._line_color = palette::brass,
                          ._line_alpha = 0.7,
                          ._start_color = palette::walnut_hi,
                          ._end_color = palette::walnut,
                          ._radius = std::vector<double>{26, 26, 26, 26},
                          ._type = id::GRADIENT},
                  ._icon = {._symbol = icon},
                  ._textfield = {._font = QStringLiteral("font_main"),
                                 ._font_size = 44,
                                 ._color = palette::amber,
                                 ._label = title,
                                 ._autosize = auto_size::left}},
    };
}

button_specs tile_button(const QString& button_id, const QString& icon, const QString& label) {
    return button_specs{
        ._id = button_id,
        ._template = id::CUSTOM,
        ._idle = {._bg = {._width = 96,
                          ._height = 96,
                          ._line_stroke = 1,
                          ._line_color = palette::brass,
                          ._line_alpha = 0.35,
                          ._start_color = 0x10262A,
                          ._end_color = palette::ink,
                          ._radius = std::vector<double>{0, 0, 0, 0},
                          ._type = id::GRADIENT},
                  ._icon = {._symbol = icon},
                  ._textfield = {._font = QStringLiteral("secondary_font"),
                                 ._font_size = 12,
                                 ._color = palette::cream,
                                 ._align = text_align::center,
                                 ._leading = -2,
                                 ._label = label,
                                 ._multiline = true,
                                 ._wordWrap = true,
                                 ._width = 90,
                                 ._height = 30},
                  ._custom_pos = {._icon = {.x = {._px = QStringLiteral("0%"), ._bounds = id::center_X},
                                            .y = {._px = QStringLiteral("8%"), ._bounds = id::from_T}},
                                  ._label = {.x = {._px = QStringLiteral("0%"), ._bounds = id::center_X},
                                             .y = {._px = QStringLiteral("4%"), ._bounds = id::from_B}}}},
    };
}

button_specs text_button(const QString& button_id, const QString& caption, double width, double height) {
    return button_specs{
        ._id = button_id,
        ._template = id::TEXT_CENTER,
        ._idle = {._bg = {._width = width,
                          ._height = height,
                          ._line_stroke = 1,
                          ._line_color = palette::brass,
                          ._line_alpha = 0.7,
                          ._start_color = palette::walnut_hi,
                          ._end_color = palette::walnut,
                          ._radius = std::vector<double>{16, 16, 16, 16},
                          ._type = id::GRADIENT},
                  ._textfield = {._font = QStringLiteral("font_main"),
                                 ._font_size = 26,
                                 ._color = palette::amber,
                                 ._align = text_align::center,
                                 ._label = caption,
                                 ._width = width - 20,
                                 ._height = 36}},
    };
}

}  // namespace korvel::front
