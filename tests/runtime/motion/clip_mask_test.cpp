// The scroll clip: presses reach the content only where it shows.

#include "runtime/motion/clip_mask.h"
#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ClipMask, PassesPressesOnTheShownContentToItsButtonsAndFollowsTheScroll) {
    application app;
    auto* panel = app.stage().add<node>();
    panel->move_to(40, 100);
    auto* content = panel->add<node>();
    auto* button = content->add<shape>();
    button->fill(0xFF0000);
    button->draw_rect(0, 0, 200, 600);
    auto clip = std::make_unique<clip_mask>(content, rect{0, 0, 200, 300});

    EXPECT_EQ(app.stage().hit_test({60, 150}), button);
    EXPECT_EQ(app.stage().hit_test({60, 500}), nullptr) << "below the area the content is clipped";
    content->set_y(-250);  // scrolled: the clip stays where it was
    EXPECT_EQ(app.stage().hit_test({60, 390}), button);
    EXPECT_EQ(app.stage().hit_test({60, 410}), nullptr);
    EXPECT_LE(content->height(), 600) << "the clip adds nothing to the content's size";

    EXPECT_EQ(app.stage().hit_test({60, 430}), nullptr);
    clip->set_area({0, 0, 200, 500});
    EXPECT_EQ(app.stage().hit_test({60, 430}), button);
    EXPECT_EQ(app.stage().hit_test({60, 60}), nullptr) << "above the area";
    clip.reset();
    EXPECT_EQ(content->mask(), nullptr);
    EXPECT_EQ(app.stage().hit_test({60, 60}), button);
}

TEST(ClipMask, OutlivingItsContentIsSafe) {
    application app;
    auto* content = app.stage().add<node>();
    auto clip = std::make_unique<clip_mask>(content, rect{0, 0, 10, 10});
    content->destroy();
    EXPECT_EQ(clip->content(), nullptr);
    clip->set_area({0, 0, 20, 20});
    clip.reset();
}

}  // namespace
}  // namespace korvel
