// A sheet of every basic widget in both languages at the two screen sizes the
// game is checked at, written beside the build for a person to look at (set
// KORVEL_SHEET to choose the file names). Each text is checked to fit its box.

#include "runtime/core/application.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_curved_text.h"
#include "studio/_components/_input_text.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_short_lived_alert.h"
#include "studio/_components/_textfield.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_locale.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korvel {
namespace {

QString app_dir() { return qEnvironmentVariable("KORVEL_APP_DIR"); }

struct sheet {
    application& app;
    double sw, sh;

    template <class T>
    T* at(T* n, double x, double y) {
        n->move_to(std::floor(x * sw + 0.5), std::floor(y * sh + 0.5));
        return n;
    }
    QString text(const char* id) { return upper(_language::_get_text(QString::fromLatin1(id))); }
    node& root() { return app.stage(); }

    void background() {
        auto* bg = root().add<shape>();
        bg->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, 480 * sw, 800 * sh},
                                       {{0, 0x3A2418}, {1, 0x140B07}}, 90));
        bg->draw_rect(0, 0, 480 * sw, 800 * sh);
    }

    void buttons() {
        at(root().add<_button_regular>(button_specs{
               ._template = id::TEXT_CENTER,
               ._idle = {._bg = {._width = 200, ._height = 60, ._start_color = 0x3399FF},
                         ._textfield = {._font_size = 26, ._label = text("#_PLAY"), ._width = 180, ._height = 40}}}),
           20, 20);
        auto* pressed =
            at(root().add<_button_regular>(button_specs{
                   ._template = id::TEXT_CENTER,
                   ._idle =
                       {._bg = {._width = 200, ._height = 60, ._start_color = 0x3399FF},
                        ._textfield = {._font_size = 26, ._label = text("#_PRACTICE"), ._width = 180, ._height = 40}}}),
               260, 20);
        const rect b = pressed->bounds_in(nullptr);
        app.stage().pointer_down({b.x + b.width / 2, b.y + b.height / 2});
        at(root().add<_button_regular>(
               button_specs{._template = id::TEXT_CENTER,
                            ._active = false,
                            ._idle = {._bg = {._width = 200, ._height = 50},
                                      ._textfield = {._label = text("#_RECIPE_BOOK"), ._width = 180, ._height = 30}}}),
           20, 95);
        at(root().add<_button_regular>(
               button_specs{._template = id::TEXT_CENTER,
                            ._enabled = false,
                            ._idle = {._bg = {._width = 200, ._height = 50},
                                      ._textfield = {._label = text("#_BTN_OK"), ._width = 180, ._height = 30}}}),
           260, 95);
        at(root().add<_button_regular>(button_specs{
               ._mode = id::ADVANCED,
               ._template = id::ICONTEXT_CENTER,
               ._idle = {._bg = {._width = 200, ._height = 60, ._start_color = 0x2E8B57, ._radius = {30, 30, 30, 30}},
                         ._icon = {._symbol = QStringLiteral("mc_ui_icon_play")},
                         ._textfield = {._font_size = 24, ._label = text("#_YES"), ._autosize = auto_size::left}}}),
           20, 160);
        at(root().add<_button_regular>(button_specs{
               ._template = id::CENTER_ICON,
               ._idle = {._bg = {._width = 90, ._height = 90, ._start_color = 0x5A3A28},
                         ._icon = {._symbol = QStringLiteral("mc_ui_icon_recipe_book")},
                         ._textfield = {._font_size = 14, ._label = text("#_NO"), ._width = 90, ._height = 20}}}),
           260, 150);
    }

    void labels() {
        at(root().add<_label_regular>(
               label_specs{._template = id::TEXT_LEFT,
                           ._bg = {._width = 440,
                                   ._height = 50,
                                   ._start_color = 0x6B4226,
                                   ._end_color = 0x2B180D,
                                   ._type = id::GRADIENT},
                           ._icon = {._symbol = QStringLiteral("mc_ui_icon_ok")},
                           ._textfield = {._font_size = 22, ._label = text("#_SAVED"), ._autosize = auto_size::left}}),
           20, 260);
        at(root().add<_label_regular>(label_specs{._template = id::TEXT_RIGHT,
                                                  ._bg = {._width = 440,
                                                          ._height = 44,
                                                          ._line_stroke = 2,
                                                          ._line_color = 0xF2C14E,
                                                          ._line_alpha = 1,
                                                          ._start_color = 0x1E120B},
                                                  ._icon = {._symbol = QStringLiteral("mc_ui_icon_perfect_drink")},
                                                  ._textfield = {._font = QStringLiteral("font_main"),
                                                                 ._font_size = 26,
                                                                 ._color = 0xF2C14E,
                                                                 ._label = QStringLiteral("$ 12.50"),
                                                                 ._autosize = auto_size::left}}),
           20, 320);
        auto* caption = at(root().add<_textfield>(textfield_patch{
                               ._font = QStringLiteral("secondary_font"),
                               ._font_size = 16,
                               ._color = 0xF5E6D3,
                               ._label = QStringLiteral("Rum &amp; cola &ndash; caf&eacute; <b>&#9733;</b>"),
                               ._width = 440,
                               ._height = 24}),
                           20, 375);
        (void)caption;
    }

    void inputs() {
        using _components::_input_text;
        using _components::input_specs;
        const QString user = text("#_LOGIN_USERNAME"), password = text("#_LOGIN_PASSWORD");
        at(root().add<_input_text>(input_specs{._bg = {._width = 300, ._height = 50, ._start_color = 0xFFFFFF},
                                               ._textfield = {._font_size = 25,
                                                              ._color = 0x000000,
                                                              ._align = text_align::center,
                                                              ._label = user,
                                                              ._width = 290,
                                                              ._height = 40,
                                                              ._default_label = user}}),
           20, 410);
        auto* secret =
            at(root().add<_input_text>(input_specs{._bg = {._width = 300, ._height = 50, ._start_color = 0xFFFFFF},
                                                   ._textfield = {._font_size = 25,
                                                                  ._color = 0x000000,
                                                                  ._align = text_align::center,
                                                                  ._label = password,
                                                                  ._width = 290,
                                                                  ._height = 40,
                                                                  ._displayAsPassword = true,
                                                                  ._default_label = password}}),
               20, 470);
        secret->_tf()->focus();
        secret->_tf()->type(QStringLiteral("barman"));
        app.stage().set_focus(nullptr);
        at(root().add<_input_text>(input_specs{._enabled = false,
                                               ._bg = {._width = 300, ._height = 50, ._disable_color = 0xCCCCCC},
                                               ._textfield = {._font_size = 25,
                                                              ._align = text_align::center,
                                                              ._label = QStringLiteral("GUEST"),
                                                              ._width = 290,
                                                              ._height = 40,
                                                              ._disable_color = 0x000000}}),
           20, 530);
    }

    void shapes_and_curves() {
        at(root().add<_circle>(circle_specs{._radio = 40, ._start_color = 0xF2C14E, ._end_color = 0x8B4513}), 370, 420);
        auto* curve = at(root().add<_curved_text>(text("#_RECIPE_BOOK"), 60 * sw, -60, 60, _curved_text::DIRECTION_UP,
                                                  text_format{.font = QStringLiteral("_primary_font"),
                                                              .size = 18 * sw,
                                                              .color = 0xF5E6D3,
                                                              .align = text_align::center}),
                         340, 520);
        curve->draw();
    }

    void toast() {
        _short_lived_alert::show(alert_specs{._stage = &root(),
                                             ._pos_y = QStringLiteral("76%"),
                                             ._bg = {._width = 400, ._height = 80},
                                             ._textfield = {._font_size = 22,
                                                            ._label = text("#_NO_INTERNET"),
                                                            ._multiline = true,
                                                            ._wordWrap = true,
                                                            ._width = 380,
                                                            ._height = 60}});
    }
};

// Every text on the stage fits the box it is drawn in.
void expect_texts_fit(node& n) {
    if (auto* tf = dynamic_cast<text_field*>(&n); tf && !tf->text().isEmpty() && !tf->word_wrap()) {
        EXPECT_LE(tf->text_width(), tf->box_width() - 2 * text_gutter + 0.5) << tf->text().toStdString();
    }
    for (int i = 0; i < n.child_count(); ++i) expect_texts_fit(*n.child_at(i));
}

TEST(WidgetSheet, EveryWidgetInBothLanguagesAtBothSizes) {
    if (!QFile::exists(QDir(app_dir()).filePath("korvel.db"))) GTEST_SKIP() << "the build has not made korvel.db";
    QTemporaryDir storage;
    const QString base = qEnvironmentVariable("KORVEL_SHEET", app_dir() + "/widgets-sheet");
    for (const auto& [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        for (int language : {1, 2}) {
            application app({.stage_width = w, .stage_height = h, .app_dir = app_dir(), .storage_dir = storage.path()});
            _db_manager::getInstance()._db_init();
            ASSERT_TRUE(_db_manager::getInstance()._db_connect().ok);
            _locale::current().language = language;
            _screen_size::current() = {w, h};
            sheet s{app, w / 480.0, h / 800.0};
            s.background();
            s.buttons();
            s.labels();
            s.inputs();
            s.shapes_and_curves();
            s.toast();
            app.time().advance(100);
            expect_texts_fit(app.stage());
            EXPECT_TRUE(app.missing().isEmpty()) << app.missing().join(", ").toStdString();
            const QString file = QStringLiteral("%1-%2-%3x%4.png").arg(base, language == 1 ? "en" : "es").arg(w).arg(h);
            EXPECT_TRUE(render_stage(app.stage(), w, h).save(file)) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace korvel
