// The pixel memory of large cached images: what a screen lets go of is
// handed to the next image that fits it, cleared, and freed once a frame has
// been painted without taking it.

#include "runtime/display/image_memory.h"

#include "runtime/core/application.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/display/stage_view_impl.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

int pixels_changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool all_clear(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0) return false;
    return true;
}

TEST(ImageMemory, ALargeImageLetGoIsTakenByTheNextThatFitsAndFreedAfterAFrame) {
    let_go_of_unused_image_memory();
    let_go_of_unused_image_memory();
    ASSERT_EQ(kept_image_memory(), 0u);
    const uchar* first = nullptr;
    {
        QImage a = clear_image(1100, 1000);
        ASSERT_FALSE(a.isNull());
        EXPECT_TRUE(all_clear(a));
        a.fill(0xFFFF0000);
        first = a.constBits();
    }
    EXPECT_EQ(kept_image_memory(), 1100u * 1000 * 4);
    EXPECT_NE(clear_image(600, 1000).constBits(), first) << "less than four fifths of the buffer";
    {
        QImage b = clear_image(1080, 1000);
        EXPECT_EQ(b.constBits(), first);
        EXPECT_EQ(kept_image_memory(), 600u * 1000 * 4) << "the smaller one, let go meanwhile";
        EXPECT_TRUE(all_clear(b)) << "the red of the image before";
    }
    let_go_of_unused_image_memory();
    EXPECT_GT(kept_image_memory(), 0u) << "kept through the paint after they were let go";
    let_go_of_unused_image_memory();
    EXPECT_EQ(kept_image_memory(), 0u);
    EXPECT_TRUE(clear_image(0, 10).isNull());
    EXPECT_TRUE(all_clear(clear_image(30, 20))) << "a small image";
}

// The frame of a translucent ellipse at full size, its look drawn into the
// memory that an opaque one let go of, or into fresh memory.
QImage ellipse_frame(bool after_another) {
    let_go_of_unused_image_memory();
    let_go_of_unused_image_memory();
    application app;
    stage& s = app.stage();
    stage_view view(s, 1080, 1920);
    if (after_another) {
        auto* before = s.add<shape>();
        before->fill(0xC02020);
        before->draw_ellipse(0, 0, 470, 790);
        view.paint();
        before->destroy();
        EXPECT_GT(kept_image_memory(), 0u) << "the first ellipse's look";
    }
    auto* after = s.add<shape>();
    after->fill(0x2050C0, 0.7);
    after->draw_ellipse(10, 10, 460, 780);
    app.time().advance(frame_ms);
    view.paint();
    EXPECT_EQ(kept_image_memory(), 0u) << "taken by the second ellipse's look";
    return view.internals().image.copy();
}

// A screen's large look drawn into what the screen before let go is the look
// drawn into fresh memory.
TEST(ImageMemory, ALookDrawnIntoMemoryLetGoIsTheLookDrawnAfresh) {
    EXPECT_EQ(pixels_changed(ellipse_frame(true), ellipse_frame(false)), 0);
}

}  // namespace
}  // namespace korvel
