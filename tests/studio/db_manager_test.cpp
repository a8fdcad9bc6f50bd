// The database service: the working copy, statements, rows and transactions.

#include "studio/_db_manager.h"

#include "support/test_database.h"

#include "runtime/core/guard.h"
#include "runtime/core/platform.h"
#include "runtime/storage/file_system.h"
#include "support/caught_errors.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <QFile>

namespace korvel {
namespace {

using testing::file_bytes;

using testing::game_folder;

_db_manager& connected() {
    auto& db = _db_manager::getInstance();
    db._db_init();
    EXPECT_TRUE(db._db_connect().ok);
    return db;
}

TEST(DbManager, FirstRunCopiesPrivatelyAndLaterRunsKeepTheUsersChanges) {
    game_folder folder;
    {
        application app(folder.options());
        auto& db = connected();
        EXPECT_EQ(db.working_copy_path(), folder.working_copy());
        const auto perms = QFile::permissions(folder.working_copy());
        EXPECT_TRUE(perms & QFileDevice::ReadOwner);
        EXPECT_EQ(perms & 0x00FF, 0) << "no one but the owner reads the working copy";
        db._db_query("UPDATE _config SET _value = ? WHERE _item = ?", {"2", "#_LANGUAGE"});
    }
    // A new version ships a different file: the working copy stays as it is.
    {
        auto shipped = database::open(folder.shipped());
        shipped.query("UPDATE _config SET _value = ? WHERE _item = ?", {"1", "#_LANGUAGE"});
        shipped.query("INSERT INTO _language_text VALUES (1, '#_NEW', 'New text')");
    }
    application app(folder.options());
    auto& db = connected();
    EXPECT_EQ(db.take("SELECT _value FROM _config WHERE _item = ?", {"#_LANGUAGE"})[0][0].to_text(), "2");
    EXPECT_TRUE(db.take("SELECT * FROM _language_text WHERE _id = ?", {"#_NEW"}).empty());
}

TEST(DbManager, OnIosTheWorkingCopyIsInTheDocumentsFolder) {
    game_folder folder;
    application app(folder.options("IOS 2.0"));
    auto& db = connected();
    EXPECT_TRUE(db.working_copy_path().startsWith(app.platform().files->documents_folder()));
    EXPECT_TRUE(QFile::exists(db.working_copy_path()));
    EXPECT_FALSE(QFile::exists(folder.working_copy()));
}

TEST(DbManager, AFailedCopyLeavesNothingAndIsReported) {
    game_folder folder;
    QFile::remove(folder.shipped());
    application app(folder.options());
    auto& db = _db_manager::getInstance();
    db._db_init();
    const db_connect_result r = db._db_connect();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.path, folder.working_copy());
    EXPECT_TRUE(r.reason.contains(folder.shipped())) << r.reason.toStdString();
    EXPECT_FALSE(QFile::exists(folder.working_copy()));
    EXPECT_TRUE(QDir(folder.storage()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no half-made copy";
    EXPECT_FALSE(db.connected());
}

TEST(DbManager, AFileThatIsNoDatabaseIsRefusedAndLeftAsItIs) {
    game_folder folder;
    QDir().mkpath(folder.storage());
    const QByteArray junk("this is a note, not a database, and it is long enough to have a header......");
    {
        QFile f(folder.working_copy());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    application app(folder.options());
    auto& db = _db_manager::getInstance();
    db._db_init();
    const db_connect_result r = db._db_connect();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.contains(folder.working_copy()));
    EXPECT_FALSE(r.reason.isEmpty());
    EXPECT_EQ(file_bytes(folder.working_copy()), junk);
    EXPECT_THROW(db._db_query("SELECT 1"), storage_error);
}

TEST(DbManager, RowsEmptyListsAndTheLastInsertedId) {
    game_folder folder;
    application app(folder.options());
    auto& db = connected();
    EXPECT_FALSE(db.query_result().has_value()) << "none before the first statement";
    EXPECT_FALSE(db.last_inserted_id().has_value());

    db._db_query("SELECT _id, _label FROM _language_text WHERE _id = ?", {"#_NOTHING"});
    ASSERT_TRUE(db.query_result().has_value());
    EXPECT_TRUE(db.query_result()->empty());
    db._clean_query_result();
    EXPECT_FALSE(db.query_result().has_value());

    db._db_query("INSERT INTO _user (_id, _username) VALUES (?, ?)", {42, "ana"});
    db._db_query("UPDATE _user SET _country = ? WHERE _id = ?", {"MX", 42});
    EXPECT_TRUE(db.query_result()->empty());
    EXPECT_EQ(db.last_inserted_id(), 42);

    db._db_query("SELECT _language_text._label FROM _language_text WHERE _language = ? AND _id = ?", {2, "#_YES"});
    EXPECT_EQ((*db.query_result())[0]["_label"].to_text(), QString::fromUtf8("Sí"));
}

TEST(DbManager, AFailingStatementRaisesWithoutItsValuesAndKeepsTheRows) {
    game_folder folder;
    application app(folder.options());
    auto& db = connected();
    db._db_query("SELECT _value FROM _config WHERE _item = ?", {"#_SOUND"});
    try {
        db._db_query("INSERT INTO _no_such_table VALUES (?)", {"secret-password-digest"});
        FAIL() << "a failing statement raises";
    } catch (const storage_error& e) {
        EXPECT_EQ(std::string(e.what()).find("secret-password-digest"), std::string::npos);
    }
    ASSERT_TRUE(db.query_result().has_value());
    EXPECT_EQ((*db.query_result())[0][0].to_text(), "#_YES") << "the rows of the last completed statement stay";
}

TEST(DbManager, AFailingStatementInATimerIsCaughtAndTheGameGoesOn) {
    game_folder folder;
    application app(folder.options());
    auto& db = connected();
    object owner;
    int later_calls = 0;
    app.time().after(&owner, 10, [&] { db._db_query("SELECT * FROM _missing WHERE _id = ?", {1}); });
    app.time().after(&owner, 20, [&] { ++later_calls; });
    app.time().advance(30);
    testing::expect_caught_errors(1);
    EXPECT_EQ(later_calls, 1);
}

TEST(DbManager, ATransactionKeepsAllOrNothing) {
    game_folder folder;
    application app(folder.options());
    auto& db = connected();
    EXPECT_THROW(db._atomically([&] {
        db._db_query("INSERT INTO _user (_id, _username) VALUES (?, ?)", {1, "half"});
        db._db_query("INSERT INTO _nowhere VALUES (1)");
    }),
                 storage_error);
    EXPECT_TRUE(db.take("SELECT * FROM _user").empty());
    db._atomically([&] {
        db._db_query("INSERT INTO _user (_id, _username) VALUES (?, ?)", {1, "whole"});
        db._db_query("INSERT INTO _score (_id, _user_id) VALUES (?, ?)", {1, 1});
    });
    EXPECT_EQ(db.take("SELECT * FROM _user").size(), 1);
    EXPECT_EQ(db.take("SELECT * FROM _score").size(), 1);
}

}  // namespace
}  // namespace korvel
