// Curved text: letters spread over the arc, turned along it, and the drawing
// moved to start at the widget's origin.

#include "studio/_components/_curved_text.h"

#include "runtime/text/text_field.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

struct curved : widget_fixture {};

TEST_F(curved, LettersStandOneStepApartFromTheStart) {
    auto* c = put<_curved_text>(QStringLiteral("GINS"), 40, -90, 90);
    c->draw();
    ASSERT_EQ(c->letters().size(), 4u);
    const point at[] = {{-28, -28}, {0, -40}, {28, -28}, {40, 0}};
    const double turned[] = {-45, 0, 45, 90};
    const rect b = c->holder()->bounds_in(c);
    for (std::size_t i = 0; i < 4; ++i) {
        const node* clip = c->letters()[i].clip;
        EXPECT_EQ(c->letters()[i].step, 45);
        EXPECT_EQ(clip->x(), at[i].x);
        EXPECT_EQ(clip->y(), at[i].y);
        EXPECT_DOUBLE_EQ(clip->rotation(), turned[i]);
        EXPECT_EQ(c->letters()[i].field->text(), QString(QStringLiteral("GINS")[int(i)]));
    }
    EXPECT_NEAR(b.x, 0, 1e-9) << "the drawing starts at the origin";
    EXPECT_NEAR(b.y, 0, 1e-9);
}

TEST_F(curved, TheTotalAngleAddsTheAbsoluteAngles) {
    EXPECT_EQ(_curved_text(QStringLiteral("AB"), 200, 10, 20).total_angle(), 30);
    EXPECT_EQ(_curved_text(QStringLiteral("AB"), 200, -90, 90).total_angle(), 180);
}

TEST_F(curved, DownFlipsTheLettersAndMirrorsTheHolder) {
    auto* c = put<_curved_text>(QStringLiteral("AB"), 40, 0, 180, _curved_text::DIRECTION_DOWN);
    c->draw();
    EXPECT_EQ(c->letters()[0].clip->scale_y(), -1);
    EXPECT_DOUBLE_EQ(c->letters()[0].clip->rotation(), -90);
    EXPECT_EQ(c->holder()->scale_x(), -1);
}

TEST_F(curved, AnEmptyTextDrawsNothing) {
    auto* c = put<_curved_text>(QString());
    c->draw();
    EXPECT_EQ(c->child_count(), 0);
}

}  // namespace
}  // namespace korvel
