// The text widget: scaling and clamping, the minimum height, and the cleaning
// of its first text.

#include "studio/_components/_textfield.h"

#include "runtime/text/text_field.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

struct text_widget : widget_fixture {};

TEST_F(text_widget, FontSizeFollowsTheScreenWidthWithinItsBounds) {
    struct row {
        int screen_width;
        textfield_patch specs;
        double size;
    };
    const row rows[] = {
        {1080, {._font_size = 20}, 45},
        {1536, {._font_size = 20}, 60},                        // 64, clamped to three design sizes
        {240, {._font_size = 20, ._min_font_size = 14}, 14},   // 10, raised to the minimum
        {1080, {._font_size = 20, ._max_font_size = 40}, 45},  // a caller's maximum has no effect
    };
    for (const auto& r : rows) {
        screen(r.screen_width, 800);
        auto* t = put<_textfield>(r.specs);
        EXPECT_EQ(t->_tf()->format().size, r.size) << r.screen_width;
        t->destroy();
    }
}

TEST_F(text_widget, ADisabledRecordKeepsDesignValues) {
    screen(1080, 1920);
    auto* t = put<_textfield>(textfield_patch{._font_size = 20, ._width = 100, ._height = 30},
                              _responsive_specs{._enabled = false});
    EXPECT_EQ(t->_tf()->format().size, 20);
    EXPECT_EQ(t->_tf()->box_width(), 100);
}

TEST_F(text_widget, ABoxTooLowForItsFontIsRaised) {
    screen(480, 800);
    auto* t = put<_textfield>(textfield_patch{._font_size = 20, ._label = QStringLiteral("HI"), ._height = 0});
    EXPECT_NEAR(t->_tf()->box_height(), 22, 1e-9);
    EXPECT_EQ(t->_tf()->auto_size(), auto_size::none);
}

TEST_F(text_widget, TheFieldIsBuiltOnTheStageOnly) {
    auto t = make<_textfield>(textfield_patch{._label = QStringLiteral("&amp;")});
    EXPECT_EQ(t->_text(), "");
    app.stage().add_child(std::move(t));
}

TEST_F(text_widget, TextWrittenLaterIsShownAsItIs) {
    auto* t = put<_textfield>(textfield_patch{._label = QStringLiteral("&amp;")});
    EXPECT_EQ(t->_text(), "&");
    t->_text(QStringLiteral("&amp; <b>x</b>"));
    EXPECT_EQ(t->_text(), "&amp; <b>x</b>");
}

TEST_F(text_widget, AnHtmlLabelReachesTheFieldAsMarkup) {
    auto* t = put<_textfield>(textfield_patch{._label = QStringLiteral("<b>BOLD</b> &amp;"), ._html = true});
    EXPECT_TRUE(t->_tf()->is_html());
    EXPECT_EQ(t->_tf()->text(), "BOLD &");
}

TEST(text_cleaning, DecodesReferencesThenRemovesTags) {
    struct row {
        const char* in;
        const char* out;
    };
    const row rows[] = {
        {"&#75;&#79;R", "KOR"},
        {"1 &lt; 2", "1 < 2"},
        {"&lt;b&gt;Word&lt;/b&gt;", "Word"},
        {"one &nosuch; two", "one  two"},
        {"tail & no semicolon", "tail & no semicolon"},
        {"it&apos;s", "its"},
        {"hex &#x41; gone", "hex  gone"},
        {"Rum & cola; stir", "Rum & cola; stir"},
        {"a &; b", "a &; b"},
        {"&#38;amp;", "&"},
        {"caf&eacute; &euro;5", "caf\u00e9 \u20ac5"},
        {"&#65601;", "A"},  // a 16-bit code unit: 65601 mod 65536 is 65
        {"<i>x</i> <>", "x <>"},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(_textfield::_clean_label(QString::fromUtf8(r.in)), QString::fromUtf8(r.out)) << r.in;
}

TEST(text_cleaning, KnowsEveryNamedReferenceOfHtml4) {
    EXPECT_EQ(_textfield::html4_entity_count(), 252);
    EXPECT_EQ(_textfield::html4_entity(QStringLiteral("yuml")), QChar(0xFF));
    EXPECT_EQ(_textfield::html4_entity(QStringLiteral("Omega")), QChar(0x3A9));
    EXPECT_EQ(_textfield::html4_entity(QStringLiteral("diams")), QChar(0x2666));
    EXPECT_FALSE(_textfield::html4_entity(QStringLiteral("AMP"))) << "names are case-sensitive";
}

TEST_F(text_widget, ThePasswordFormMasksInTheDevicesFont) {
    auto* t = put<_textfield>(textfield_patch{._font = id::NONE, ._label = QStringLiteral("secret")});
    EXPECT_TRUE(t->_tf()->password());
    EXPECT_TRUE(t->_tf()->editable());
    EXPECT_EQ(t->_tf()->format().font, _textfield::DEVICE_FONT);
}

}  // namespace
}  // namespace korvel
