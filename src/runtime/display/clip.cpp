/*
 * Turns a shared clip template into live child nodes and runs its timeline. A constructor obtains
 * the template and build() adds the common items, then the nodes of frame 1, then the mask links;
 * parts with content become nested clips built the same way. Playing, stepping and jumping all end
 * in show_frame(), which swaps the frame's nodes but carries named parts over. The template is
 * only read, so what code does to a clip stays in its nodes. With no template the clip counts as
 * one frame with nothing in it.
 */
#include "runtime/display/clip.h"

#include "runtime/core/application.h"
#include "runtime/display/clip_template.h"
#include "runtime/display/painter.h"
#include "runtime/text/text_field.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>

namespace korvel {
namespace {

// One piece of a clip's artwork, drawn by Qt Svg into the node's cache.
class svg_piece_node : public node, public shared_look {
public:
    // Creation and destruction both mark the piece as just used, so its kept looks age from the
    // moment the last node showing it went away.
    explicit svg_piece_node(std::shared_ptr<const svg_piece> p) : piece_(std::move(p)) { piece_seen(*piece_); }
    ~svg_piece_node() override { piece_seen(*piece_); }
    rect content_bounds() const override {
        const QRectF& b = piece_->bounds;
        return {b.x(), b.y(), b.width(), b.height()};
    }

protected:
    bool has_content() const override { return true; }
    bool interactive() const override { return false; }
    rect ink_bounds() const override {
        const rect b = content_bounds();
        return {b.x - 1, b.y - 1, b.width + 2, b.height + 2};
    }
    void paint_content(QPainter& painter) override { piece_->draw(painter); }
    // A press hits where the artwork is drawn, not its whole box.
    bool hit_content(point local) const override {
        if (!content_bounds().contains(local)) return false;
        // The pressed point lands on (1, 1) of a 3x3 image: a press at (10, 20) draws the artwork
        // from x 9 to 12 and y 19 to 22. Any pixel that is not fully transparent counts, which
        // leaves thin lines a little slack.
        QImage probe(3, 3, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        {
            QPainter p(&probe);
            p.translate(1 - local.x, 1 - local.y);
            piece_->draw(p);
        }
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (qAlpha(probe.pixel(x, y)) > 0) return true;
        return false;
    }

    bool find_look(double sx, double sy, cached_image& out) const override {
        return find_piece_look(*piece_, sx, sy, out);
    }
    void keep_look(const cached_image& look) override { keep_piece_look(piece_, look); }

private:
    std::shared_ptr<const svg_piece> piece_;
};

// Splits a matrix into position, rotation and two scales. Taking the vertical scale from the
// determinant keeps mirroring: a = 1, d = -1 gives rotation 0, scale x 1 and scale y -1. A zero
// horizontal scale gives 0 rather than a division by zero.
void place(node& n, const matrix& m) {
    const double sx = std::hypot(m.a, m.b);
    const double det = m.a * m.d - m.b * m.c;
    n.move_to(m.tx, m.ty);
    n.set_rotation(std::atan2(m.b, m.a) * 180 / M_PI);
    n.set_scale_x(sx);
    n.set_scale_y(sx > 0 ? det / sx : 0);
}

}  // namespace

clip::clip() = default;

clip::clip(const QString& library_name) : library_name_(library_name), template_(library_clip(library_name)) {
    set_name(QString());
    build();
}

clip::clip(std::shared_ptr<const clip_template> t, const QString& name) : template_(std::move(t)) {
    set_name(name);
    build();
}

clip::~clip() = default;

void clip::build() {
    if (!template_) return;
    for (const auto& item : template_->common) add_child(make_item(item));
    // No frame nodes exist yet, so this builds frame 1 although frame_ is already 1. It leaves the
    // masks alone on that first call, hence wire_masks() next.
    show_frame(1);
    wire_masks();
    if (total_frames() > 1 && !template_->labelled) play();
}

own<node> clip::make_item(const clip_item& item) {
    if (item.piece) return make<svg_piece_node>(item.piece);
    const part_spec& p = *item.part;
    if (p.is_text) {
        auto tf = make<text_field>(p.format);
        tf->set_name(p.name);
        tf->set_box(p.box.width, p.box.height);
        tf->set_text(p.text);
        // The box corner is given in the part's own coordinates, so it goes through the part's
        // matrix: a part placed at (100, 50) with its box at (5, -12) puts the field at (105, 38).
        place(*tf, p.place * matrix::translation(p.box.x, p.box.y));
        return tf;
    }
    own<node> c(new clip(p.content, p.name));
    place(*c, p.place);
    return c;
}

int clip::total_frames() const { return template_ ? std::max<int>(1, int(template_->frames.size())) : 1; }

double clip::frame_rate() const { return template_ ? template_->fps : 24; }

// Walks back from the current frame: with a label on frame 2 alone, frame 3 answers that label and
// frame 1 an empty string.
QString clip::current_label() const {
    if (!template_) return {};
    for (int f = std::min(frame_, int(template_->frames.size())); f >= 1; --f)
        if (!template_->frames[std::size_t(f - 1)].label.isEmpty()) return template_->frames[std::size_t(f - 1)].label;
    return {};
}

QStringList clip::frame_labels() const {
    QStringList out;
    if (template_)
        for (const auto& f : template_->frames)
            if (!f.label.isEmpty()) out << f.label;
    return out;
}

void clip::show_frame(int frame) {
    frame = std::clamp(frame, 1, total_frames());
    const bool first = frame_nodes_.empty();
    if (!first && frame == frame_) return;
    frame_ = frame;
    if (!template_ || template_->frames.empty()) return;
    // Named parts that the new frame has too stay the same nodes, with what code did to them.
    std::map<QString, own<node>> kept;
    for (auto& h : frame_nodes_) {
        if (!h) continue;
        // Taking the node out gives ownership here. Unnamed nodes, and a second one of the same
        // name, are let go at the end of the round.
        own<node> taken = remove_child(h.get());
        if (taken && !taken->name().isEmpty() && !kept.count(taken->name())) kept[taken->name()] = std::move(taken);
    }
    frame_nodes_.clear();
    for (const auto& item : template_->frames[std::size_t(frame - 1)].items) {
        own<node> n;
        if (item.part) {
            if (auto it = kept.find(item.part->name); it != kept.end()) {
                n = std::move(it->second);
                kept.erase(it);
            }
        }
        if (!n) n = make_item(item);
        // Kept and new nodes are added again in the frame's item order, so a kept part takes the
        // position the new frame gives it. Whatever is still in `kept` goes when the function
        // returns.
        frame_nodes_.emplace_back(add_child(std::move(n)));
    }
    if (!first) wire_masks();
}

// Masks are linked by part name, so the links are made anew after a frame change has replaced
// nodes.
void clip::wire_masks() {
    if (!template_) return;
    auto wire = [this](const std::vector<clip_item>& items) {
        for (const auto& item : items) {
            if (!item.part || item.part->masks.isEmpty()) continue;
            node* mask = child_named(item.part->name);
            for (const QString& masked : item.part->masks)
                if (node* target = child_named(masked)) target->set_mask(mask);
        }
    };
    wire(template_->common);
    if (!template_->frames.empty()) wire(template_->frames[std::size_t(frame_ - 1)].items);
}

// Frames count from 1, so 0 means no such label and the callers then leave the clip as it is.
int clip::frame_of(const QString& label) {
    if (template_)
        for (std::size_t i = 0; i < template_->frames.size(); ++i)
            if (template_->frames[i].label == label) return int(i) + 1;
    application::current().report_missing(
        QStringLiteral("frame %1 of clip %2").arg(label, library_name_.isEmpty() ? name() : library_name_));
    return 0;
}

void clip::play() {
    if (playing_ || total_frames() <= 1 || destroyed()) return;
    playing_ = true;
    carried_ = 0;
    ticker_ = application::current().time().each_frame(this, [this](milliseconds dt) { tick(dt); });
}

void clip::stop() {
    playing_ = false;
    if (ticker_) ticker_->cancel();
    ticker_.reset();
}

void clip::goto_and_stop(int frame) {
    stop();
    show_frame(frame);
}
void clip::goto_and_stop(const QString& label) {
    if (const int f = frame_of(label)) goto_and_stop(f);
}
void clip::goto_and_play(int frame) {
    show_frame(frame);
    play();
}
void clip::goto_and_play(const QString& label) {
    if (const int f = frame_of(label)) goto_and_play(f);
}
void clip::next_frame() { goto_and_stop(std::min(frame_ + 1, total_frames())); }
void clip::prev_frame() { goto_and_stop(std::max(frame_ - 1, 1)); }

void clip::tick(milliseconds dt) {
    // At 24 frames a second a step is about 41.67 ms: a tick of 100 ms moves two frames on and
    // carries about 16.67 ms over. The small tolerance keeps rounding from delaying a frame by a
    // tick.
    const milliseconds step = 1000.0 / frame_rate();
    carried_ += dt;
    // Listeners may destroy the clip, so the handle is tested before any member is read again.
    handle<clip> self = this;
    while (self && playing_ && carried_ >= step - 1e-6) {
        carried_ -= step;
        if (frame_ < total_frames()) {
            show_frame(frame_ + 1);
        } else if (template_->loop) {
            show_frame(1);
        } else {
            // The last frame has had its full step by now. Stopping comes before the event, so a
            // listener that starts the clip again is not undone.
            stop();
            dispatch(clip_events::COMPLETE);
        }
    }
}

text_field* clip::text_named(const QString& name) const {
    node* n = child_named(name);
    // A direct child wins; if it is absent or of another type, the search goes through the whole
    // clip.
    if (auto* tf = dynamic_cast<text_field*>(n)) return tf;
    return dynamic_cast<text_field*>(find(name));
}

clip* clip::clip_named(const QString& name) const {
    node* n = child_named(name);
    if (auto* c = dynamic_cast<clip*>(n)) return c;
    return dynamic_cast<clip*>(find(name));
}

}  // namespace korvel
