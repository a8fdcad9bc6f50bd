// The prepared form of a library clip: what reading its SVG gives, written at
// build time, so that a screen that shows the clip for the first time does
// not read XML, split it into pieces and find each piece's bounds while the
// player waits. Each piece keeps its SVG document byte for byte, so it draws
// exactly as the piece read from the SVG does.

#include "runtime/display/clip_template.h"

#include <QDataStream>
#include <QIODevice>
#include <QSvgRenderer>

namespace korvel {
namespace {

// "KCLP" and the layout below; a change of layout takes a new version.
constexpr quint32 prepared_magic = 0x4b434c50;
constexpr quint32 prepared_version = 1;
// Deeper nesting than any clip has: a damaged file ends the reading.
constexpr int deepest_scope = 64;

void write_template(QDataStream& out, const clip_template& t);

void write_items(QDataStream& out, const std::vector<clip_item>& items) {
    out << quint32(items.size());
    for (const clip_item& item : items) {
        out << bool(item.piece);
        if (item.piece) {
            out << item.piece->bounds << item.piece->document;
            continue;
        }
        const part_spec& p = *item.part;
        out << p.name << p.place.a << p.place.b << p.place.c << p.place.d << p.place.tx << p.place.ty << p.masks
            << p.is_text;
        if (p.is_text) {
            const text_format& f = p.format;
            out << f.font << f.size << quint32(f.color) << f.bold << f.italic << f.underline << qint32(f.align)
                << f.leading << f.letter_spacing << p.text << p.box.x << p.box.y << p.box.width << p.box.height;
        } else {
            write_template(out, *p.content);
        }
    }
}

void write_template(QDataStream& out, const clip_template& t) {
    out << t.fps << t.loop << t.labelled;
    write_items(out, t.common);
    out << quint32(t.frames.size());
    for (const frame_spec& f : t.frames) {
        out << f.label;
        write_items(out, f.items);
    }
}

std::shared_ptr<clip_template> read_template(QDataStream& in, int depth);

bool read_items(QDataStream& in, std::vector<clip_item>& items, int depth) {
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        bool is_piece = false;
        in >> is_piece;
        if (is_piece) {
            auto piece = std::make_shared<svg_piece>();
            in >> piece->bounds >> piece->document;
            items.push_back({piece, nullptr});
            continue;
        }
        auto p = std::make_shared<part_spec>();
        in >> p->name >> p->place.a >> p->place.b >> p->place.c >> p->place.d >> p->place.tx >> p->place.ty >>
            p->masks >> p->is_text;
        if (p->is_text) {
            text_format& f = p->format;
            quint32 color = 0;
            qint32 align = 0;
            in >> f.font >> f.size >> color >> f.bold >> f.italic >> f.underline >> align >> f.leading >>
                f.letter_spacing >> p->text >> p->box.x >> p->box.y >> p->box.width >> p->box.height;
            f.color = color;
            f.align = align == qint32(text_align::center)  ? text_align::center
                      : align == qint32(text_align::right) ? text_align::right
                                                           : text_align::left;
        } else if (!(p->content = read_template(in, depth + 1))) {
            return false;
        }
        items.push_back({nullptr, p});
    }
    return in.status() == QDataStream::Ok;
}

std::shared_ptr<clip_template> read_template(QDataStream& in, int depth) {
    if (depth > deepest_scope) return nullptr;
    auto t = std::make_shared<clip_template>();
    in >> t->fps >> t->loop >> t->labelled;
    if (!read_items(in, t->common, depth)) return nullptr;
    quint32 frames = 0;
    in >> frames;
    for (quint32 i = 0; i < frames && in.status() == QDataStream::Ok; ++i) {
        frame_spec f;
        in >> f.label;
        if (!read_items(in, f.items, depth)) return nullptr;
        t->frames.push_back(std::move(f));
    }
    return in.status() == QDataStream::Ok ? t : nullptr;
}

}  // namespace

QByteArray write_prepared_clip(const clip_template& t) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << prepared_magic << prepared_version;
    write_template(out, t);
    return bytes;
}

std::shared_ptr<const clip_template> read_prepared_clip(const QByteArray& prepared) {
    QDataStream in(prepared);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (magic != prepared_magic || version != prepared_version) return nullptr;
    auto t = read_template(in, 0);
    return t && in.atEnd() ? t : nullptr;
}

}  // namespace korvel
