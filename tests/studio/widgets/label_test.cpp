// The label: its templates, tints and its life on and off the stage.

#include "studio/_components/_label_regular.h"

#include "runtime/display/snapshot.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

struct label_widget : widget_fixture {
    // A 200 × 50 background and an 80 × 20 text box on the design screen.
    label_specs specs(const QString& layout) {
        return {._template = layout,
                ._textfield = {._font_size = 12, ._label = QStringLiteral("TEXT"), ._width = 80, ._height = 20}};
    }
};

TEST_F(label_widget, TextTemplatesPlaceTheTextOnTheBackground) {
    struct row {
        QString layout;
        QString y_adjust;
        point at;
    };
    const row rows[] = {
        {id::TEXT_LEFT, "0%", {6, 15}},    {id::TEXT_LEFT, "-10%", {6, 10}},  {id::TEXT_LEFT, "4", {6, 19}},
        {id::TEXT_RIGHT, "0%", {114, 15}}, {id::TEXT_CENTER, "0%", {60, 15}}, {id::NONE, "0%", {0, 15}},
    };
    for (const auto& r : rows) {
        auto s = specs(r.layout);
        s._textfield._y_adjust = r.y_adjust;
        auto* l = put<_label_regular>(s);
        ASSERT_TRUE(l->_mc_label());
        EXPECT_EQ(point(l->_mc_label()->x(), l->_mc_label()->y()), r.at) << r.layout.toStdString();
        l->destroy();
    }
}

TEST_F(label_widget, IconTemplatesPlaceTheIconByItsOwnSize) {
    auto s = specs(id::TEXT_RIGHT);
    s._icon._symbol = QStringLiteral("mc_ui_icon_ok");
    auto* l = put<_label_regular>(s);
    ASSERT_TRUE(l->_mc_icon());
    const double ih = l->_mc_icon()->height();
    EXPECT_EQ(l->_mc_icon()->x(), 6);
    EXPECT_EQ(l->_mc_icon()->y(), double(25 - int(ih / 2)));

    s._template = id::CENTER_ICON;
    auto* c = put<_label_regular>(s);
    const double iw = c->_mc_icon()->width();
    EXPECT_EQ(c->_mc_icon()->x(), 100 - iw / 2);
    EXPECT_EQ(c->_mc_label()->y(), 30) << "the text's bottom on the background's bottom";
}

TEST_F(label_widget, IconAndTextFormOneCentredGroup) {
    auto s = specs(id::ICONTEXT_CENTER);
    s._icon._symbol = QStringLiteral("mc_ui_icon_ok");
    auto* l = put<_label_regular>(s);
    const int iw = int(l->_mc_icon()->width());
    const double gap = 9;  // 2 % of a 480-wide screen
    const double g = int(100 - int((80 + l->_mc_icon()->width() + gap) / 2));
    EXPECT_EQ(l->_mc_icon()->x(), g);
    EXPECT_NEAR(l->_mc_label()->x(), g + l->_mc_icon()->width() + gap, 1e-9) << iw;
}

TEST_F(label_widget, CustomPositionsUseTheBackgroundAsHolder) {
    auto s = specs(id::CUSTOM);
    s._custom_pos._label.x = {._px = QStringLiteral("10"), ._bounds = id::from_R};
    s._custom_pos._label.y = {._px = QStringLiteral("50%"), ._bounds = id::center_Y};
    auto* l = put<_label_regular>(s);
    EXPECT_EQ(l->_mc_label()->x(), 200 - 10 - 80);
    EXPECT_EQ(l->_mc_label()->y(), 25 + 12 - 10);
}

TEST_F(label_widget, AnEmptyTextMakesNoTextPart) {
    auto* l = put<_label_regular>(label_specs{._textfield = {._label = QString()}});
    EXPECT_EQ(l->_mc_label(), nullptr);
    l->_text_color(0xFF0000);
    l->_text(QStringLiteral("ignored"));
    EXPECT_EQ(l->_text(), "");
}

TEST_F(label_widget, ATintPaintsTheWholeBackgroundAndZeroTakesItOff) {
    auto* l = put<_label_regular>(label_specs{._bg = {._start_color = 0x00FF00}, ._textfield = {._label = QString()}});
    const auto pixel = [&] { return draw_to_bitmap(*l).pixel(100, 25) & 0xFFFFFF; };
    EXPECT_EQ(pixel(), 0x00FF00u);
    l->_background_color(0xFF0000);
    EXPECT_EQ(pixel(), 0xFF0000u);
    l->_background_color(0);
    EXPECT_EQ(pixel(), 0x00FF00u);
}

TEST_F(label_widget, ALabelThatLeavesTheStageIsEmptied) {
    auto* l = put<_label_regular>(specs(id::TEXT_CENTER));
    EXPECT_EQ(l->child_count(), 2);
    auto taken = app.stage().remove_child(l);
    app.stage().add_child(std::move(taken));
    EXPECT_EQ(l->child_count(), 0);
    EXPECT_EQ(l->_mc_bg(), nullptr);

    auto kept = specs(id::TEXT_CENTER);
    kept._on_destroy = false;
    auto* k = put<_label_regular>(kept);
    app.stage().add_child(app.stage().remove_child(k));
    EXPECT_EQ(k->child_count(), 2);
}

TEST_F(label_widget, TheBackgroundAndTextScaleWithTheScreen) {
    screen(720, 1280);
    auto* l = put<_label_regular>(label_specs{._bg = {._radius = {5, 5}}, ._textfield = {._label = QString()}});
    EXPECT_EQ(l->_mc_bg()->width(), 300);
    EXPECT_EQ(l->_mc_bg()->height(), 80);
    EXPECT_EQ(l->_mc_bg()->specs()._radius, (std::vector<double>{8, 8, 32, 32}));
}

TEST_F(label_widget, AResizedBackgroundIsStretchedToTheLabelsHeight) {
    auto* l = put<_label_regular>(specs(id::TEXT_CENTER));
    l->_update_background_size();
    EXPECT_EQ(l->_mc_bg()->width(), 50) << "a square as high as the label";
    EXPECT_EQ(l->_mc_bg()->height(), 50);
    l->_update_background_size({._width = 120});
    EXPECT_EQ(l->_mc_bg()->width(), 120);
    EXPECT_EQ(l->_mc_label()->x(), 20) << "laid out again on the new width";
}

}  // namespace
}  // namespace korvel
