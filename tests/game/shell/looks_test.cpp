// Every dialog, popup, list and picker of this part of the game drawn on a
// small and a large phone, in English and in Spanish, from the shipped
// database: each must draw its panel, and its texts must fit their boxes.
// With KORVEL_SHEET_DIR set, the pictures are written there.

#include "_config.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_module_recipe_book_item.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_main_sounds.h"
#include "_module_general/_messagebox/_game_popups.h"
#include "_module_general/_ui_componets/_btn_option_picker.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "_module_general/_ui_componets/_picker_circular_ui.h"
#include "runtime/core/platform.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_scrollList/_drop_down.h"
#include "studio/_components/_scrollList/_list_layout.h"
#include "studio/_components/_scrollList/_scroll_action.h"
#include "studio/_db_manager.h"
#include "studio/_language.h"
#include "studio/_messagebox/_career_figures.h"
#include "support/recording_sounds.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

namespace korvel {
namespace {

QString upper_or(const QString& text, const char* fallback) {
    return upper(text.isEmpty() ? QString::fromUtf8(fallback) : text);
}

QString shipped_folder() { return qEnvironmentVariable("KORVEL_APP_DIR"); }

struct device {
    int w, h;
    int language;
    QString tag() const { return QStringLiteral("%1x%2-%3").arg(w).arg(h).arg(language == 1 ? "en" : "es"); }
};

// One scene: it builds what it shows on the stage and says which node must draw.
using scene = std::function<node*(stage&)>;

struct looks : ::testing::TestWithParam<device> {
    QTemporaryDir storage;
    std::unique_ptr<application> app;

    void SetUp() override {
        if (!QFile::exists(QDir(shipped_folder()).filePath("korvel.db"))) GTEST_SKIP() << "no shipped database";
        const device d = GetParam();
        app = std::make_unique<application>(application_options{
            .stage_width = d.w, .stage_height = d.h, .app_dir = shipped_folder(), .storage_dir = storage.path()});
        app->platform().sound = std::make_unique<testing::recording_sounds>();
        _db_manager::getInstance()._db_init();
        ASSERT_TRUE(_db_manager::getInstance()._db_connect().ok);
        _main_setup::getInstance()._language(d.language);
        _config::_ORIGINAL_SCREEN_WIDTH(480);
        _config::_ORIGINAL_SCREEN_HEIGHT(800);
        _config::_RESPONSIVE_SCREEN_WIDTH(d.w);
        _config::_RESPONSIVE_SCREEN_HEIGHT(d.h);
        _config::_COUNTRIES(_config::default_countries());
        _career_source::current() = {
            .figures =
                [] {
                    return _career_figures{3, 2, 5, 40, 3};
                },
            .drinks =
                [](int, int) {
                    std::vector<_report_drink> d;
                    const char* names[] = {"Mojito",   "Margarita", "Cuba Libre", "Tequila Sunrise with a long name",
                                           "Daiquiri", "Negroni",   "Martini"};
                    for (int i = 0; i < 7; ++i) d.push_back({names[i], 60 + 5 * i, 1.5 + i * 0.25});
                    return d;
                }};
        // The bar behind, so that the dim layers show.
        auto* back = app->stage().add<shape>();
        back->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, double(d.w), double(d.h)},
                                         {{0, 0x6B4A2B}, {1, 0x2B1B10}}, 90));
        back->draw_rect(0, 0, d.w, d.h);
    }
    void wait(double ms) { app->time().advance(ms); }

    // Draws the scene, checks it, and writes it when asked.
    void look_at(const QString& name, const scene& build) {
        node* shown = build(app->stage());
        wait(2000);
        ASSERT_NE(shown, nullptr) << name.toStdString();
        const rect r = shown->bounds_in(nullptr);
        const bitmap picture = render_stage(app->stage(), GetParam().w, GetParam().h);
        QSet<std::uint32_t> colours;
        for (int y = int(r.y); y < int(r.y + r.height); y += 3)
            for (int x = int(r.x); x < int(r.x + r.width); x += 3) colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << name.toStdString() << " looks blank";
        check_texts_fit(*shown, name);
        const QString dir = qEnvironmentVariable("KORVEL_SHEET_DIR");
        if (!dir.isEmpty()) picture.save(QDir(dir).filePath(GetParam().tag() + "-" + name + ".png"));
    }
    // A one-line text wider than its box is cut off.
    void check_texts_fit(const node& n, const QString& name) {
        if (auto* t = dynamic_cast<const text_field*>(&n);
            t && t->visible() && !t->word_wrap() && !t->text().isEmpty()) {
            EXPECT_LE(t->text_width(), t->box_width() + 1) << name.toStdString() << ": " << t->text().toStdString();
        }
        for (int i = 0; i < n.child_count(); ++i) check_texts_fit(*n.child_at(i), name);
    }
    node* popup(stage& s, _messagebox_request r) { return s.add_child(make_game_popup(r)); }
};

TEST_P(looks, DialogsAndPopupsDrawTheirPanels) {
    look_at("exit-question", [](stage&) {
        auto* d = _message_box_default::open(
            {._label = _language::_get_text(text::EXITAPPLICATION),
             ._btn_label = dialog_entries{_language::_get_text(text::YES), _language::_get_text(text::NO)},
             ._btn_id = dialog_entries{id::YES, id::NO}});
        return d->_msgbox_holder();
    });
}

TEST_P(looks, NoticeWithALongText) {
    look_at("notice", [](stage&) {
        auto* d = _message_box_default::open({._label = _language::_get_text(QStringLiteral("#_NO_INTERNET")),
                                              ._btn_label = dialog_entries{QStringLiteral("OK")},
                                              ._btn_id = dialog_entries{id::OK}});
        return d->_msgbox_holder();
    });
}

TEST_P(looks, RegularPopupWithShare) {
    look_at("popup-regular", [this](stage& s) {
        return popup(s, {._label = QStringLiteral("Two drinks to go!"), ._social_btn_enabled = true});
    });
}

TEST_P(looks, RoundInfo) {
    look_at("popup-round-info", [this](stage& s) { return popup(s, {._template = id::ROUND_INFO}); });
}

TEST_P(looks, LevelInfo) {
    look_at("popup-level-info", [this](stage& s) { return popup(s, {._template = id::LEVEL_INFO}); });
}

TEST_P(looks, EndOfRound) {
    look_at("popup-end-round", [this](stage& s) { return popup(s, {._template = id::END_ROUND_INFO}); });
}

TEST_P(looks, EndOfLevel) {
    look_at("popup-end-level", [this](stage& s) {
        return popup(s, {._template = id::END_LEVEL_INFO,
                         ._social_btn_enabled = true,
                         ._facebook_post_message = QStringLiteral("I passed a level at the bar!")});
    });
}

TEST_P(looks, DropDownOpen) {
    look_at("drop-down", [this](stage& s) {
        std::vector<_drop_down_entry> data{{"", "ALL"}};
        for (const auto& c : _config::_COUNTRIES()) data.push_back({c._id, c._label});
        auto* d = s.add<_drop_down>(drop_down_specs{._data = data, ._textfield = {._label = QStringLiteral("...")}});
        d->move_to(layout::across(40), layout::down(120));
        const rect b = d->main_button()->bounds_in(nullptr);
        app->stage().pointer_down({b.x + b.width / 2, b.y + b.height / 2});
        app->stage().pointer_up({b.x + b.width / 2, b.y + b.height / 2});
        return d;
    });
}

TEST_P(looks, WheelPicker) {
    look_at("wheel-picker", [](stage& s) {
        picker_specs p;
        std::vector<_slot_item> amounts{{"SPLASH", ""}, {"DASH", ""}, {"FILL", ""}};
        for (int i = 1; i <= 12; ++i) amounts.push_back({QString::number(i / 4), QStringLiteral("%1/4").arg(i % 4)});
        p._slider_info = {amounts, {{"oz", ""}}};
        p._slider_width = {185, 100};
        p._slider_text_align = {text_align::right, text_align::left};
        auto* w = s.add<_picker_circular_ui>(p);
        w->move_to(std::floor((s.stage_width() - w->width()) / 2), std::floor(s.stage_height() * 0.3));
        return w;
    });
}

TEST_P(looks, OptionPickers) {
    look_at("option-pickers", [](stage& s) {
        auto* group = s.add<_graphics>();
        const QStringList captions{_language::_get_text(QStringLiteral("#_LANGUAGE")),
                                   _language::_get_text(QStringLiteral("#_SOUND"))};
        auto* lang = group->add<_btn_option_picker>(
            option_picker_specs{._id = id::LANGUAGE,
                                ._label = upper_or(captions[0], "LANGUAGE"),
                                ._options_label = {_language::_get_text(QStringLiteral("#_ENGLISH")),
                                                   _language::_get_text(QStringLiteral("#_SPANISH"))},
                                ._options_data = {1, 2},
                                ._default = 2,
                                ._radius = 20});
        auto* sound = group->add<_btn_option_picker>(
            option_picker_specs{._id = id::SOUND,
                                ._label = upper_or(captions[1], "SOUND"),
                                ._options_label = {_language::_get_text(text::YES), _language::_get_text(text::NO)},
                                ._options_data = {id::YES, id::NO},
                                ._default = id::YES,
                                ._radius = 20});
        lang->move_to(0, 0);
        sound->move_to(0, lang->height() + 10);
        group->move_to(std::floor((s.stage_width() - group->width()) / 2), s.stage_height() / 3);
        return group;
    });
}

TEST_P(looks, ScrollContainerWithItsBar) {
    look_at("scroll-container", [this](stage& s) {
        const double w = s.stage_width() * 0.8, h = s.stage_height() * 0.5;
        auto* bar_holder = s.add<_graphics>();
        scroll_specs specs{._left = s.stage_width() * 0.1,
                           ._top = s.stage_height() * 0.2,
                           ._width = w,
                           ._height = h,
                           ._direction = id::V};
        specs._scroll_bar = {._enabled = true, ._holder = bar_holder};
        auto* c = s.add<_scroll_action>(specs);
        c->move_to(specs._left, specs._top);
        for (int i = 0; i < 12; ++i) {
            auto* row = c->add<shape>();
            row->fill(i % 2 ? 0x333333 : 0x444444);
            row->draw_rect(0, i * h / 5, w, h / 5);
        }
        c->_update_size();
        wait(100);
        s.pointer_down({specs._left + w / 2, specs._top + h * 0.8});
        for (int i = 0; i < 10; ++i) {
            wait(16);
            s.pointer_move({specs._left + w / 2, specs._top + h * 0.8 - (i + 1) * h * 0.06});
        }
        return c;
    });
}

// The texts that come from the content and can be long, each in the font,
// size and box the game draws it in, in the test's language: none may be cut
// or shrunk.
struct long_text_box {
    const char* what;
    QString query;  // one text a row; a ? takes the language
    QString font;
    double size, width;
    int lines;
    bool upper_cased = true;
};

TEST_P(looks, LongTextsFitTheirBoxesInEitherLanguage) {
    const double book_name_width = 480 - 5 - 2 * 112 * _module_recipe_book_item::BUTTON_SCALE - 5 - 44 - 5;
    const long_text_box boxes[] = {
        // a glass tile's label strip: 116 high less the ends, read upwards
        {"glass menu label", "SELECT _label FROM _glasses_label WHERE _language = ?", "font_main", 16, 86, 1},
        // a shelf button's caption, three lines of 80
        {"shelf caption", "SELECT _label FROM _ingredients_label WHERE _language = ?", "font_main", 12, 80, 3},
        // a report line's ingredient, beside its mark and amount
        {"report line", "SELECT _label FROM _ingredients_label WHERE _language = ?", "fractions_font", 17, 300, 1,
         false},
        // the report's and the details' title
        {"recipe title", "SELECT _name FROM _recipes_label WHERE ? > 0", "font_main", 30, 456, 1},
        // a book row's name beside SHOW ME and DETAILS
        {"book row name", "SELECT _name FROM _recipes_label WHERE ? > 0", "font_main", 20, book_name_width, 1},
        // the support page's notice when no mail program opened
        {"no mail notice", "SELECT _label FROM _language_text WHERE _id = '#_NO_MAIL_PROGRAM' AND _language = ?",
         "font_main", 20, 376, 2},
        // the hint tab's first-time banner, in its 400-high panel above OK
        {"hint banner",
         "SELECT _label FROM _language_text WHERE _id = '#_NEXT_INGREDIENT_HELP_FIRST_TIME' AND _language = ?",
         "_primary_font", 20, 290, 10},
    };
    const int language = GetParam().language;
    for (const auto& box : boxes) {
        const sql_result rows = _db_manager::getInstance().take(box.query, {sql_value(language)});
        ASSERT_FALSE(rows.empty()) << box.what;
        for (const auto& row : rows) {
            const QString text = box.upper_cased ? upper(row[0].to_text()) : row[0].to_text();
            text_field field;
            field.set_font(box.font);
            field.set_size(box.size);
            field.set_multiline(box.lines > 1);
            field.set_word_wrap(box.lines > 1);
            field.set_box(box.width + 2 * text_gutter, 1000);
            field.set_text(text);
            EXPECT_LE(field.line_count(), box.lines) << box.what << ": " << text.toStdString();
            if (box.lines == 1) {
                EXPECT_LE(field.text_width(), box.width) << box.what << ": " << text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(phones, looks,
                         ::testing::Values(device{480, 800, 1}, device{480, 800, 2}, device{1080, 1920, 1},
                                           device{1080, 1920, 2}),
                         [](const auto& info) { return info.param.tag().replace('-', '_').toStdString(); });

}  // namespace
}  // namespace korvel
