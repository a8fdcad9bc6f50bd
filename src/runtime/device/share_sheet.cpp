#include "runtime/device/share_sheet.h"

#include "runtime/core/application.h"
#include "runtime/device/sheet_button.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <algorithm>

namespace korvel {
namespace {

// The sheet's look, in stage pixels.
struct sheet_look {
    double margin = 24;   // from the stage's sides
    double padding = 18;  // inside the panel
    double gap = 12;      // between the parts
    double picture_max = 220;
    rgb panel = 0xfaf6ee;
    rgb ink = 0x2a2118;
    rgb shade = 0x000000;
    double shade_alpha = 0.45;
    double subject_size = 22;
    double text_size = 16;
};
constexpr sheet_look look{};

}  // namespace

class share_sheet_view : public node {
public:
    share_sheet_view(stage_share_sheet& owner, share_request request) : request_(std::move(request)) {
        set_name(QStringLiteral("share_sheet"));
        stage& st = application::current().stage();
        const double sw = st.stage_width(), sh = st.stage_height();
        // The shade takes every press outside the sheet, so the game under it waits.
        auto* shade = add<shape>();
        shade->fill(look.shade, look.shade_alpha);
        shade->draw_rect(0, 0, sw, sh);

        auto* panel = add<node>();
        const double inner = sw - 2 * (look.margin + look.padding);
        double y = look.padding;
        auto* subject = panel->add<text_field>(text_format{.size = look.subject_size, .color = look.ink, .bold = true});
        subject->set_name(QStringLiteral("share_subject"));
        subject->set_word_wrap(true);
        subject->set_box_width(inner);
        subject->set_text(request_.subject);
        subject->set_auto_size(auto_size::left);
        subject->move_to(look.padding, y);
        y += subject->height() + look.gap;

        auto* text = panel->add<text_field>(text_format{.size = look.text_size, .color = look.ink});
        text->set_name(QStringLiteral("share_text"));
        text->set_word_wrap(true);
        text->set_box_width(inner);
        text->set_text(request_.text);
        text->set_auto_size(auto_size::left);
        text->move_to(look.padding, y);
        y += text->height() + look.gap;

        if (!request_.picture.null()) {
            auto* pic = panel->add<picture>(request_.picture);
            pic->set_name(QStringLiteral("share_picture"));
            const double w = pic->width(), h = pic->height();
            const double fit = std::min({1.0, look.picture_max / std::max(1.0, w), look.picture_max / std::max(1.0, h),
                                         inner / std::max(1.0, w)});
            pic->set_scale(fit);
            pic->move_to(look.padding + (inner - pic->width()) / 2, y);
            y += pic->height() + look.gap;
        }

        const sheet_button_look button{.width = (inner - look.gap) / 2};
        handle<share_sheet_view> self(this);
        stage_share_sheet* sheet = &owner;
        auto* copy = panel->add<sheet_button>(
            QStringLiteral("Copy"),
            [sheet, self] {
                if (self) sheet->copy(self->request_);
            },
            button);
        copy->move_to(look.padding, y);
        auto* close = panel->add<sheet_button>(
            QStringLiteral("Close"),
            [self] {
                if (self) self->destroy();
            },
            button);
        close->move_to(look.padding + button.width + look.gap, y);
        y += button.height + look.padding;

        auto back = make<shape>();
        back->fill(look.panel);
        back->draw_round_rect(0, 0, sw - 2 * look.margin, y, 14);
        back->set_filters({drop_shadow_filter{}});
        panel->add_child_at(std::move(back), 0);
        panel->move_to(look.margin, std::max(look.margin, (sh - y) / 2));
    }

private:
    share_request request_;
};

void stage_share_sheet::share(const share_request& request) {
    if (!application::exists()) return;
    if (auto* old = shown_.get()) old->destroy();
    shown_ = application::current().stage().add<share_sheet_view>(*this, request);
}

node* stage_share_sheet::shown() const { return shown_.get(); }

void stage_share_sheet::copy(const share_request& request) {
    copied_ = request.subject.isEmpty() ? request.text : request.subject + QLatin1Char('\n') + request.text;
    copied_picture_ = request.picture;
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QClipboard* board = gui->clipboard()) {
            auto* data = new QMimeData;
            data->setText(copied_);
            if (const bitmap_data* pixels = request.picture.data()) data->setImageData(pixels->image);
            board->setMimeData(data);
        }
    }
}

}  // namespace korvel
