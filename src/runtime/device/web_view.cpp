#include "runtime/device/web_view.h"

#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/device/sheet_button.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/input/input_events.h"
#include "runtime/net/html_page.h"
#include "runtime/net/http.h"
#include "runtime/text/text_field.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace korvel {
namespace {

// The page's look, in stage pixels.
struct page_look {
    double padding = 16;
    double gap = 10;
    double field_height = 34;
    double button_width = 120;
    rgb paper = 0xffffff;
    rgb ink = 0x202124;
    rgb link = 0x1a56b0;
    rgb field_line = 0x9aa0a6;
    double text_size = 16;
    double heading_size = 24;
    double wheel_step = 40;
};
constexpr page_look look{};

bool web_address(const QUrl& u) {
    return u.isValid() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"));
}

class page_web_view : public web_view {
public:
    ~page_web_view() override { drop_view(); }

    void set_stage(stage* s) override {
        if (!s) return drop_view();
        if (!root_) {
            root_ = s->add<node>();
            root_->set_name(QStringLiteral("web_view"));
            root_->on(pointer_events::WHEEL, this, [this](event& e) {
                if (auto* p = dynamic_cast<pointer_event*>(&e)) scroll_by(p->delta * look.wheel_step);
            });
            render();
        }
    }
    void set_viewport(const rect& r) override {
        viewport_ = r;
        render();
    }
    rect viewport() const override { return viewport_; }
    QString title() const override { return page_.title; }
    QString location() const override { return location_; }
    node* view() const override { return root_.get(); }

    void load_url(const QString& url) override { request({.url = url}); }

protected:
    void on_destroy() override {
        drop_view();
        web_view::on_destroy();
    }

private:
    void drop_view() {
        if (auto* r = root_.get()) r->destroy();
        root_.reset();
    }

    void request(http_request r) {
        const QUrl u(r.url);
        if (!web_address(u)) return fail(QStringLiteral("not a web address"));
        if (loading_) loading_->cancel();
        r.timeout_ms = 20000;
        loading_ = application::current().platform().net->send(this, r, [this, u](const http_reply& reply) {
            loading_.reset();
            if (reply.network_error) return fail(reply.error);
            location_ = u.toString();
            page_ = parse_html(reply.body);
            scroll_ = 0;
            fields_.clear();
            render();
            web_view_event moved(web_view_events::LOCATION_CHANGE);
            moved.location = location_;
            dispatch(moved);
            if (destroyed()) return;
            web_view_event done(web_view_events::COMPLETE);
            done.location = location_;
            dispatch(done);
        });
    }

    void fail(const QString& why) {
        web_view_event e(web_view_events::ERROR);
        e.location = location_;
        e.error = why;
        application::current().time().after(this, 0, [this, e]() mutable { dispatch(e); });
    }

    void follow(const QString& href) {
        const QUrl target = QUrl(location_).resolved(QUrl(href));
        if (!web_address(target)) return;
        request({.url = target.toString()});
    }

    void submit(int form, const QString& name, const QString& value) {
        if (form < 0 || form >= int(page_.forms.size())) return;
        const html_form& f = page_.forms[std::size_t(form)];
        QUrlQuery fields;
        for (const auto& [field_form, field_name, field] : fields_)
            if (field_form == form && field && !field_name.isEmpty()) fields.addQueryItem(field_name, field->text());
        for (const auto& block : page_.blocks)
            for (const auto& item : block.items)
                if (item.type == html_item::kind::input && item.form == form &&
                    item.input_type == QLatin1String("hidden"))
                    fields.addQueryItem(item.name, item.value);
        if (!name.isEmpty()) fields.addQueryItem(name, value);
        const QString encoded = fields.toString(QUrl::FullyEncoded);
        QUrl target = QUrl(location_).resolved(QUrl(f.action));
        if (!web_address(target)) return;
        if (f.method == QLatin1String("POST")) {
            request({.method = QStringLiteral("POST"),
                     .url = target.toString(),
                     .headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded")}},
                     .body = encoded});
        } else {
            target.setQuery(encoded, QUrl::StrictMode);
            request({.url = target.toString()});
        }
    }

    void scroll_by(double dy) {
        if (!content_) return;
        const double room = std::max(0.0, content_height_ - viewport_.height);
        scroll_ = std::clamp(scroll_ - dy, 0.0, room);
        content_->set_y(-scroll_);
    }

    void render() {
        node* root = root_.get();
        if (!root) return;
        // What the user typed survives a new layout of the same page.
        std::vector<std::pair<QString, QString>> typed;
        for (const auto& f : fields_)
            if (f.field) typed.emplace_back(QString::number(f.form) + QLatin1Char('/') + f.name, f.field->text());
        root->remove_children();
        fields_.clear();
        root->move_to(viewport_.x, viewport_.y);
        auto* paper = root->add<shape>();
        paper->fill(look.paper);
        paper->draw_rect(0, 0, viewport_.width, viewport_.height);
        auto* window = root->add<shape>();
        window->fill(0);
        window->draw_rect(0, 0, viewport_.width, viewport_.height);
        content_ = root->add<node>();
        node* content = content_.get();
        content->set_mask(window);

        const double width = std::max(40.0, viewport_.width - 2 * look.padding);
        double y = look.padding;
        for (const html_block& block : page_.blocks) {
            double x = look.padding;
            double row = 0;
            auto next_row = [&] {
                if (row > 0) y += row + look.gap / 2;
                x = look.padding;
                row = 0;
            };
            for (const html_item& item : block.items) {
                if (item.type == html_item::kind::input && item.input_type == QLatin1String("hidden")) continue;
                if (item.type == html_item::kind::button) {
                    if (x + look.button_width > look.padding + width) next_row();
                    const int form = item.form;
                    const QString name = item.name, value = item.value;
                    handle<page_web_view> self(this);
                    auto* b = content->add<sheet_button>(
                        item.text,
                        [self, form, name, value] {
                            if (self) self->submit(form, name, value);
                        },
                        sheet_button_look{.width = look.button_width, .height = look.field_height});
                    b->move_to(x, y);
                    x += look.button_width + look.gap;
                    row = std::max(row, look.field_height);
                    continue;
                }
                next_row();
                if (item.type == html_item::kind::input) {
                    auto* box = content->add<shape>();
                    box->fill(0xffffff);
                    box->line(1, look.field_line);
                    box->draw_rect(x, y, width, look.field_height);
                    auto* field = content->add<text_field>(text_format{.size = look.text_size, .color = look.ink});
                    field->set_name(item.name);
                    field->set_box(width, look.field_height);
                    field->set_text(item.value);
                    const QString key = QString::number(item.form) + QLatin1Char('/') + item.name;
                    for (const auto& [k, v] : typed)
                        if (k == key) field->set_text(v);
                    field->set_editable(true);
                    field->set_password(item.input_type == QLatin1String("password"));
                    field->move_to(x, y + (look.field_height - field->text_height()) / 2 - text_gutter);
                    field->set_box(width, look.field_height);
                    fields_.push_back({item.form, item.name, field});
                    row = look.field_height;
                    continue;
                }
                const bool is_link = item.type == html_item::kind::link;
                auto* t =
                    content->add<text_field>(text_format{.size = block.heading ? look.heading_size : look.text_size,
                                                         .color = is_link ? look.link : look.ink,
                                                         .bold = block.heading,
                                                         .underline = is_link});
                t->set_word_wrap(true);
                t->set_box_width(width);
                t->set_text(item.text.isEmpty() && is_link ? item.href : item.text);
                t->set_auto_size(auto_size::left);
                t->move_to(x, y);
                if (is_link) {
                    const QString href = item.href;
                    t->on(pointer_events::CLICK, this, [this, href](event&) { follow(href); });
                } else {
                    t->set_mouse_enabled(false);
                }
                row = t->height();
            }
            next_row();
            y += look.gap;
        }
        content_height_ = y;
        scroll_by(0);
    }

    struct field_ref {
        int form;
        QString name;
        handle<text_field> field;
    };

    handle<node> root_;
    handle<node> content_;  // inside root_, rebuilt with it
    rect viewport_{0, 0, 480, 680};
    html_page page_;
    QString location_;
    std::vector<field_ref> fields_;
    std::shared_ptr<link> loading_;
    double scroll_ = 0;
    double content_height_ = 0;
};

}  // namespace

own<web_view> desktop_web_views::make() { return own<web_view>(new page_web_view()); }

}  // namespace korvel
