#include "_module_general/_ui_componets/_mix_colors.h"

#include <array>

namespace korvel {

namespace {

using colour = _mix_colors::colour;
using mc = _mix_colors;

// Columns of the mixing table: the colour added.
constexpr std::array<colour, 12> columns = {mc::_NONE,   mc::_WHITE, mc::_BLUE,       mc::_BORDO,
                                            mc::_BROWN,  mc::_GREEN, mc::_DARK_GREEN, mc::_LIGHT_BROWN,
                                            mc::_ORANGE, mc::_RED,   mc::_PINK,       mc::_YELLOW};

struct table_row {
    colour first;
    std::array<colour, 12> with;  // by column; 0: no entry
};

// One row per colour mixed so far. The asymmetries are the drawing's own.
constexpr std::array<table_row, 11> rows = {{
    {mc::_WHITE,
     {0xFFFFFF, 0xFFFFFF, 0x295FFE, 0xF1A5A5, 0x976C6C, 0x91F794, 0x4C7E23, 0xF8F3E3, 0xFFEBA5, 0xFFA5A5, 0xFFCCCC,
      0xFCF9D0}},
    {mc::_BLUE,
     {0x012881, 0x295FFE, 0x012881, 0x802456, 0x272F5A, 0x085275, 0x085275, 0x3E4881, 0x720772, 0x802456, 0x802456,
      0x3C5420}},
    {mc::_BORDO,
     {0x802456, 0xF1A5A5, 0x802456, 0x802456, 0x6F1F3C, 0x554339, 0x554339, 0xA9798A, 0xAA4F39, 0xAA1839, 0xAA1839,
      0xAA6D39}},
    {mc::_BROWN,
     {0x220000, 0x976C6C, 0x272F5A, 0x6F1F3C, 0x220000, 0x274B05, 0x274B05, 0x93A582, 0xA75E05, 0xA70B05, 0xA70B05,
      0xA78B05}},
    {mc::_GREEN,
     {0x00CA13, 0x91F794, 0x085275, 0x554339, 0x274B05, 0x00CA13, 0x00CA13, 0x93A582, 0x809300, 0x804000, 0x804000,
      0x80C000}},
    {mc::_DARK_GREEN,
     {0x00CA13, 0x4C7E23, 0x085275, 0x554339, 0x274B05, 0x245000, 0x245000, 0x3F4936, 0x433B02, 0x542A01, 0x804000,
      0x424600}},
    {mc::_LIGHT_BROWN,
     {0xE9D9A7, 0xF8F3E3, 0x3E4881, 0xA9798A, 0x93A582, 0x93A582, 0x3F4936, 0xE9D9A7, 0xD3AF82, 0xD38582, 0xD38582,
      0xD3C582}},
    {mc::_ORANGE,
     {0xFFCC1A, 0xFFEBA5, 0x720772, 0xAA4F39, 0xA75E05, 0x809300, 0x809300, 0x433B02, 0xFFCC1A, 0xFF5300, 0xFF5300,
      0xFFD200}},
    {mc::_RED,
     {0xFF2C2C, 0xFFA5A5, 0x802456, 0xAA1839, 0xA70B05, 0x804000, 0x542A01, 0xD38582, 0xFF5300, 0xFF2C2C, 0xFF2C2C,
      0xFF8000}},
    {mc::_PINK,
     {0xFF2C2C, 0xFFA5A5, 0x802456, 0xAA1839, 0xA70B05, 0x804000, 0x804000, 0xD38582, 0xFF5300, 0xFF2C2C, 0xFF99CC,
      0xFF8000}},
    // Yellow then green has no entry of its own: it averages.
    {mc::_YELLOW,
     {0xFFF662, 0xFCF9D0, 0x3C5420, 0xAA6D39, 0xA78B05, 0, 0x424600, 0xD3C582, 0xFFD200, 0xFF8000, 0xFF8000, 0xFFF662}},
}};

struct named_colour {
    const char* name;
    colour rgb;
};

constexpr std::array<named_colour, 12> names = {{{"#_NONE", mc::_NONE},
                                                 {"#_WHITE", mc::_WHITE},
                                                 {"#_BLUE", mc::_BLUE},
                                                 {"#_BORDO", mc::_BORDO},
                                                 {"#_BROWN", mc::_BROWN},
                                                 {"#_GREEN", mc::_GREEN},
                                                 {"#_DARK_GREEN", mc::_DARK_GREEN},
                                                 {"#_LIGHT_BROWN", mc::_LIGHT_BROWN},
                                                 {"#_ORANGE", mc::_ORANGE},
                                                 {"#_RED", mc::_RED},
                                                 {"#_YELLOW", mc::_YELLOW},
                                                 {"#_PINK", mc::_PINK}}};

}  // namespace

colour _mix_colors::get_hex_color(const QString& _color) {
    for (const auto& n : names)
        if (_color == QLatin1String(n.name)) return n.rgb;
    return _NONE;
}

colour _mix_colors::mixing_colors(colour color_1, colour color_2) {
    if (color_1 == _NONE) return color_2;
    const colour entry = table_entry(color_1, color_2);
    return entry != 0 ? entry : averageColour(color_1, color_2);
}

colour _mix_colors::table_entry(colour color_1, colour color_2) {
    for (const auto& row : rows) {
        if (row.first != color_1) continue;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c] == color_2) return row.with[c];
        return 0;
    }
    return 0;
}

colour _mix_colors::averageColour(colour colour1, colour colour2) {
    colour out = 0;
    for (int shift : {16, 8, 0}) {
        const colour a = (colour1 >> shift) & 0xFF;
        const colour b = (colour2 >> shift) & 0xFF;
        out |= ((a + b) / 2) << shift;
    }
    return out;
}

}  // namespace korvel
