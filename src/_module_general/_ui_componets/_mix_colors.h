#pragma once
// The colour of a drink. The ingredient table names each ingredient's colour
// from a palette of twelve; the recipient view turns the names into RGB and
// folds the distinct colours of a drink from left to right with
// mixing_colors(). The mixing is a hand-drawn table, not colour arithmetic:
// it is not symmetric (the colour mixed so far comes first), and only the
// pairs that it lacks fall back to the per-channel average.
//
// Every operation is a pure, allocation-free function of its arguments.

#include <QString>
#include <cstdint>

namespace korvel {

class _mix_colors {
public:
    using colour = std::uint32_t;

    // The palette, in the order of the ingredient table's colour names.
    static constexpr colour _NONE = 0xE7FBFF;  // clear ingredients
    static constexpr colour _WHITE = 0xFFFFFF;
    static constexpr colour _BLUE = 0x012881;
    static constexpr colour _BORDO = 0x802456;
    static constexpr colour _BROWN = 0x220000;
    static constexpr colour _GREEN = 0x00CA13;
    static constexpr colour _DARK_GREEN = 0x245000;
    static constexpr colour _LIGHT_BROWN = 0xE9D9A7;
    static constexpr colour _ORANGE = 0xFFCC1A;
    static constexpr colour _RED = 0xFF2C2C;
    static constexpr colour _YELLOW = 0xFFF662;
    static constexpr colour _PINK = 0xFF99CC;

    // The RGB of a colour name such as "#_GREEN"; any other text is _NONE.
    static colour get_hex_color(const QString& _color);
    // `color_2` mixed into `color_1`. _NONE first gives the second colour as it is.
    static colour mixing_colors(colour color_1 = 0, colour color_2 = 0);

private:
    // The per-channel average, each byte rounded down.
    static colour averageColour(colour colour1, colour colour2);
    // The mixing table's value for a pair, or 0 when the table has none.
    static colour table_entry(colour color_1, colour color_2);
};

}  // namespace korvel
