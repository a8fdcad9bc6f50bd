// The toast: where it shows, how long it lives, and an early end.

#include "studio/_components/_short_lived_alert.h"

#include "runtime/motion/tween.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

struct toast : widget_fixture {
    void SetUp() override { screen(720, 1280); }
    handle<_short_lived_alert> show(alert_specs s) {
        s._stage = &app.stage();
        return _short_lived_alert::show(s);
    }
};

TEST_F(toast, ShowsCentredAtItsHeightThenFadesAndGoes) {
    auto a = show({._textfield = {._label = QStringLiteral("NO INTERNET")}});
    ASSERT_TRUE(a);
    _label_regular* l = a->label();
    EXPECT_EQ(l->_mc_bg()->width(), 525);
    EXPECT_EQ(l->_mc_bg()->height(), 80);
    EXPECT_EQ(l->x(), 98);
    EXPECT_EQ(l->y(), 1024);
    EXPECT_EQ(l->parent(), &app.stage());
    wait(1990);
    EXPECT_EQ(l->alpha(), 1);
    wait(520);
    EXPECT_GT(l->alpha(), 0);
    EXPECT_LT(l->alpha(), 1);
    wait(600);
    EXPECT_FALSE(a);
    EXPECT_EQ(app.stage().child_count(), 0);
}

TEST_F(toast, AShortTimeEndsSooner) {
    auto a = show({._time = 0.5});
    wait(1450);
    EXPECT_TRUE(a);
    wait(100);
    EXPECT_FALSE(a);
}

TEST_F(toast, DestroyRemovesAtOnceAndTheFadeEndsQuietly) {
    auto a = show({});
    wait(2500);
    a->destroy();
    EXPECT_EQ(app.stage().child_count(), 0);
    wait(2000);
    EXPECT_EQ(tween::live_count(), 0);
    EXPECT_FALSE(a);
}

TEST_F(toast, AnEmptyTextShowsTheBoxAlone) {
    auto a = show({});
    EXPECT_TRUE(a->label()->_mc_bg());
    EXPECT_EQ(a->label()->_mc_label(), nullptr);
}

TEST_F(toast, LaterToastsShowAboveEarlierOnes) {
    auto first = show({});
    auto second = show({._pos_y = QStringLiteral("16%"), ._bg = {._width = 400, ._height = 80}});
    EXPECT_EQ(app.stage().child_index(second->label()), 1);
    EXPECT_EQ(second->label()->y(), 204);
    EXPECT_EQ(second->label()->_mc_bg()->width(), 600);
    EXPECT_TRUE(first);
}

TEST_F(toast, WithoutAContainerNothingShows) { EXPECT_FALSE(_short_lived_alert::show({})); }

}  // namespace
}  // namespace korvel
