#include "_module_screen_menues/_module_about.h"

#include "_module_screen_menues/_front_layout.h"
#include "_module_screen_menues/_front_links.h"
#include "_module_screen_menues/_front_words.h"
#include "_module_screen_menues/_menu_buttons.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/stage.h"
#include "runtime/net/system_links.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "studio/_components/_label_regular.h"
#include "studio/_components/_short_lived_alert.h"
#include "studio/_components/_textfield.h"
#include "studio/_language.h"
#include "studio/_main_social.h"

namespace korvel {
namespace {

struct about_look {
    double logo_w = 400, logo_h = 250;
    double publisher_top = 80, composer_top = 350, support_top = 620, support_h = 56;
    double caption_top = 12, caption_size = 20;
};
constexpr about_look look{};

button_specs logo_button(const QString& logo) {
    button_specs b = front::text_button(id::NONE, QString(), look.logo_w, look.logo_h);
    b._template = id::CENTER_ICON;
    b._idle._icon = icon_patch{._symbol = logo};
    b._idle._textfield = textfield_patch{._label = QString()};
    return b;
}

void open_url(const QString& url) { application::current().platform().links->open_url(url); }

}  // namespace

_module_about::_module_about() { set_name(QStringLiteral("_module_about")); }

void _module_about::build() {
    using namespace front;
    const auto add_logo = [this](const QString& logo, const QString& caption, double top) {
        auto* b = add<_button_regular>(logo_button(logo));
        b->move_to(screen_w() / 2 - b->width() / 2, top * sy());
        auto* c = b->add<_textfield>(textfield_patch{._font = QStringLiteral("light_font"),
                                                     ._font_size = look.caption_size,
                                                     ._color = palette::cream,
                                                     ._align = text_align::center,
                                                     ._label = caption,
                                                     ._width = 360,
                                                     ._height = 30});
        c->move_to(b->width() / 2 - c->width() / 2, look.caption_top * sy());
        return b;
    };
    const auto name_logo = [](_button_regular* b, const char* part, const QString& name) {
        if (b->idle_label())
            if (_graphics* icon = b->idle_label()->_mc_icon())
                if (text_field* t = icon->text_named(QString::fromLatin1(part))) t->set_text(name);
    };
    publisher_ =
        add_logo(QStringLiteral("mc_ui_BW_logo"), QStringLiteral("Designed & Developed by"), look.publisher_top);
    composer_ = add_logo(QStringLiteral("mc_ui_marrowen_logo"), QStringLiteral("Music By"), look.composer_top);
    name_logo(publisher_.get(), "txt_studio", QStringLiteral("BRINDLE WORKS"));
    name_logo(composer_.get(), "txt_name", QStringLiteral("MARROWIN"));
    auto* support =
        add<_button_regular>(text_button(id::NONE, front_links::support_mail(), look.logo_w, look.support_h));
    if (auto* label = support->idle_label())
        if (auto* field = label->_mc_label()) field->_tf()->set_font(QStringLiteral("secondary_font"));
    support->move_to(screen_w() / 2 - support->width() / 2, look.support_top * sy());
    support_ = support;
    publisher_->on(ON_CLICK, this, &_module_about::on_publisher);
    composer_->on(ON_CLICK, this, &_module_about::on_composer);
    support_->on(ON_CLICK, this, &_module_about::on_support);
}

void _module_about::on_publisher() { open_url(front_links::publisher_site()); }
void _module_about::on_composer() { open_url(front_links::composer_site()); }

void _module_about::on_support() {
    const bool opened = _main_social::getInstance()._email(
        {._subject = QStringLiteral("Support"), ._address = front_links::support_mail(), ._message = QString()});
    if (opened || !stage_of()) return;
    // The player is told, not left waiting for a mail that never opens, and
    // the notice stands above the address he is asked to write to.
    alert_specs specs{._stage = stage_of(), ._pos_y = QStringLiteral("66%"), ._time = 3};
    specs._bg._width = 400;
    specs._bg._height = 80;
    specs._textfield._label = upper(_language::_get_text(text::NO_MAIL_PROGRAM));
    specs._textfield._font_size = 20;
    specs._textfield._width = 380;
    specs._textfield._height = 56;
    specs._textfield._multiline = true;
    specs._textfield._wordWrap = true;
    // Its box follows its lines, so that one line or two stand in the middle.
    specs._textfield._autosize = auto_size::center;
    _short_lived_alert::show(specs);
}

void _module_about::on_destroy() {
    if (auto* b = publisher_.get()) b->off(ON_CLICK, this, &_module_about::on_publisher);
    if (auto* b = composer_.get()) b->off(ON_CLICK, this, &_module_about::on_composer);
    if (auto* b = support_.get()) b->off(ON_CLICK, this, &_module_about::on_support);
    _menu_page::on_destroy();
}

}  // namespace korvel
