#include "runtime/storage/sql_value.h"

#include "runtime/storage/sql_result.h"
#include "runtime/storage/storage_error.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace korvel {
namespace {

std::int64_t whole(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::floor(v + 0.5);
    if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

}  // namespace

std::int64_t sql_value::to_int() const {
    switch (type()) {
        case sql_type::null:
            return 0;
        case sql_type::integer:
            return std::get<std::int64_t>(data_);
        case sql_type::real:
            return whole(std::get<double>(data_));
        case sql_type::text: {
            const QString& t = std::get<QString>(data_);
            bool ok = false;
            const qlonglong n = t.trimmed().toLongLong(&ok);
            return ok ? n : whole(t.trimmed().toDouble());
        }
    }
    return 0;
}

double sql_value::to_double() const {
    switch (type()) {
        case sql_type::null:
            return 0;
        case sql_type::integer:
            return double(std::get<std::int64_t>(data_));
        case sql_type::real:
            return std::get<double>(data_);
        case sql_type::text:
            return std::get<QString>(data_).trimmed().toDouble();
    }
    return 0;
}

QString sql_value::to_text() const {
    switch (type()) {
        case sql_type::null:
            return {};
        case sql_type::integer:
            return QString::number(std::get<std::int64_t>(data_));
        case sql_type::real:
            return QString::number(std::get<double>(data_), 'g', QLocale::FloatingPointShortest);
        case sql_type::text:
            return std::get<QString>(data_);
    }
    return {};
}

const sql_value& sql_row::operator[](int column) const {
    if (column < 0 || column >= size())
        throw storage_error(QStringLiteral("no column %1 in a row of %2").arg(column).arg(size()));
    return values_[std::size_t(column)];
}

const sql_value& sql_row::operator[](const QString& column) const {
    const auto at = columns_->indexOf(column);
    if (at < 0) throw storage_error(QStringLiteral("no column \"%1\" in the row").arg(column));
    return values_[std::size_t(at)];
}

}  // namespace korvel
