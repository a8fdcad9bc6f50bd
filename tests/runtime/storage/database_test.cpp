// The SQLite connection: bound values, typed rows, errors without values,
// transactions and opening files that are missing or no database.

#include "runtime/storage/database.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

struct Database : ::testing::Test {
    QTemporaryDir dir;
    database db;
    void SetUp() override {
        db = database::open(dir.filePath("t.db"), {.create = true});
        db.execute_script(
            "CREATE TABLE t (_id INTEGER PRIMARY KEY, _name TEXT UNIQUE, _amount REAL, _note TEXT);"
            "CREATE TABLE u (_id INTEGER, _label TEXT);");
    }
    int count(const char* table) { return int(db.query(QString("SELECT COUNT(*) FROM ") + table)[0][0].to_int()); }
};

TEST_F(Database, BoundTextIsDataNeverSql) {
    const QStringList hostile = {"O'Brien", "x\"); DROP TABLE t; --", "'; DROP TABLE t; --", "?", "a\nb", "ñandú 🍸"};
    for (const auto& text : hostile) db.query("INSERT INTO t (_name) VALUES (?)", {text});
    EXPECT_EQ(count("t"), hostile.size()) << "the table survives every value";
    for (const auto& text : hostile) {
        auto rows = db.query("SELECT _name FROM t WHERE _name = ?", {text});
        ASSERT_EQ(rows.size(), 1) << text.toStdString();
        EXPECT_EQ(rows[0]["_name"].to_text(), text);
    }
}

TEST_F(Database, RowsAreTypedAndNamedByBareColumn) {
    db.query("INSERT INTO t (_id, _name, _amount, _note) VALUES (?, ?, ?, ?)", {7, "gin", 1.25, nullptr});
    db.query("INSERT INTO u VALUES (?, ?)", {7, "Gin"});
    auto rows = db.query("SELECT t._id, t._amount, t._note, u._label FROM t LEFT OUTER JOIN u ON u._id = t._id");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.columns(), QStringList({"_id", "_amount", "_note", "_label"}));
    const auto& r = rows[0];
    EXPECT_EQ(r["_id"].type(), sql_type::integer);
    EXPECT_EQ(r["_id"].to_int(), 7);
    EXPECT_EQ(r["_amount"].type(), sql_type::real);
    EXPECT_DOUBLE_EQ(r[1].to_double(), 1.25);
    EXPECT_TRUE(r["_note"].is_null());
    EXPECT_EQ(r[3].to_text(), "Gin");
    EXPECT_THROW(r["_missing"], storage_error);
    EXPECT_THROW(r[4], storage_error);

    auto none = db.query("SELECT _id FROM t WHERE _id = ?", {99});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.columns(), QStringList({"_id"}));
    EXPECT_TRUE(db.query("UPDATE t SET _amount = 2 WHERE _id = ?", {7}).empty());
}

TEST_F(Database, ValueConversionsFollowTheGameRounding) {
    struct row {
        sql_value v;
        std::int64_t as_int;
        QString as_text;
    };
    const row table[] = {
        {sql_value(), 0, ""},          {sql_value(2.5), 3, "2.5"},
        {sql_value(-2.5), -2, "-2.5"}, {sql_value(0.1), 0, "0.1"},
        {sql_value("42"), 42, "42"},   {sql_value(qint64(1) << 40), 1LL << 40, "1099511627776"},
        {sql_value(" 7 "), 7, " 7 "},
    };
    for (const auto& r : table) {
        EXPECT_EQ(r.v.to_int(), r.as_int) << r.as_text.toStdString();
        EXPECT_EQ(r.v.to_text(), r.as_text);
    }
}

TEST_F(Database, LastInsertedIdSurvivesLaterUpdates) {
    EXPECT_EQ(db.last_inserted_id(), 0);
    db.query("INSERT INTO t (_name) VALUES (?)", {"a"});
    db.query("INSERT INTO t (_name) VALUES (?)", {"b"});
    const auto id = db.last_inserted_id();
    EXPECT_EQ(id, 2);
    db.query("UPDATE t SET _note = ? WHERE _id = ?", {"n", id});
    EXPECT_EQ(db.changes(), 1);
    EXPECT_EQ(db.last_inserted_id(), id);
}

TEST_F(Database, FailuresThrowWithoutTheBoundValues) {
    const QString secret = "hunter2-secret";
    db.query("INSERT INTO t (_name) VALUES (?)", {secret});
    const struct {
        QString sql;
        std::vector<sql_value> values;
    } failing[] = {
        {"INSERT INTO t (_name) VALUES (?)", {secret}},             // unique constraint
        {"INSERT INTO nowhere VALUES (?)", {secret}},               // no such table
        {"SELECT * FROM t WHERE _name = ? AND _id = ?", {secret}},  // a value too few
        {"SELECT 1; SELECT 2", {}},                                 // two statements
    };
    for (const auto& f : failing) {
        try {
            db.query(f.sql, f.values);
            ADD_FAILURE() << "no error for " << f.sql.toStdString();
        } catch (const storage_error& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
            EXPECT_NE(message.find("SQL error"), std::string::npos) << message;
        }
    }
    EXPECT_EQ(count("t"), 1) << "the connection goes on after an error";
}

TEST_F(Database, TransactionRollsBackOnExceptionAndCommitsWhenAsked) {
    EXPECT_THROW(atomically(db,
                            [&] {
                                db.query("INSERT INTO t (_name) VALUES (?)", {"first"});
                                db.query("INSERT INTO t (_name) VALUES (?)", {"first"});  // throws
                            }),
                 storage_error);
    EXPECT_EQ(count("t"), 0);
    EXPECT_FALSE(db.in_transaction());

    {
        transaction outer(db);
        db.query("INSERT INTO t (_name) VALUES (?)", {"kept"});
        {
            transaction inner(db);
            db.query("INSERT INTO t (_name) VALUES (?)", {"dropped"});
        }  // the inner savepoint rolls back alone
        outer.commit();
    }
    auto rows = db.query("SELECT _name FROM t");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].to_text(), "kept");

    transaction tx(db);
    tx.commit();
    EXPECT_THROW(tx.commit(), storage_error);
}

TEST(DatabaseOpen, MissingOrForeignFilesAreRefusedWithPathAndReason) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.db");
    try {
        database::open(missing);
        ADD_FAILURE() << "a missing file opened";
    } catch (const storage_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.toStdString()), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(missing)) << "opening never creates the file";

    const QString text = dir.filePath("text.db");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        database::open(text);
        ADD_FAILURE() << "a text file opened as a database";
    } catch (const storage_error& e) {
        EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
    }
    EXPECT_EQ(QFileInfo(text).size(), 4096) << "the file is left as it is";

    auto db = database::open(dir.filePath("fresh.db"), {.create = true});
    db.query("CREATE TABLE a (x)");
    EXPECT_TRUE(db.integrity_problems().isEmpty());
    db.close();
    EXPECT_THROW(db.query("SELECT 1"), storage_error);
}

}  // namespace
}  // namespace korvel
