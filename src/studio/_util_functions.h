#pragma once
// Helpers that the whole game shares, above all the unit model: every liquid
// amount is a pour time in milliseconds, 4000 ms to the ounce, and these
// functions turn amounts into the texts the player reads (ounces with
// fraction glyphs, or millilitres at 29.574 ml to the ounce), picker texts
// back into pour times, and durations into "00:00" timer texts. Beside that:
// colours, record lookup, distances, and the account form checks. No state.
//
// Options and records are structs, so a deep copy of one is a plain copy:
// there is no cloning helper.

#include "runtime/display/geometry.h"
#include "studio/_vocabulary.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace korvel {

class node;

// The nearest whole number, halves up: floor(x + 0.5). Not a number gives 0;
// infinities clamp to the integer range.
std::int64_t round_half_up(double x);
// x truncated toward zero to a whole number, with the same guards.
std::int64_t truncate_to_integer(double x);
// A number in its shortest form that reads back to the same value: 2.5, 3, 0.1.
QString number_text(double x);

struct rgb_channels {
    int r = 0;
    int g = 0;
    int b = 0;
};

class _util_functions {
public:
    static constexpr double MS_PER_OUNCE = 4000;
    static constexpr double ML_PER_OUNCE = 29.574;

    // The amount as the player reads it, in the measure unit of the settings.
    // `kind` is id::LIQUID (a pour time), id::TIME (a duration) or id::UNIT (a
    // count of `item`: scoops for id::ICE, else pieces). Any other kind gives a
    // null text.
    static QString get_unit_text(double value, const QString& kind, const QString& item = {});
    // The amount as a number: tenths of seconds for id::TIME, ounces or
    // millilitres for id::LIQUID, the value itself for any other kind.
    static double convert_to_unit(double value, const QString& kind);
    // A picker text back to whole milliseconds: "1/3" is 1333, "1.5" ounces is
    // 6000, "16" is 64000. A text that is no number, or another kind, gives 0.
    static int convert_to_time(const QString& text, const QString& kind);

    // Two-digit minutes and seconds: 62000 ms reads "01:02"; hours are dropped
    // and a negative duration wraps within the hour.
    static QString _format_timer(double milliseconds);
    // n with a leading "0" below 10.
    static QString format(std::int64_t n);

    // Darkens (id::DARKEN) or brightens (id::BRIGHTEN) each channel by a percent
    // from 0 to 100; another mode leaves the colour as it is.
    static std::uint32_t _light_color(std::uint32_t color, double percent = 0, const QString& mode = id::DARKEN);
    // The same for a colour written as text, such as "0xffffff".
    static std::uint32_t _light_color(const QString& color, double percent = 0, const QString& mode = id::DARKEN);
    static rgb_channels hexToRgb(std::uint32_t color);
    static std::uint32_t rgbToHex(int r, int g, int b);

    // The last record whose field equals the value, or null.
    template <class Record, class Field, class Value>
    static const Record* _find_in_object_array(const Value& value, const std::vector<Record>& records,
                                               Field Record::*field) {
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if ((*it).*field == value) return &*it;
        return nullptr;
    }

    static double _distance(point a, point b);
    // The stage position of the point (x, y) taken in the node's own space: the
    // node's stage origin moved once more by its own position.
    static point _localToGlobal(const node& n);

    // Whether the text holds, anywhere in it, something shaped like an e-mail address.
    static bool _isValidEmail(const QString& text);
    // id::NONE, id::PASSWORD_NO_MATCH, or id::PASSWORD_TOO_SHORT (which wins).
    static QString _checkPasswords(const QString& password, const QString& repeated);
};

}  // namespace korvel
