// Sounds on the silent driver: plays end on the game's clock, the overlap rule,
// music replacing music, and missing or broken files.

#include "runtime/audio/sound_manager.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"

#include <gtest/gtest.h>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

// A mono 16-bit WAV file of silence, `ms` long.
void write_wav(const QString& path, int ms) {
    // The arithmetic is whole-number: 500 ms gives 22050 * 500 / 1000 = 11025 samples. The product
    // is an int, so `ms` must stay under about 97,000 or it overflows.
    const int rate = 22050, samples = rate * ms / 1000;
    QFile f(path);
    // A failed assertion returns from this helper alone, and the calling test goes on without the
    // file. The macro also needs the helper to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    // QDataStream writes big-endian unless told otherwise, while RIFF numbers are little-endian,
    // so this must come before the first number.
    out.setByteOrder(QDataStream::LittleEndian);
    // Tags go out through writeRawData because `<<` on a string would put a length in front of it.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. A 500 ms file stores 36 + 22050 = 22086.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample. The last three must agree with the 16-bit samples written below.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i) out << qint16(0);
}

// Gives each test its own asset folder, application and registered sounds, so nothing that plays
// in one test reaches the next. Time moves when a test advances the application's clock, which
// makes exact end times checkable.
struct Sounds : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<application> app;
    // Borrowed from the application's platform, so it is invalid once `app` is reset.
    sound_manager* sounds = nullptr;
    object owner;
    void SetUp() override {
        // QFile does not create folders, so this must run before the files are written.
        QDir(dir.path()).mkpath("_assets/_sounds");
        write_wav(dir.filePath("_assets/_sounds/fx_btn.wav"), 500);
        write_wav(dir.filePath("_assets/_sounds/music_level_1.wav"), 2000);
        write_wav(dir.filePath("_assets/_sounds/music_level_2.wav"), 1000);
        app = std::make_unique<application>(application_options{.app_dir = dir.path(), .storage_dir = dir.path()});
        sounds = app->platform().sound.get();
        sounds->add("#_BTN_FX_MENU", "_assets/_sounds/fx_btn.wav");
        // These options belong to the id: the tests that play it without options rely on the
        // endless loop and on the refusal to overlap.
        sounds->add("#_FX_POUR_SODA_GUN", "_assets/_sounds/fx_btn.wav", {.loops = -1, .overlap = false});
        sounds->add("#_BACK_MUSIC_LEVEL_1", "_assets/_sounds/music_level_1.wav", {.music = true});
        sounds->add("#_BACK_MUSIC_LEVEL_2", "_assets/_sounds/music_level_2.wav", {.music = true});
    }
    void TearDown() override {
        // The owner goes first, while the application and its sound manager still exist.
        owner.destroy();
        app.reset();
    }
    milliseconds now() { return app->time().now(); }
};

TEST_F(Sounds, PlaysEndWhenTheirTimeHasPassedOnTheGameClock) {
    EXPECT_NEAR(sounds->length("#_BTN_FX_MENU"), 500, 0.5);
    EXPECT_NEAR(sounds->length("#_BACK_MUSIC_LEVEL_1"), 2000, 1);

    struct row {
        const char* id;
        sound_options options;
        milliseconds expected_end;
    };
    // `loops` counts the repeats after the first pass, so 2 means three passes of 500 ms, or 1500
    // ms.
    const row table[] = {
        {"#_BTN_FX_MENU", {}, 500},
        {"#_BTN_FX_MENU", {.loops = 2}, 1500},
        {"#_BACK_MUSIC_LEVEL_1", {.music = true}, 2000},
    };
    for (const auto& r : table) {
        const milliseconds start = now();
        // -1 stands for "not ended yet", which a real end cannot give because it is measured
        // forward from `start`. The callback holds a reference to this local, so the play has to
        // finish within the same turn of the loop.
        milliseconds ended_at = -1;
        sounds->play(r.id, r.options, &owner, [&] { ended_at = now() - start; });
        EXPECT_EQ(ended_at, -1) << "the end never comes inside the call";
        // The clock stops 20 ms before the expected end and then 20 ms after it. For the looped
        // row that is 1480 and 1520 ms.
        app->time().advance(r.expected_end - 20);
        EXPECT_TRUE(sounds->is_playing(r.id)) << r.id;
        EXPECT_EQ(ended_at, -1);
        app->time().advance(40);
        // Although the clock has moved on to 1520 ms in the looped row, the callback must have
        // seen about 1500: it runs at the moment the play is due, not when advance() finishes.
        EXPECT_NEAR(ended_at, r.expected_end, 1) << r.id;
        EXPECT_FALSE(sounds->is_playing(r.id));
    }
}

TEST_F(Sounds, EndlessSoundsPlayUntilStoppedAndStoppingDropsTheEnd) {
    int ended = 0;
    sounds->play("#_FX_POUR_SODA_GUN", &owner, [&] { ++ended; });
    sounds->play("#_BTN_FX_MENU", &owner, [&] { ++ended; });
    app->time().advance(100);
    // Stopped 100 ms into a 500 ms sound, so its end would have fallen well inside the next
    // advance if stopping had not dropped it.
    sounds->stop("#_BTN_FX_MENU");
    app->time().advance(10000);
    EXPECT_EQ(sounds->playing(), QStringList({"#_FX_POUR_SODA_GUN"}));
    sounds->stop_all();
    // Leaves time for an end that was merely postponed to arrive before the counter is checked.
    app->time().advance(100);
    EXPECT_TRUE(sounds->playing().isEmpty());
    EXPECT_EQ(ended, 0);
}

TEST_F(Sounds, OverlapRuleDecidesWhetherASecondPlayStarts) {
    int overlapping = 0, single = 0;
    // Plays start at 0, 100 and 200 ms and last 500 ms, so at least one is running whenever the
    // non-overlapping call is made. The clock stands at 300 after the loop and at 1300 after the
    // next advance, past the last end at 700.
    for (int i = 0; i < 3; ++i) {
        sounds->play("#_BTN_FX_MENU", {}, &owner, [&] { ++overlapping; });
        sounds->play("#_BTN_FX_MENU", {.overlap = false}, &owner, [&] { ++single; });
        app->time().advance(100);
    }
    app->time().advance(1000);
    EXPECT_EQ(overlapping, 3);
    EXPECT_EQ(single, 0) << "a play that may not overlap never started beside the others";

    // No options are given, so the registered `overlap = false` applies and the four later calls
    // start nothing.
    for (int i = 0; i < 5; ++i) sounds->play("#_FX_POUR_SODA_GUN");
    EXPECT_EQ(sounds->playing(), QStringList({"#_FX_POUR_SODA_GUN"}));
    sounds->stop("#_FX_POUR_SODA_GUN");
    EXPECT_FALSE(sounds->is_playing("#_FX_POUR_SODA_GUN")) << "one stop ends the one instance";
}

TEST_F(Sounds, NewMusicReplacesTheTrackThatPlays) {
    int first_ended = 0, second_ended = 0;
    sounds->play("#_BACK_MUSIC_LEVEL_1", &owner, [&] { ++first_ended; });
    app->time().advance(500);
    sounds->play("#_BACK_MUSIC_LEVEL_2", &owner, [&] { ++second_ended; });
    EXPECT_EQ(sounds->playing(), QStringList({"#_BACK_MUSIC_LEVEL_2"}));
    // The second track starts at 500 and ends at 1500. The clock goes on to 3500, beyond the 2000
    // at which the first would have ended, so a zero count shows that its end was dropped and not
    // just late.
    app->time().advance(3000);
    EXPECT_EQ(first_ended, 0);
    EXPECT_EQ(second_ended, 1);
}

TEST_F(Sounds, EndsForADestroyedOwnerAreDropped) {
    int ended = 0;
    {
        object gone;
        sounds->play("#_BTN_FX_MENU", &gone, [&] { ++ended; });
        // Destroyed right after the play starts, with the full 500 ms still to run. `ended` lives
        // outside the block, so a callback that did run would still be counted.
        gone.destroy();
    }
    app->time().advance(1000);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(sounds->playing().isEmpty()) << "the play itself still ended";
}

TEST_F(Sounds, MissingAndBrokenFilesAreListedOnceAndPlaySilently) {
    QFile broken(dir.filePath("_assets/_sounds/broken.mp3"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(2000, '\x55'));
    // Closing flushes the bytes to disk before the sound manager opens the file by its path.
    broken.close();
    sounds->add("#_FX_SCOOP", "_assets/_sounds/fx_scoop.mp3");
    sounds->add("#_FX_BROKEN", "_assets/_sounds/broken.mp3");

    int ended = 0;
    // Covers three failures: a registered file that is not on disk, one that exists but does not
    // decode, and an id that was not registered. Five calls give five ends but three entries in
    // the missing list, where the unknown id appears by name because it has no path.
    for (const char* id : {"#_FX_SCOOP", "#_FX_SCOOP", "#_FX_BROKEN", "#_NEVER_ADDED", "#_NEVER_ADDED"})
        sounds->play(id, &owner, [&] { ++ended; });
    EXPECT_EQ(ended, 0);
    app->time().advance(100);
    EXPECT_EQ(ended, 5) << "a silent play still ends, later";
    EXPECT_EQ(app->missing(),
              QStringList({"_assets/_sounds/fx_scoop.mp3", "_assets/_sounds/broken.mp3", "sound #_NEVER_ADDED"}));
}

TEST_F(Sounds, MasterVolumeIsClamped) {
    // NaN needs its own row: it compares false with both bounds, so a plain clamp would let it
    // through. The kept values are exact in binary, which allows an equality check.
    for (auto [given, kept] : {std::pair{0.5, 0.5}, {2.0, 1.0}, {-1.0, 0.0}, {std::nan(""), 0.0}}) {
        sounds->set_master_volume(given);
        EXPECT_EQ(sounds->master_volume(), kept);
    }
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Every shipped sound opens and has a length (the build's assets, when present).
TEST(ShippedSounds, EveryFileDecodesWithALength) {
    application app;
    const QDir folder(QDir(app.options().app_dir).filePath("_assets/_sounds"));
    const QStringList files = folder.entryList({"*.mp3"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) GTEST_SKIP() << "no sounds built in " << folder.path().toStdString();
    auto& sounds = *app.platform().sound;
    for (const QString& file : files) {
        // The file name doubles as the id, which keeps the ids distinct within the folder.
        sounds.add(file, "_assets/_sounds/" + file, {.music = true});
        EXPECT_GT(sounds.length(file), 50) << file.toStdString();
    }
    EXPECT_TRUE(app.missing().isEmpty()) << app.missing().join(", ").toStdString();
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// A device that will not open: the game plays silently and plays still end on time.
TEST(SoundWithoutDevice, PlaysEndOnTimeSilently) {
    const QByteArray before = qgetenv("SDL_AUDIODRIVER");
    // SDL reads this variable when its audio starts, so it must be set before the application is
    // built. The inner block ends the application before the variable is written again.
    qputenv("SDL_AUDIODRIVER", "no_such_driver");
    QTemporaryDir dir;
    write_wav(dir.filePath("fx.wav"), 300);
    {
        application app({.app_dir = dir.path(), .storage_dir = dir.path()});
        auto& sounds = *app.platform().sound;
        sounds.add("#_FX", "fx.wav");
        object owner;
        milliseconds ended_at = -1;
        sounds.play("#_FX", &owner, [&] { ended_at = app.time().now(); });
        app.time().advance(1000);
        // The tolerance is one frame, wider than the 1 ms allowed on the silent driver.
        EXPECT_NEAR(ended_at, 300, frame_ms);
        EXPECT_TRUE(app.missing().isEmpty());
        owner.destroy();
    }
    qputenv("SDL_AUDIODRIVER", before);
}

}  // namespace
}  // namespace korvel
