// Pictures arrive later, never inside the call, even from the cache; a
// missing or broken file is listed once and never fails the game.

#include "runtime/display/picture.h"
#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace korvel {
namespace {

struct PictureTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<application> app;
    void SetUp() override {
        QDir().mkpath(dir.path() + "/_assets/_images/_ui");
        QImage img(40, 20, QImage::Format_ARGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.path() + "/_assets/_images/_ui/sign.png"));
        QFile broken(dir.path() + "/_assets/_images/_ui/broken.png");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
        application_options o;
        o.app_dir = dir.path();
        app = std::make_unique<application>(o);
    }
};

TEST_F(PictureTest, ArrivesLaterAtDesignSizeEvenFromTheCache) {
    for (int round = 0; round < 2; ++round) {
        auto* p = app->stage().add<picture>("_images/_ui/SIGN.png");
        int arrived = 0;
        p->on(picture_events::COMPLETE, p, [&](event&) { ++arrived; });
        EXPECT_FALSE(p->loaded()) << "round " << round;
        EXPECT_DOUBLE_EQ(p->width(), 0);
        app->time().advance(frame_ms);
        EXPECT_TRUE(p->loaded());
        EXPECT_EQ(arrived, 1);
        EXPECT_DOUBLE_EQ(p->width(), 20);
        EXPECT_DOUBLE_EQ(p->height(), 10);
    }
    EXPECT_TRUE(app->missing().isEmpty());
}

TEST_F(PictureTest, AFileRenderedForALargerScreenIsMeasuredByTheRatioItStates) {
    // Rendered at 2.25 for the widest screen, 3 for a close-up, and one that
    // states nonsense and falls back to the default of 2.
    for (const auto& [ratio, width] : std::vector<std::pair<const char*, double>>{{"2.25", 40}, {"3", 30}, {"0", 45}}) {
        QImage img(90, 45, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        img.setText("Korvel-Ratio", ratio);
        const QString name = QStringLiteral("_images/_ui/wide_%1.png").arg(ratio);
        ASSERT_TRUE(img.save(dir.path() + "/_assets/" + name));
        auto* p = app->stage().add<picture>(name);
        app->time().advance(frame_ms);
        ASSERT_TRUE(p->loaded()) << ratio;
        EXPECT_DOUBLE_EQ(p->width(), width) << ratio;
        EXPECT_DOUBLE_EQ(p->height(), width / 2) << ratio;
    }
}

TEST_F(PictureTest, MissingOrBrokenIsListedOnceAndLeavesItEmpty) {
    int failed = 0;
    for (const char* path :
         {"_images/_ui/none.png", "_images/_ui/none.png", "_images/_ui/broken.png", "../../etc/passwd"}) {
        auto* p = app->stage().add<picture>(path);
        p->on(picture_events::FAILED, p, [&](event&) { ++failed; });
    }
    app->time().advance(frame_ms);
    EXPECT_EQ(failed, 4);
    EXPECT_EQ(app->missing().filter("none.png").size(), 1);
    EXPECT_EQ(app->missing().filter("broken.png").size(), 1);
}

TEST_F(PictureTest, LoadEndsWithItsOwner) {
    auto owner = make<object>();
    bool called = false;
    load_picture(owner.get(), "_images/_ui/sign.png", [&](const bitmap&) { called = true; });
    owner.reset();
    app->time().advance(100);
    EXPECT_FALSE(called);
}

// Decoded files that no picture shows are kept within a byte budget: past it
// the one least recently shown or asked for goes, and one on show never goes.
TEST_F(PictureTest, BudgetDropsTheLeastRecentlySeenUnshownPictureOnly) {
    const std::size_t one = 40 * 20 * 4;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        QImage img(40, 20, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(dir.path() + "/_assets/_images/_ui/" + name + ".png"));
    }
    set_picture_budget(one);
    auto ask = [&](const char* name) {
        return app->stage().add<picture>(QStringLiteral("_images/_ui/%1.png").arg(name));
    };
    auto show = [&](const char* name) {
        picture* p = ask(name);
        app->time().advance(frame_ms);
        EXPECT_TRUE(p->loaded()) << name;
        return p;
    };
    auto key = [](picture* p) { return p->image().data()->image.cacheKey(); };
    picture* a = show("a");
    picture* b = show("b");
    picture* c = show("c");
    const qint64 key_a = key(a), key_b = key(b);
    EXPECT_EQ(decoded_picture_bytes(), 3 * one) << "pictures on show are kept whatever the budget";
    a->destroy();
    b->destroy();
    app->time().advance(frame_ms);

    // b was let go after a, so a goes once the next picture is handed out.
    picture* d = show("d");
    EXPECT_EQ(decoded_picture_bytes(), 3 * one);
    EXPECT_EQ(key(show("b")), key_b);
    EXPECT_NE(key(show("a")), key_a) << "dropped, and decoded afresh";

    // A screen goes and the next is built at once: c, let go of before d, is
    // asked for again after e, and stays while d goes.
    const qint64 key_c = key(c), key_d = key(d);
    c->destroy();
    d->destroy();
    picture* e = ask("e");
    picture* c_again = ask("c");
    app->time().advance(frame_ms);
    ASSERT_TRUE(e->loaded() && c_again->loaded());
    EXPECT_EQ(key(c_again), key_c);
    EXPECT_NE(key(show("d")), key_d);
    EXPECT_TRUE(app->missing().isEmpty());
}

// A picture file drawn through its cached look at one size gives its decoded
// pixels back, and its frames are those of the same pixels shown from memory,
// which keep theirs. A look that must be drawn anew (the picture zoomed) is
// stretched until the pixels are at hand, not decoded inside the paint, and
// then drawn sharp as the picture from memory is.
TEST_F(PictureTest, AFileShownThroughItsCachedLookGivesItsPixelsBack) {
    QImage art(600, 500, QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) art.setPixel(x, y, qRgba(x % 256, (x * y) % 256, y, 255 - (x + y) % 64));
    ASSERT_TRUE(art.save(dir.path() + "/_assets/_images/_ui/backdrop.png"));
    set_picture_budget(0);
    auto* from_file = app->stage().add<picture>("_images/_ui/backdrop.png");
    auto* from_memory = app->stage().add<picture>(
        make_bitmap(art.convertToFormat(QImage::Format_ARGB32_Premultiplied), asset_pixel_ratio));
    for (picture* p : {from_file, from_memory}) p->move_to(30.25, 40.5);
    app->time().advance(frame_ms);
    ASSERT_TRUE(from_file->loaded());
    const std::size_t decoded = decoded_picture_bytes();
    ASSERT_GT(decoded, 0u);

    stage_view view(app->stage(), 480, 640);
    const auto frame_of = [&](picture* shown) {
        from_file->set_visible(shown == from_file);
        from_memory->set_visible(shown == from_memory);
        for (int f = 0; f < 2; ++f) {
            app->time().advance(frame_ms);
            view.paint(true);
        }
        return view.frame();
    };
    const bitmap plain = frame_of(from_memory);
    const bitmap parked = frame_of(from_file);
    EXPECT_EQ(decoded_picture_bytes(), 0u) << "only the cached look is kept";
    EXPECT_TRUE(from_file->loaded());
    EXPECT_DOUBLE_EQ(from_file->width(), 300);
    EXPECT_EQ(parked.data()->image, plain.data()->image);

    for (picture* p : {from_file, from_memory}) p->set_scale(1.5);
    const bitmap zoomed_plain = frame_of(from_memory);
    from_file->set_visible(true);
    from_memory->set_visible(false);
    reset_paint_counters();
    for (int f = 0; f < 3; ++f) {
        app->time().advance(frame_ms);
        ASSERT_TRUE(view.paint());
    }
    EXPECT_EQ(paint_counters_now().content_renders, 0) << "stretched while its pixels are on their way";
    EXPECT_EQ(from_file->image().data()->image.size(), art.size()) << "decoded again beside the frame";
    EXPECT_EQ(frame_of(from_file).data()->image, zoomed_plain.data()->image);
    EXPECT_EQ(paint_counters_now().content_renders, 1);
    EXPECT_TRUE(app->missing().isEmpty());
}

}  // namespace
}  // namespace korvel
