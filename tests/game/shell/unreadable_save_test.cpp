// A working copy that cannot be read, in each way it can be damaged: the game
// never crashes, names the file and the reason in its dialog, and starting
// afresh keeps the damaged file whole beside a new copy of the shipped one.

#include "game/front/front_fixture.h"

#include "_module_general/_ui_componets/_message_box_default.h"
#include "_storage_notice.h"
#include "runtime/core/guard.h"
#include "runtime/device/life_cycle.h"
#include "runtime/storage/database.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace korvel {
namespace {

using testing::file_bytes;
using testing::write_file;

using testing::front_game;

QString shipped() { return QDir(testing::app_folder()).filePath(QString::fromLatin1(_db_manager::DB_NAME)); }

// Each kind of damage, made from the shipped file.
struct damage {
    const char* name;
    db_problem problem;
    std::function<void(const QString& path)> make;
};

const damage kinds[] = {
    {"a zero-length file", db_problem::empty, [](const QString& p) { write_file(p, {}); }},
    {"garbage", db_problem::not_a_database, [](const QString& p) { write_file(p, QByteArray(8192, '\x5a')); }},
    {"a file cut short", db_problem::damaged,
     [](const QString& p) { write_file(p, file_bytes(shipped()).left(6000)); }},
    {"a damaged page", db_problem::damaged,
     [](const QString& p) {
         QByteArray b = file_bytes(shipped());
         b.replace(3 * 4096 + 8, 3000, QByteArray(3000, '\x7f'));
         write_file(p, b);
     }},
    {"a file of another schema", db_problem::other_schema,
     [](const QString& p) {
         database other = database::open(p, {.create = true});
         other.execute_script(
             "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'x');");
     }},
};

_message_box_default* notice_of(front_game& g) {
    for (int i = 0; i < g.st().child_count(); ++i)
        if (auto* d = dynamic_cast<_message_box_default*>(g.st().child_at(i));
            d && d->button(storage_notice::START_AFRESH))
            return d;
    return nullptr;
}

// Starts the game and lets its first frame run; the notice shown, or null.
_message_box_default* start_to_notice(front_game& g) {
    g.start();
    g.wait(100);
    return notice_of(g);
}

TEST(unreadable_save, EachKindOfDamageIsToldAndStartingAfreshKeepsTheFile) {
    for (const damage& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto storage = std::make_shared<QTemporaryDir>();
        const QString working = QDir(storage->path()).filePath(QString::fromLatin1(_db_manager::DB_NAME));
        kind.make(working);
        const QByteArray damaged = file_bytes(working);
        const int errors_before = caught_errors();
        {
            front_game g(480, 800, storage);
            _message_box_default* notice = start_to_notice(g);
            ASSERT_TRUE(g.shell->unreadable());
            EXPECT_EQ(g.shell->unreadable()->problem, kind.problem) << g.shell->unreadable()->reason.toStdString();
            EXPECT_EQ(g.screen(), nullptr) << "no screen runs on a file that cannot be read";
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->message()->_text().contains(working));
            EXPECT_EQ(file_bytes(working), damaged) << "the file is never changed";

            g.tap(*notice->button(storage_notice::START_AFRESH));
            g.wait(3000);
            EXPECT_FALSE(g.shell->unreadable());
            EXPECT_NE(g.screen(), nullptr);
            EXPECT_EQ(file_bytes(working + ".damaged"), damaged) << "kept whole beside the new copy";
            EXPECT_TRUE(_db_manager::getInstance()._db_connect().ok);
        }
        EXPECT_EQ(caught_errors(), errors_before);
    }
}

TEST(unreadable_save, AnEarlierDamagedFileIsNeverOverwrittenAndQuitLeaves) {
    auto storage = std::make_shared<QTemporaryDir>();
    const QString working = QDir(storage->path()).filePath(QString::fromLatin1(_db_manager::DB_NAME));
    write_file(working + ".damaged", "the first damaged file");
    write_file(working, {});
    {
        front_game g(480, 800, storage);
        _message_box_default* notice = start_to_notice(g);
        ASSERT_NE(notice, nullptr);
        g.tap(*notice->button(storage_notice::START_AFRESH));
        g.wait(100);
    }
    EXPECT_EQ(file_bytes(working + ".damaged"), "the first damaged file");
    EXPECT_TRUE(QFile::exists(working + ".damaged-2"));

    write_file(working, "garbage that is no database at all, long enough for a header, and more");
    front_game g(480, 800, storage);
    _message_box_default* notice = start_to_notice(g);
    ASSERT_NE(notice, nullptr);
    g.tap(*notice->button(storage_notice::QUIT));
    EXPECT_TRUE(g.app->platform().life->exit_requested());
    EXPECT_TRUE(QFile::exists(working));
}

TEST(unreadable_save, TheNoticeSpeaksEnglishOrSpanish) {
    const db_connect_result failure{.path = "/home/ana/korvel.db", .problem = db_problem::damaged};
    EXPECT_TRUE(storage_notice::message(failure, false).contains("is damaged"));
    EXPECT_TRUE(storage_notice::message(failure, true).contains("está dañado"));
    EXPECT_TRUE(storage_notice::message(failure, true).contains("/home/ana/korvel.db"));
}

}  // namespace
}  // namespace korvel
