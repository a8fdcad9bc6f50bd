#pragma once
// The rows of one statement, taken by the caller. A row reaches its fields by
// column index or by column name (the bare column name, also when the statement
// selects `table.column`).

#include "runtime/storage/sql_value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace korvel {

class sql_row {
public:
    sql_row(std::shared_ptr<const QStringList> columns, std::vector<sql_value> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    int size() const { return int(values_.size()); }
    // The field at a column index; throws storage_error past the end.
    const sql_value& operator[](int column) const;
    // The field of a column name; throws storage_error when the statement has no such column.
    const sql_value& operator[](const QString& column) const;
    // Whether the statement returned a column of that name.
    bool has(const QString& column) const { return columns_->contains(column); }
    const QStringList& columns() const { return *columns_; }

private:
    std::shared_ptr<const QStringList> columns_;
    std::vector<sql_value> values_;
};

class sql_result {
public:
    sql_result() : columns_(std::make_shared<QStringList>()) {}
    explicit sql_result(std::shared_ptr<const QStringList> columns, std::vector<sql_row> rows = {})
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    // The column names in the statement's order (also when no row came back).
    const QStringList& columns() const { return *columns_; }
    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    const sql_row& operator[](int row) const { return rows_.at(std::size_t(row)); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::shared_ptr<const QStringList> columns_;
    std::vector<sql_row> rows_;
};

}  // namespace korvel
