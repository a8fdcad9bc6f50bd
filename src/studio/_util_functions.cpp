#include "studio/_util_functions.h"

#include "runtime/display/node.h"
#include "studio/_locale.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvel {
namespace {

std::int64_t clamp_to_integer(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = double(std::numeric_limits<std::int64_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int64_t>::max());
    if (x <= lo) return std::numeric_limits<std::int64_t>::min();
    if (x >= hi) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(x);
}

// The glyph of an ounce text by the fractional part of the amount; above the
// last bound the amount counts as the next whole ounce.
struct fraction_glyph {
    double up_to;
    const char16_t* glyph;
};
constexpr std::array<fraction_glyph, 8> ounce_glyphs{{
    {0.062, u""},
    {0.099, u"1/16"},
    {0.187, u"\u215B"},
    {0.291, u"\u00BC"},
    {0.416, u"\u2153"},
    {0.58, u"\u00BD"},
    {0.705, u"\u2154"},
    {0.875, u"\u00BE"},
}};

// Picker fractions and their pour times, truncated as the picker reads them.
struct fraction_time {
    const char* text;
    int ms;
};
constexpr std::array<fraction_time, 7> fraction_times{{
    {"1/16", 250},
    {"1/8", 500},
    {"1/4", 1000},
    {"1/3", 1333},
    {"1/2", 2000},
    {"2/3", 2666},
    {"3/4", 3000},
}};

QString ounce_text(double ms) {
    const double ounces = ms / _util_functions::MS_PER_OUNCE;
    std::int64_t whole = truncate_to_integer(ounces);
    const double d = ounces - double(whole);
    QString glyph;
    bool rounded_up = true;
    for (const auto& g : ounce_glyphs) {
        if (d <= g.up_to) {
            glyph = QString::fromUtf16(g.glyph);
            rounded_up = false;
            break;
        }
    }
    if (rounded_up) ++whole;
    const QString unit = QStringLiteral(" oz.");
    if (whole <= 0) return glyph + unit;
    // "1 1/16" keeps its blank so that it does not read as eleven sixteenths;
    // the single-character glyphs need none.
    const QString gap = glyph == QLatin1String("1/16") ? QStringLiteral(" ") : QString();
    return QString::number(whole) + gap + glyph + unit;
}

double tenths_of_seconds(double ms) { return double(truncate_to_integer(ms / 100)) / 10; }

}  // namespace

std::int64_t round_half_up(double x) { return clamp_to_integer(std::floor(x + 0.5)); }

std::int64_t truncate_to_integer(double x) { return clamp_to_integer(std::trunc(x)); }

QString number_text(double x) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (x == 0) return QStringLiteral("0");
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    if (ec != std::errc()) return QString::number(x, 'g', 17);
    return QString::fromLatin1(buf.data(), int(end - buf.data()));
}

QString _util_functions::get_unit_text(double value, const QString& kind, const QString& item) {
    if (kind == id::TIME) {
        const double seconds = tenths_of_seconds(value);
        return seconds > 0 ? number_text(seconds) + QStringLiteral(" sec.") : QString(QLatin1String(""));
    }
    if (kind == id::LIQUID) {
        if (_locale::current().measure_unit == id::OZ) return ounce_text(value);
        return QString::number(round_half_up(value / MS_PER_OUNCE * ML_PER_OUNCE)) + QStringLiteral(" ml.");
    }
    if (kind == id::UNIT)
        return number_text(value) + (item == id::ICE ? QStringLiteral(" scoop.") : QStringLiteral(" pc."));
    return QString();
}

double _util_functions::convert_to_unit(double value, const QString& kind) {
    if (kind == id::TIME) return tenths_of_seconds(value);
    if (kind == id::LIQUID) {
        const double ounces = value / MS_PER_OUNCE;
        return _locale::current().measure_unit == id::OZ ? ounces : ounces * ML_PER_OUNCE;
    }
    return value;
}

int _util_functions::convert_to_time(const QString& text, const QString& kind) {
    double factor = 0;
    if (kind == id::LIQUID) {
        for (const auto& f : fraction_times)
            if (text == QLatin1String(f.text)) return f.ms;
        factor = MS_PER_OUNCE;
    } else if (kind == id::TIME) {
        factor = 1000;
    } else {
        return 0;
    }
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return 0;
    const std::int64_t ms = truncate_to_integer(number * factor);
    if (ms > std::numeric_limits<int>::max() || ms < std::numeric_limits<int>::min()) return 0;
    return int(ms);
}

QString _util_functions::_format_timer(double milliseconds) {
    if (!std::isfinite(milliseconds)) milliseconds = 0;
    const std::int64_t s = clamp_to_integer(std::floor(milliseconds / 1000));
    auto non_negative_mod = [](std::int64_t a, std::int64_t m) { return ((a % m) + m) % m; };
    auto floor_div = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const std::int64_t minutes = non_negative_mod(floor_div(s, 60), 60);
    const std::int64_t seconds = non_negative_mod(s, 60);
    return format(minutes) + QLatin1Char(':') + format(seconds);
}

QString _util_functions::format(std::int64_t n) {
    return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

std::uint32_t _util_functions::_light_color(std::uint32_t color, double percent, const QString& mode) {
    if (std::isnan(percent)) percent = 0;
    percent = std::clamp(percent, 0.0, 100.0);
    const bool darken = mode == id::DARKEN;
    if (!darken && mode != id::BRIGHTEN) return color;
    const double factor = darken ? 1 - percent / 100 : percent / 100;
    auto shade = [&](int channel) {
        const double v = darken ? channel * factor : channel + (255 - channel) * factor;
        return int(round_half_up(v));
    };
    const rgb_channels c = hexToRgb(color);
    return rgbToHex(shade(c.r), shade(c.g), shade(c.b));
}

std::uint32_t _util_functions::_light_color(const QString& color, double percent, const QString& mode) {
    QString t = color.trimmed();
    bool ok = false;
    std::uint32_t value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        value = t.mid(2).toUInt(&ok, 16);
    } else if (t.startsWith(QLatin1Char('#'))) {
        value = t.mid(1).toUInt(&ok, 16);
    } else {
        value = t.toUInt(&ok, 10);
    }
    return _light_color(ok ? value : 0u, percent, mode);
}

rgb_channels _util_functions::hexToRgb(std::uint32_t color) {
    return {int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF)};
}

std::uint32_t _util_functions::rgbToHex(int r, int g, int b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

double _util_functions::_distance(point a, point b) { return std::hypot(b.x - a.x, b.y - a.y); }

point _util_functions::_localToGlobal(const node& n) { return n.local_to_global({n.x(), n.y()}); }

bool _util_functions::_isValidEmail(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("[A-Za-z0-9._-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
    return shape.match(text).hasMatch();
}

QString _util_functions::_checkPasswords(const QString& password, const QString& repeated) {
    QString result = id::NONE;
    if (password != repeated) result = id::PASSWORD_NO_MATCH;
    if (password.size() < 6) result = id::PASSWORD_TOO_SHORT;
    return result;
}

}  // namespace korvel
