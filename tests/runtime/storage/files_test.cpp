// Folders, atomic copies and the named key-value stores.

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/storage/file_system.h"
#include "runtime/storage/key_value_store.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

using testing::file_bytes;
using testing::write_file;

struct Files : ::testing::Test {
    QTemporaryDir app_dir, storage_dir;
    desktop_file_system files{app_dir.path(), storage_dir.path(), storage_dir.filePath("Documents")};
};

TEST_F(Files, CopyIsWholeAndPrivateWhenAsked) {
    QByteArray content(300000, '\0');
    for (int i = 0; i < content.size(); ++i) content[i] = char(i * 7);
    write_file(app_dir.filePath("korvel.db"), content);

    const QString target = storage_dir.filePath("sub/korvel.db");
    files.copy("korvel.db", target, {.private_file = true});
    EXPECT_EQ(file_bytes(target), content);
    EXPECT_EQ(files.size(target), content.size());
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFile::permissions(target) & others) << "readable by its owner only";
    EXPECT_EQ(QDir(storage_dir.filePath("sub")).entryList(QDir::Files), QStringList({"korvel.db"}))
        << "no temporary file is left beside the copy";
}

TEST_F(Files, FailedCopyLeavesTheTargetAsItWas) {
    const QString target = storage_dir.filePath("korvel.db");
    write_file(target, "old");
    EXPECT_THROW(files.copy("nothing.db", target, {.replace = true}), storage_error);
    write_file(app_dir.filePath("new.db"), "new");
    EXPECT_THROW(files.copy("new.db", target), storage_error) << "no replacing unless asked";
    EXPECT_EQ(file_bytes(target), "old");
    EXPECT_EQ(QDir(storage_dir.path()).entryList(QDir::Files), QStringList({"korvel.db"}));
    try {
        files.copy("nothing.db", storage_dir.filePath("x.db"));
    } catch (const storage_error& e) {
        EXPECT_NE(std::string(e.what()).find("nothing.db"), std::string::npos) << "the message names the path";
    }
    EXPECT_FALSE(files.exists(storage_dir.filePath("x.db")));
    EXPECT_EQ(files.size("nothing.db"), -1);
    EXPECT_TRUE(files.remove(target));
    EXPECT_FALSE(files.exists(target));
}

TEST_F(Files, StoresRoundTripAcrossRuns) {
    {
        file_key_value_stores stores(files);
        auto& so = stores.open("korvel_SO");
        EXPECT_FALSE(so.has("nextIngredientBannerShowed"));
        so.set("nextIngredientBannerShowed", "true");
        so.set("quote", "a \"b\" \n c");
        so.set("gone", "1");
        so.remove("gone");
        EXPECT_EQ(&stores.open("korvel_SO"), &so) << "one store per name";
    }
    file_key_value_stores later(files);
    auto& so = later.open("korvel_SO");
    EXPECT_EQ(so.get("nextIngredientBannerShowed"), QString("true"));
    EXPECT_EQ(so.get("quote"), QString("a \"b\" \n c"));
    EXPECT_EQ(so.keys(), QStringList({"nextIngredientBannerShowed", "quote"}));

    for (const char* bad : {"../escape", "a/b", "", ".hidden"}) EXPECT_THROW(later.open(bad), storage_error) << bad;
}

TEST_F(Files, DamagedStoreStartsEmptyAndIsRewritten) {
    write_file(storage_dir.filePath("korvel_SO.json"), "{ not json");
    file_key_value_stores stores(files);
    auto& so = stores.open("korvel_SO");
    EXPECT_TRUE(so.keys().isEmpty());
    so.set("k", "v");
    file_key_value_stores again(files);
    EXPECT_EQ(again.open("korvel_SO").get("k"), QString("v"));
}

TEST(Platform, DesktopFoldersFollowTheOptions) {
    QTemporaryDir app_dir, storage_dir;
    application app({.app_dir = app_dir.path(), .storage_dir = storage_dir.path()});
    auto& files = *app.platform().files;
    EXPECT_EQ(files.application_folder(), app_dir.path());
    EXPECT_EQ(files.storage_folder(), storage_dir.path());
    EXPECT_TRUE(files.documents_folder().startsWith(storage_dir.path()));
    app.platform().stores->open("korvel_SO").set("k", "v");
    EXPECT_TRUE(QFile::exists(storage_dir.filePath("korvel_SO.json")));
}

TEST(Platform, AStorageFolderFromTheEnvironmentKeepsASecondPlayerApart) {
    QTemporaryDir app_dir, parent;
    const QString storage = QDir(parent.path()).filePath("second-player");
    qputenv("KORVEL_STORAGE_DIR", storage.toLocal8Bit());
    {
        application app({.app_dir = app_dir.path()});
        EXPECT_EQ(app.platform().files->storage_folder(), storage);
        app.platform().stores->open("korvel_SO").set("k", "v");
    }
    qunsetenv("KORVEL_STORAGE_DIR");
    EXPECT_TRUE(QFile::exists(QDir(storage).filePath("korvel_SO.json")));
    EXPECT_FALSE(QFile::exists(QDir(app_dir.path()).filePath("korvel_SO.json")));
    application plain({.app_dir = app_dir.path()});
    EXPECT_EQ(plain.platform().files->storage_folder(), app_dir.path());
}

}  // namespace
}  // namespace korvel
