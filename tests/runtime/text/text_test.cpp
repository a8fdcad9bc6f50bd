// Text fields: auto-size, wrapping and leading metrics, the HTML subset,
// Spanish upper-casing and editing.

#include "runtime/core/application.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace korvel {
namespace {

struct TextTest : ::testing::Test {
    QTemporaryDir dir;
    application app{options(dir.path())};
    static application_options options(const QString& app_dir) {
        application_options o;
        o.app_dir = app_dir;
        return o;
    }
    text_field* field(const QString& text, double size = 20) {
        auto* f = app.stage().add<text_field>();
        f->set_size(size);
        f->set_text(text);
        return f;
    }
};

TEST_F(TextTest, AutoSizeFitsTheBoxKeepingItsAnchor) {
    struct row {
        enum auto_size mode;
        double anchor;  // 0 left edge, 0.5 centre, 1 right edge stays
    };
    for (const row r : {row{auto_size::left, 0}, row{auto_size::center, 0.5}, row{auto_size::right, 1}}) {
        auto* f = field("");
        f->set_box(300, 40);
        f->move_to(100, 0);
        f->set_auto_size(r.mode);
        const double before = f->x() + f->box_width() * r.anchor;
        f->set_text("Hola mundo");
        EXPECT_NEAR(f->box_width(), f->text_width() + 2 * text_gutter, 1e-9);
        EXPECT_NEAR(f->box_height(), f->text_height() + 2 * text_gutter, 1e-9);
        EXPECT_GT(f->text_width(), 50);
        const double anchor_now = f->x() + f->box_width() * r.anchor;
        EXPECT_NEAR(anchor_now, before, 1e-6) << int(r.mode);
        EXPECT_DOUBLE_EQ(f->width(), f->box_width()) << "measures as its whole box";
        f->destroy();
    }
}

TEST_F(TextTest, WrapBreaksAtTheBoxAndLeadingMayBeNegative) {
    auto* f = field("uno dos tres cuatro cinco seis siete ocho nueve diez");
    f->set_box(120, 20);
    f->set_word_wrap(true);
    f->set_auto_size(auto_size::left);
    EXPECT_DOUBLE_EQ(f->box_width(), 120) << "a wrapping field keeps its width";
    const int lines = f->line_count();
    ASSERT_GE(lines, 3);
    EXPECT_LE(f->text_width(), 120 - 2 * text_gutter);
    const double tall = f->text_height();
    f->set_leading(-4);
    EXPECT_NEAR(f->text_height(), tall - 4 * (lines - 1), 1e-6);
    EXPECT_NEAR(f->box_height(), f->text_height() + 2 * text_gutter, 1e-6);

    f->set_auto_size(auto_size::none);
    f->set_box(120, 30);
    EXPECT_GT(f->max_scroll(), 1);
    f->set_scroll(99);
    EXPECT_EQ(f->scroll(), f->max_scroll());
}

// The errors tab draws its two lines 7 px closer than the font's spacing: in
// the shipped font an Ñ's tilde would then touch the line above. A clear row
// of pixels stays between the two lines' glyphs, whatever the size.
TEST(TextInk, NegativeLeadingNeverLetsAMarkAboveACapitalTouchTheLineAbove) {
    QTemporaryDir storage;
    application app{
        application_options{.app_dir = qEnvironmentVariable("KORVEL_APP_DIR"), .storage_dir = storage.path()}};
    for (const double size : {20.0, 30.0, 45.0}) {
        auto* f = app.stage().add<text_field>(text_format{.size = size, .color = 0xFFFFFF, .leading = -7 * size / 20});
        f->set_multiline(true);
        f->set_text(QString::fromUtf8("NO SEAS\nTACAÑO. ÁÉ"));
        f->set_auto_size(auto_size::left);
        const bitmap shot = render_stage(app.stage(), 480, 800);
        std::vector<bool> inked;
        for (int y = 0; y < int(f->box_height()); ++y) {
            bool any = false;
            for (int x = 0; x < int(f->box_width()) && !any; ++x) any = (shot.pixel(x, y) & 0xFF) > 0x40;
            inked.push_back(any);
        }
        // Ink, then at least one clear row, then ink again.
        const auto first_ink = std::find(inked.begin(), inked.end(), true);
        const auto gap = std::find(first_ink, inked.end(), false);
        const auto second_ink = std::find(gap, inked.end(), true);
        EXPECT_NE(second_ink, inked.end()) << "the lines touch at size " << size;
        f->destroy();
    }
}

TEST_F(TextTest, HtmlIsExplicitAndPlainTextIsNeverMarkup) {
    auto* f = field("<b>x</b> &amp;");
    EXPECT_EQ(f->text(), "<b>x</b> &amp;");
    EXPECT_EQ(f->line_count(), 1);
    f->set_html("<b>A</b> &amp; <font color=\"#FF0000\" size=\"30\">B</font><br>C&#241;<unknown>D</unknown>");
    EXPECT_EQ(f->text(), QString::fromUtf8("A & B\nCñD"));
    EXPECT_EQ(f->line_count(), 2);
    EXPECT_TRUE(f->is_html());
}

TEST(Casing, SpanishUpperCaseKeepsItsMarks) {
    EXPECT_EQ(upper(QString::fromUtf8("niño camión pingüino ¿qué?")), QString::fromUtf8("NIÑO CAMIÓN PINGÜINO ¿QUÉ?"));
    EXPECT_EQ(lower(QString::fromUtf8("ÑANDÚ")), QString::fromUtf8("ñandú"));
}

TEST_F(TextTest, EditingWithCaretSelectionLimitsAndPassword) {
    auto* f = field("");
    f->set_box(200, 30);
    f->set_editable(true);
    int changes = 0;
    f->on(text_events::CHANGE, f, [&](event&) { ++changes; });
    app.stage().click_at({10, 10});
    ASSERT_TRUE(f->focused());
    for (QString c : {"a", "b", "c"}) app.stage().key_down(key::other, c);
    EXPECT_EQ(f->text(), "abc");
    app.stage().key_down(key::left);
    app.stage().key_down(key::backspace);
    EXPECT_EQ(f->text(), "ac");
    EXPECT_EQ(f->caret(), 1);
    app.stage().key_down(key::end, {}, false);
    app.stage().key_down(key::left, {}, true);
    EXPECT_EQ(f->selected_text(), "c");
    f->type("Z");
    EXPECT_EQ(f->text(), "aZ");
    EXPECT_EQ(changes, 5);

    f->set_restrict("0-9");
    f->set_max_chars(4);
    f->type("1x2345");
    EXPECT_EQ(f->text(), "aZ12") << "only digits, and no more than four characters";
    f->set_restrict("^a-z");
    f->set_max_chars(0);
    f->type("b!");
    EXPECT_EQ(f->text(), "aZ12!");

    f->set_password(true);
    EXPECT_EQ(f->line_text(0), "*****");
    f->set_password(false);

    app.stage().input_method(QString::fromUtf8("ñ"), {});
    EXPECT_EQ(f->text(), "aZ12!") << "text being composed is not in the text yet";
    EXPECT_EQ(f->line_text(0), QString::fromUtf8("aZ12!ñ"));
    app.stage().input_method({}, QString::fromUtf8("ñ"));
    EXPECT_EQ(f->text(), QString::fromUtf8("aZ12!ñ"));

    app.stage().click_at({1, 10});
    EXPECT_EQ(f->caret(), 0) << "a press puts the caret where it lands";
    app.stage().click_at({199, 10});
    EXPECT_EQ(f->caret(), int(f->text().size()));

    app.stage().click_at({400, 700});
    EXPECT_FALSE(f->focused());
    app.stage().key_down(key::other, "q");
    EXPECT_EQ(f->text(), QString::fromUtf8("aZ12!ñ"));
}

TEST_F(TextTest, AnEmojiIsTypedAndErasedWhole) {
    auto* f = field("");
    f->set_box(200, 30);
    f->set_editable(true);
    app.stage().click_at({10, 10});
    ASSERT_TRUE(f->focused());
    const QString drink = QString::fromUtf8("🍹");
    for (const QString& k : {QString("a"), drink, QString("b")}) app.stage().key_down(key::other, k);
    EXPECT_EQ(f->text(), "a" + drink + "b");
    app.stage().key_down(key::left);
    app.stage().key_down(key::left);
    EXPECT_EQ(f->caret(), 1) << "the caret steps over the emoji in one go";
    app.stage().key_down(key::del);
    EXPECT_EQ(f->text(), "ab");
    f->type(drink);
    app.stage().key_down(key::backspace);
    EXPECT_EQ(f->text(), "ab") << "no half of it is left behind";
}

TEST_F(TextTest, MissingFontIsListedOnceAndTextStillLaysOut) {
    auto* a = field("uno");
    a->set_font("no_such_font");
    auto* b = field("dos");
    b->set_font("no_such_font");
    EXPECT_EQ(app.missing().filter("no_such_font").size(), 1);
    EXPECT_GT(b->text_width(), 0);
}

TEST_F(TextTest, RotatedFieldMeasuresItsTurnedBox) {
    auto* f = field("Rotado");
    f->set_box(100, 20);
    f->set_rotation(90);
    EXPECT_NEAR(f->width(), 20, 1e-9);
    EXPECT_NEAR(f->height(), 100, 1e-9);
}

}  // namespace
}  // namespace korvel
