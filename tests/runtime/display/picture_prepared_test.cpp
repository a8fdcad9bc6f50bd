// A picture's prepared form holds exactly the pixels and ratio its PNG gives;
// a damaged or cut-short one is refused, and the picture is read from its PNG.

#include "runtime/display/picture_prepared.h"
#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/picture.h"
#include "runtime/display/stage.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace korvel {
namespace {

using testing::file_bytes;
using testing::write_file;

// A painted-looking picture: gradients, noise and flat areas, opaque or with
// every alpha.
QImage sample(int w, int h, bool translucent) {
    QImage img(w, h, QImage::Format_ARGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int grain = int(noise.bounded(9)) - 4;
            const int flat = x < w / 3 ? 0 : 1;
            img.setPixel(x, y,
                         qRgba(std::clamp(x * 255 / std::max(w, 1) + grain * flat, 0, 255), (y * 7) % 256,
                               flat ? int(noise.bounded(256)) : 40, translucent ? (x * 13 + y) % 256 : 255));
        }
    return img;
}

QImage premultiplied(const QImage& img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST(PreparedPicture, ReadsBackTheVeryPixelsAndRatio) {
    struct trial {
        int w, h;
        bool translucent;
        double ratio;
    };
    // One pixel, sizes that end mid-block, a row wider than many blocks, and
    // pictures larger than a large page of memory, which do not end on one.
    for (const trial& t :
         {trial{1, 1, false, 2}, trial{33, 7, false, 2.25}, trial{33, 7, true, 2.4}, trial{640, 97, false, 4.5},
          trial{257, 64, true, 3}, trial{1152, 500, false, 2.4}, trial{1001, 700, true, 2.25}}) {
        const QImage img = sample(t.w, t.h, t.translucent);
        const auto back = read_prepared_picture(write_prepared_picture(img, t.ratio));
        ASSERT_TRUE(back) << t.w << "x" << t.h;
        EXPECT_EQ(back->image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(back->image, premultiplied(img)) << t.w << "x" << t.h << (t.translucent ? " translucent" : "");
        EXPECT_EQ(back->ratio, t.ratio);
    }
}

TEST(PreparedPicture, DamagedOrCutShortIsRefused) {
    const QByteArray good = write_prepared_picture(sample(70, 30, true), 2.25);
    ASSERT_TRUE(read_prepared_picture(good));
    std::vector<QByteArray> bad;
    for (const qsizetype cut :
         {qsizetype(0), qsizetype(39), qsizetype(40), qsizetype(41), good.size() / 2, good.size() - 1})
        bad.push_back(good.left(cut));
    bad.push_back(good + '\0');
    // The magic, the version, the width, the first block's code, its data, the last byte.
    for (const qsizetype at :
         {qsizetype(0), qsizetype(4), qsizetype(8), qsizetype(40), qsizetype(200), good.size() - 1}) {
        QByteArray flipped = good;
        flipped[at] = char(flipped[at] ^ 0x10);
        bad.push_back(flipped);
    }
    for (const QByteArray& b : bad) EXPECT_FALSE(read_prepared_picture(b)) << b.size() << " bytes";
}

// Every prepared form the build ships is exactly what its PNG decodes to.
TEST(PreparedPicture, EveryShippedOneIsThePixelsOfItsPng) {
    const QString dir = qEnvironmentVariable("KORVEL_APP_DIR") + "/_assets/_images";
    int checked = 0;
    for (QDirIterator it(dir, {"*.kpic"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString prepared = it.next();
        QImageReader reader(prepared.chopped(5));
        const QImage png = reader.read();
        ASSERT_FALSE(png.isNull()) << qPrintable(prepared);
        const auto read = read_prepared_picture(file_bytes(prepared));
        ASSERT_TRUE(read) << qPrintable(prepared);
        EXPECT_EQ(read->image, premultiplied(png)) << qPrintable(prepared);
        EXPECT_EQ(read->ratio, stated_pixel_ratio(png, asset_pixel_ratio)) << qPrintable(prepared);
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no pictures built";
    // The full-screen backgrounds, each language's included.
    EXPECT_GE(checked, 13);
}

struct PreparedPictureLibrary : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<application> app;
    QImage png = sample(48, 24, false);
    void SetUp() override {
        QDir().mkpath(dir.path() + "/_assets/_images/_ui");
        png.setText("Korvel-Ratio", "2.4");
        ASSERT_TRUE(png.save(file("board.png")));
        ASSERT_TRUE(QFile::link(file("board.png"), file("board.jpg")));
        application_options o;
        o.app_dir = dir.path();
        app = std::make_unique<application>(o);
    }
    QString file(const QString& name) const { return dir.path() + "/_assets/_images/_ui/" + name; }
    const bitmap_data* shown(const QString& path) {
        auto* p = app->stage().add<picture>(path);
        app->time().advance(frame_ms);
        return p->loaded() ? p->image().data() : nullptr;
    }
};

// The library shows a picture's prepared form when there is one (here one
// that differs from its PNG, to tell them apart), also through a link, and its
// PNG when the prepared form is damaged or cut short.
TEST_F(PreparedPictureLibrary, ReadsThePreparedFormBeforeThePng) {
    const QImage other = sample(48, 24, true);
    write_file(file("board.png.kpic"), write_prepared_picture(other, 3));
    const bitmap_data* prepared = shown("_images/_ui/board.jpg");
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->image, premultiplied(other));
    EXPECT_EQ(prepared->pixel_ratio, 3);

    const QByteArray good = write_prepared_picture(png, 2.4);
    for (const QByteArray& bad : {good.left(good.size() - 1), QByteArray("not a prepared picture")}) {
        app = nullptr;
        write_file(file("board.png.kpic"), bad);
        application_options o;
        o.app_dir = dir.path();
        app = std::make_unique<application>(o);
        const bitmap_data* from_png = shown("_images/_ui/board.png");
        ASSERT_TRUE(from_png) << bad.size();
        EXPECT_EQ(from_png->image, premultiplied(png));
        EXPECT_EQ(from_png->pixel_ratio, 2.4);
        EXPECT_TRUE(app->missing().isEmpty());
    }
}

}  // namespace
}  // namespace korvel
