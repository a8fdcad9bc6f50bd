// The text input: placeholder and masking through focus, Enter, validity, the
// disabled look, tap mode, and lifting the screen over the soft keyboard.

#include "studio/_components/_input_text.h"

#include "runtime/core/platform.h"
#include "runtime/device/soft_keyboard.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_textfield.h"
#include "studio/_util_functions.h"
#include "widget_fixture.h"

namespace korvel {
namespace {

using _components::_input_text;
using _components::input_specs;

struct text_input : widget_fixture {
    int focus_in = 0, focus_out = 0, updates = 0;
    _input_text* input(input_specs s = {}) {
        auto* i = put<_input_text>(s);
        i->on(ON_FOCUS_IN, i, [this](event&) { ++focus_in; });
        i->on(ON_FOCUS_OUT, i, [this](event&) { ++focus_out; });
        i->on(ON_UPDATE, i, [this](event&) { ++updates; });
        return i;
    }
    input_specs password() {
        return {._textfield = {._label = QStringLiteral("CONTRASEÑA"),
                               ._displayAsPassword = true,
                               ._default_label = QStringLiteral("CONTRASEÑA")}};
    }
    void tap(_input_text* i) {
        const point p = centre_of(*i->_tf());
        app.stage().pointer_down(p);
        app.stage().pointer_up(p);
    }
    soft_keyboard& keyboard() { return *app.platform().keyboard; }
};

TEST_F(text_input, APasswordPlaceholderReadsInClearUntilFocused) {
    auto* i = input(password());
    text_field* tf = i->_tf();
    EXPECT_FALSE(tf->password());
    EXPECT_EQ(i->_text(), QString::fromUtf8("CONTRASEÑA"));
    tap(i);
    EXPECT_EQ(focus_in, 1);
    EXPECT_TRUE(tf->password());
    EXPECT_EQ(i->_text(), "");
    app.stage().key_down(key::enter);
    EXPECT_EQ(focus_out, 1);
    EXPECT_EQ(i->_text(), QString::fromUtf8("CONTRASEÑA")) << "the placeholder comes back";
    EXPECT_TRUE(tf->password()) << "and shows masked";

    tap(i);
    tf->type(QStringLiteral("abc"));
    EXPECT_EQ(updates, 1);
    app.stage().set_focus(nullptr);
    EXPECT_EQ(i->_text(), "abc");
    EXPECT_EQ(focus_out, 2);
}

TEST_F(text_input, APrefilledTextIsKeptOnFocus) {
    auto* i = input({._textfield = {._label = QStringLiteral("bartender"), ._displayAsPassword = true}});
    tap(i);
    EXPECT_EQ(i->_text(), "bartender");
    EXPECT_FALSE(i->_tf()->password());
    i->_text(QStringLiteral("set by the screen"));
    EXPECT_EQ(updates, 0) << "setting the text raises nothing";
}

TEST_F(text_input, ValidTextNeedsSomethingTyped) {
    auto* i = input({._textfield = {._label = QStringLiteral("USER"), ._default_label = QStringLiteral("USER")}});
    struct row {
        const char* text;
        bool valid;
    };
    const row rows[] = {{"", false}, {"   ", false}, {"\t\n", false}, {"USER", false}, {"a b", true}};
    for (const auto& r : rows) {
        i->_text(QString::fromUtf8(r.text));
        EXPECT_EQ(i->validText(), r.valid) << '"' << r.text << '"';
    }
}

TEST_F(text_input, DisabledItIsFlatAndCannotBeFocused) {
    auto* i = input({._enabled = false,
                     ._bg = {._disable_color = 0xCCCCCC},
                     ._textfield = {._label = QStringLiteral("guest"), ._disable_color = 0x000000}});
    tap(i);
    EXPECT_EQ(focus_in, 0);
    EXPECT_FALSE(i->_tf()->editable());
    i->_enabled(true);
    tap(i);
    EXPECT_EQ(focus_in, 1);
}

TEST_F(text_input, TapModeEditsOnlyAfterAShortTap) {
    auto* i = input({._activate_on_mouse_up = true, ._textfield = {._label = QStringLiteral("bar")}});
    const point p = centre_of(*i);
    app.stage().pointer_down(p);
    wait(300);
    app.stage().pointer_up(p);
    EXPECT_EQ(focus_in, 0);
    app.stage().pointer_down(p);
    wait(100);
    app.stage().pointer_up(p);
    EXPECT_EQ(focus_in, 1);
    EXPECT_EQ(i->_tf()->caret(), 3);
    app.stage().set_focus(nullptr);
    EXPECT_FALSE(i->_tf()->editable()) << "leaving disables it again";
}

struct keyboard_lift : text_input {
    node* screen_root = nullptr;
    node* toast = nullptr;
    _input_text* field = nullptr;
    void SetUp() override {
        screen(720, 1280);
        screen_root = put<node>();
        field = screen_root->add<_input_text>(input_specs{._bg = {._height = 25}, ._textfield = {._height = 25}});
        field->move_to(0, 900 - field->_tf()->parent()->y());
    }
    double text_height() { return field->_tf()->parent()->height(); }
};

TEST_F(keyboard_lift, TheScreenRisesSoTheFieldStaysAboveTheKeyboard) {
    ASSERT_EQ(_util_functions::_localToGlobal(*field->_tf()->parent()).y, 900);
    toast = put<node>();
    toast->set_y(50);
    field->_tf()->focus();
    keyboard().shown(700);
    wait(400);
    EXPECT_EQ(screen_root->y(), 0) << "the lift waits half a second";
    wait(500);
    const double d = std::trunc(900 + 2 * text_height() - 700);
    EXPECT_EQ(screen_root->y(), -d);
    EXPECT_EQ(toast->y(), 50 - d);

    // A toast put up while lifted is left where it is when the lift is undone.
    auto* late = put<node>();
    late->set_y(300);
    app.stage().set_focus(nullptr);
    wait(400);
    EXPECT_EQ(screen_root->y(), 0);
    EXPECT_EQ(toast->y(), 50);
    EXPECT_EQ(late->y(), 300);
}

TEST_F(keyboard_lift, AKeyboardBelowTheFieldMovesNothing) {
    keyboard().shown(1000 + 2 * text_height());
    wait(1000);
    EXPECT_EQ(screen_root->y(), 0);
    app.stage().set_focus(nullptr);
    keyboard().hidden();
    wait(400);
    EXPECT_EQ(screen_root->y(), 0) << "nothing lifted, nothing lowered";
}

TEST_F(keyboard_lift, DestroyedBeforeTheLiftNothingMoves) {
    keyboard().shown(700);
    wait(200);
    field->destroy();
    wait(1000);
    EXPECT_EQ(screen_root->y(), 0);
}

}  // namespace
}  // namespace korvel
