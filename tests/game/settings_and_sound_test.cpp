// Settings that persist through a restart, and the sound service under them.

#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_main_sounds.h"

#include "runtime/core/platform.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_vocabulary.h"
#include "support/recording_sounds.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::game_folder;
using testing::recording_sounds;

// Start-up's order: database, sound with the menu music, then the settings.
recording_sounds& start(application& app) {
    auto fake = std::make_unique<recording_sounds>();
    auto& sounds = *fake;
    app.platform().sound = std::move(fake);
    auto& db = _db_manager::getInstance();
    db._db_init();
    EXPECT_TRUE(db._db_connect().ok);
    _main_sounds::getInstance().init();
    _main_sounds::getInstance()._play_background_music();
    _main_setup::getInstance();
    return sounds;
}

QString stored(const QString& item) {
    return _db_manager::getInstance().take("SELECT _value FROM _config WHERE _item = ?", {item})[0][0].to_text();
}

TEST(Settings, LanguageAndSoundSurviveARestartAndStaySilentThroughTheBackground) {
    game_folder folder;
    {
        application app(folder.options());
        auto& sounds = start(app);
        EXPECT_EQ(_language::_get_text(text::YES), "Yes");
        EXPECT_EQ(sounds.master_volume(), 1);
        _main_setup::getInstance()._language(2);
        _main_setup::getInstance()._sound(id::NO);
        EXPECT_EQ(stored(id::LANGUAGE), "2");
        EXPECT_EQ(stored(id::SOUND), id::NO);
        EXPECT_EQ(_language::_get_text(text::YES), QString::fromUtf8("Sí"));
    }
    application app(folder.options());
    auto& sounds = start(app);
    auto& setup = _main_setup::getInstance();
    EXPECT_EQ(setup._language(), 2);
    EXPECT_EQ(setup._sound(), id::NO);
    EXPECT_EQ(_language::_get_text(text::NO_INTERNET), QString::fromUtf8("Sin conexión a internet"));
    EXPECT_EQ(sounds.plays_of(id::BACK_MUSIC_MENU), 1) << "the menu music starts before the settings silence it";
    EXPECT_EQ(sounds.master_volume(), 0);

    auto& sound = _main_sounds::getInstance();
    sound._force_mute();
    sound._force_mute();
    sound._unforce_mute();
    EXPECT_EQ(sounds.master_volume(), 0) << "sound off stays off after the game comes back";
    EXPECT_TRUE(sound._is_muted());
}

TEST(Settings, DefaultsRunTimeStateAndAMissingRow) {
    game_folder folder;
    application app(folder.options());
    auto& sounds = start(app);
    auto& setup = _main_setup::getInstance();
    EXPECT_EQ(setup._measure_unit(), id::OZ);
    EXPECT_EQ(setup._tutorial_on_start(), id::YES);
    EXPECT_EQ(setup._autoreport_on_practice(), id::NO);
    EXPECT_EQ(setup._game_mode(), "");
    EXPECT_FALSE(setup._pause());
    EXPECT_TRUE(setup._userdata().is_guest());

    _db_manager::getInstance().take("DELETE FROM _config WHERE _item = ?", {id::MEASURE_UNIT});
    setup._measure_unit(id::ML);
    EXPECT_EQ(setup._measure_unit(), id::ML) << "kept in memory";
    EXPECT_TRUE(_db_manager::getInstance().take("SELECT * FROM _config WHERE _item = ?", {id::MEASURE_UNIT}).empty())
        << "no row is ever inserted";

    // With sound on, a double deactivation still restores full volume.
    auto& sound = _main_sounds::getInstance();
    sound._force_mute();
    sound._force_mute();
    EXPECT_EQ(sounds.master_volume(), 0);
    sound._unforce_mute();
    EXPECT_EQ(sounds.master_volume(), 1);

    sound._change_mute();
    EXPECT_EQ(setup._sound(), id::NO);
    EXPECT_EQ(stored(id::SOUND), id::NO);
    EXPECT_TRUE(sound._is_muted());
    sound._change_mute();
    EXPECT_EQ(stored(id::SOUND), id::YES);
    EXPECT_FALSE(sound._is_muted());
}

TEST(Settings, TheSignedInPlayerFromItsStoredRow) {
    game_folder folder;
    application app(folder.options());
    start(app);
    auto& db = _db_manager::getInstance();
    db._db_query("INSERT INTO _user VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {9, "ana", "a@b.es", "Ana", "MX", "d41d8cd98f00b204e9800998ecf8427e", "#_REGULAR", "#_YES"});
    const sql_result rows = db.take("SELECT * FROM _user WHERE _logued = ?", {id::YES});
    ASSERT_EQ(rows.size(), 1);
    _main_setup::getInstance()._userdata(_current_user::from_row(rows[0]));
    const _current_user& user = _main_setup::getInstance()._userdata();
    EXPECT_EQ(user._id, 9);
    EXPECT_FALSE(user.is_guest());
    EXPECT_EQ(user.email_address, "a@b.es");
    EXPECT_EQ(user.first_name, "Ana");
    EXPECT_EQ(user.country, "MX");
    EXPECT_EQ(user._password, "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Sounds, BackgroundMusicRules) {
    game_folder folder;
    application app(folder.options());
    auto& sounds = start(app);
    auto& sound = _main_sounds::getInstance();

    sound._play_background_music();
    EXPECT_EQ(sounds.plays_of(id::BACK_MUSIC_MENU), 1) << "asking for the music that plays keeps it going";
    EXPECT_EQ(sounds.options_of(id::BACK_MUSIC_MENU).loops, -1);
    EXPECT_DOUBLE_EQ(sounds.options_of(id::BACK_MUSIC_MENU).volume, 0.8);

    sound._play_background_music(id::BACK_MUSIC_PRACTICE);
    sound._play_background_music(id::BACK_MUSIC_RECIPE_MANAGER);
    EXPECT_TRUE(sounds.stops.contains(id::BACK_MUSIC_PRACTICE)) << "two ids of one file: it starts afresh";
    EXPECT_EQ(sounds.playing(), QStringList{id::BACK_MUSIC_RECIPE_MANAGER});

    for (int n = 1; n <= 6; ++n) sounds.lengths[id::BACK_MUSIC_LEVEL + "_" + QString::number(n)] = 60000;
    sound._play_background_music(id::BACK_MUSIC_LEVEL);
    const QString first = sound.actual_background_music();
    EXPECT_TRUE(first.startsWith(id::BACK_MUSIC_LEVEL + "_"));
    EXPECT_EQ(sounds.playing(), QStringList{first});
    app.time().advance(60000 + 100);
    EXPECT_EQ(sounds.plays.size(), 5u) << "a track that ends by itself is followed by another";
    EXPECT_TRUE(sound.actual_background_music().startsWith(id::BACK_MUSIC_LEVEL + "_"));
    EXPECT_EQ(sounds.playing().size(), 1);

    const QString playing = sound.actual_background_music();
    sound._play_background_music(id::BACK_MUSIC_LEVEL);
    EXPECT_TRUE(sounds.stops.contains(playing)) << "entering career again starts a new random track";
    EXPECT_EQ(sounds.plays.size(), 6u);
}

TEST(Sounds, EffectsUseTheirTableAndSilentTracksEndTheChain) {
    game_folder folder;
    application app(folder.options());
    auto& sounds = start(app);
    auto& sound = _main_sounds::getInstance();
    EXPECT_FALSE(sounds.options_of(id::FX_POUR_SODA_GUN).overlap);
    EXPECT_EQ(sounds.options_of(id::FX_POUR_SODA_GUN).loops, -1);
    EXPECT_EQ(sounds.options_of(id::FX_SCOOP).loops, 0);
    sound._play_fx(id::FX_POUR_SODA_GUN);
    sound._play_fx(id::FX_POUR_SODA_GUN);
    EXPECT_EQ(sounds.plays_of(id::FX_POUR_SODA_GUN), 1);
    sound._stop_fx(id::FX_POUR_SODA_GUN);
    EXPECT_FALSE(sounds.is_playing(id::FX_POUR_SODA_GUN));

    // Without their files the level tracks have no length: the chain does not spin.
    sound._play_background_music(id::BACK_MUSIC_LEVEL);
    const auto before = sounds.plays.size();
    app.time().advance(1000);
    EXPECT_EQ(sounds.plays.size(), before);
}

}  // namespace
}  // namespace korvel
