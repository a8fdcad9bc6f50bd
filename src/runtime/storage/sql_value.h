#pragma once
// One value of a SQL statement or result: null, an integer, a real number or a
// text, as SQLite stores them. Statements take their values only this way, so
// that nothing the player or the network typed ever becomes part of the SQL.

#include <QString>
#include <concepts>
#include <cstdint>
#include <variant>

namespace korvel {

enum class sql_type { null, integer, real, text };

class sql_value {
public:
    sql_value() = default;
    sql_value(std::nullptr_t) {}  // NOLINT: reads like SQL's NULL
    template <std::integral I>
    requires(!std::same_as<I, bool>) sql_value(I v)
        : data_(std::int64_t(v)) {}                            // NOLINT: any whole number (int, qint64, ...)
    sql_value(double v) : data_(v) {}                          // NOLINT
    sql_value(QString v) : data_(std::move(v)) {}              // NOLINT
    sql_value(const char* v) : data_(QString::fromUtf8(v)) {}  // NOLINT: else it would become a bool
    sql_value(bool) = delete;                                  // say 0 or 1, or "#_YES"

    sql_type type() const { return sql_type(data_.index()); }
    bool is_null() const { return type() == sql_type::null; }

    // The value as a whole number: reals are rounded half up, texts parsed, null is 0.
    std::int64_t to_int() const;
    // The value as a real number: texts parsed, null is 0.
    double to_double() const;
    // The value as text: numbers in their shortest form, null is empty.
    QString to_text() const;

    bool operator==(const sql_value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, QString> data_;
};

}  // namespace korvel
