// Reading library clips: the SVG is split at its named parts and frames into
// pieces that Qt Svg draws one by one, so that code can move, hide and fill
// the parts while the rest stays a cached image.

#include "runtime/display/clip_template.h"

#include "runtime/core/application.h"

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace korvel {
namespace {

const QString svg_ns = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlink_ns = QStringLiteral("http://www.w3.org/1999/xlink");
const QString xml_ns = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// The id of the group that wraps each piece's artwork.
const QString piece_id = QStringLiteral("x_piece");

// A small tree of the SVG, kept in memory because a scope goes over it several times. Attributes
// stay in file order, and a child is either an element or, when `el` is null, a run of text.
struct element {
    QString tag;
    std::vector<std::pair<QString, QString>> attributes;
    struct child {
        std::unique_ptr<element> el;
        QString text;
    };
    std::vector<child> children;

    QString get(const QString& name) const {
        for (const auto& [k, v] : attributes)
            if (k == name) return v;
        return {};
    }
    bool has(const QString& name) const {
        for (const auto& a : attributes)
            if (a.first == name) return true;
        return false;
    }
    QString all_text() const {
        QString s;
        for (const auto& c : children) s += c.el ? c.el->all_text() : c.text;
        return s;
    }
};

// Expects the reader on a start tag and leaves it on the matching end tag. After a parse error it
// returns what it has so far, so the caller has to ask the reader for errors.
std::unique_ptr<element> read_element(QXmlStreamReader& r) {
    auto e = std::make_unique<element>();
    e->tag = r.name().toString();
    for (const auto& a : r.attributes()) {
        const QString ns = a.namespaceUri().toString();
        // Prefixes are made uniform here: whatever prefix the file binds to the XLink namespace,
        // the attribute is stored as "xlink:...". Attributes of other foreign namespaces are
        // dropped.
        if (ns.isEmpty()) {
            e->attributes.emplace_back(a.name().toString(), a.value().toString());
        } else if (ns == xlink_ns) {
            e->attributes.emplace_back(QStringLiteral("xlink:") + a.name().toString(), a.value().toString());
        } else if (ns == xml_ns) {
            e->attributes.emplace_back(QStringLiteral("xml:") + a.name().toString(), a.value().toString());
        }
    }
    while (!r.atEnd()) {
        r.readNext();
        // Nested elements are consumed whole by the recursion or by the skip below, so an end tag
        // seen here belongs to this element.
        if (r.isEndElement()) break;
        if (r.isStartElement()) {
            const QString ns = r.namespaceUri().toString();
            if (!ns.isEmpty() && ns != svg_ns) {
                r.skipCurrentElement();  // editor metadata
                continue;
            }
            e->children.push_back({read_element(r), {}});
        } else if (r.isCharacters() && !r.isComment()) {
            e->children.push_back({nullptr, r.text().toString()});
        }
    }
    return e;
}

// The ids an attribute value points at: `url(#id)` in a paint or filter, or a
// plain "#id" in an href.
void add_references(const QString& name, const QString& value, std::set<QString>& ids) {
    // Captures the id with or without quotes: both url(#sky) and url('#sky') give "sky".
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?#([^)'\"\\s]+)"));
    if ((name == QLatin1String("xlink:href") || name == QLatin1String("href")) && value.startsWith(QLatin1Char('#')))
        ids.insert(value.mid(1));
    if (!value.contains(QLatin1String("url("))) return;
    // One value can hold several references, as a style with both a fill and a stroke does.
    for (auto it = url.globalMatch(value); it.hasNext();) ids.insert(it.next().captured(1));
}

void add_references_deep(const element& e, std::set<QString>& ids) {
    for (const auto& [k, v] : e.attributes) add_references(k, v, ids);
    for (const auto& c : e.children)
        if (c.el) add_references_deep(*c.el, ids);
}

// Elements that draw nothing where they stand. walk() passes over them and collect_defs() gathers
// them.
bool is_def(const QString& tag) {
    static const QStringList defs{"defs", "linearGradient", "radialGradient", "style",    "title",
                                  "desc", "metadata",       "font",           "font-face"};
    return defs.contains(tag);
}

bool is_container(const QString& tag) {
    return tag == QLatin1String("g") || tag == QLatin1String("a") || tag == QLatin1String("switch");
}

// An id makes an element a part that code can reach, unless it starts with "x_"; such an element
// stays plain artwork.
bool is_named(const element& e) {
    const QString id = e.get(QStringLiteral("id"));
    return !id.isEmpty() && !id.startsWith(QLatin1String("x_"));
}

int frame_number(const element& e) {
    // "frame_2", or "<part>_frame_2" where one file holds the frames of several parts.
    static const QRegularExpression re(QStringLiteral("^(?:.+_)?frame_(\\d+)$"));
    const auto m = re.match(e.get(QStringLiteral("id")));
    // "frame_12" gives 12 and "arm_frame_3" gives 3. Only groups count, and 0 means not a frame,
    // so "frame_0" is treated as an ordinary named part.
    return m.hasMatch() && e.tag == QLatin1String("g") ? m.captured(1).toInt() : 0;
}

// Picks the numbers out and ignores what lies between them, so commas, spaces and units all pass:
// "10,-5.5" gives 10 and -5.5, "12px" gives 12.
std::vector<double> numbers(const QString& s) {
    static const QRegularExpression re(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    std::vector<double> out;
    for (auto it = re.globalMatch(s); it.hasNext();) out.push_back(it.next().captured(0).toDouble());
    return out;
}

// Multiplies the steps from left to right, so the rightmost applies to a point first:
// "translate(10,0) scale(2)" takes x = 3 to 6 and then to 16. A step with unusable arguments stays
// the identity.
matrix parse_transform(const QString& t) {
    static const QRegularExpression re(QStringLiteral("(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)"));
    matrix m;
    for (auto it = re.globalMatch(t); it.hasNext();) {
        const auto g = it.next();
        const QString op = g.captured(1);
        const auto v = numbers(g.captured(2));
        matrix step;
        if (op == QLatin1String("matrix") && v.size() == 6) {
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (op == QLatin1String("translate") && !v.empty()) {
            step = matrix::translation(v[0], v.size() > 1 ? v[1] : 0);
        } else if (op == QLatin1String("scale") && !v.empty()) {
            step = matrix::scaling(v[0], v.size() > 1 ? v[1] : v[0]);
        } else if (op == QLatin1String("rotate") && !v.empty()) {
            step = matrix::rotation(v[0]);
            // Three values turn about a given centre: move the centre to the origin, turn, move
            // back.
            if (v.size() == 3) step = matrix::translation(v[1], v[2]) * step * matrix::translation(-v[1], -v[2]);
        } else if (op == QLatin1String("skewX") && !v.empty()) {
            step = {1, 0, std::tan(v[0] * M_PI / 180), 1, 0, 0};
        } else if (op == QLatin1String("skewY") && !v.empty()) {
            step = {1, std::tan(v[0] * M_PI / 180), 0, 1, 0, 0};
        }
        m = m * step;
    }
    return m;
}

// Writes an element as a wrapper group: its attributes less id (and transform when asked).
void open_wrapper(QXmlStreamWriter& w, const element& e, bool keep_transform) {
    // Whatever the element was, root or link, it is written as a plain group. The element is left
    // open, and the caller must write its end.
    w.writeStartElement(QStringLiteral("g"));
    for (const auto& [k, v] : e.attributes) {
        if (k == QLatin1String("id") || k.startsWith(QLatin1String("data-"))) continue;
        if (!keep_transform && k == QLatin1String("transform")) continue;
        // The piece's own root already carries the view box and size; on a group these attributes
        // would have no meaning.
        if (e.tag == QLatin1String("svg") &&
            (k == QLatin1String("viewBox") || k == QLatin1String("width") || k == QLatin1String("height") ||
             k == QLatin1String("x") || k == QLatin1String("y") || k == QLatin1String("version") ||
             k == QLatin1String("preserveAspectRatio")))
            continue;
        if (e.tag == QLatin1String("a") && k.startsWith(QLatin1String("xlink:"))) continue;
        w.writeAttribute(k, v);
    }
}

// Writes an element whole; a `bare` one loses its id and transform (they made it a part).
void write_deep(QXmlStreamWriter& w, const element& e, bool bare = false) {
    w.writeStartElement(e.tag);
    for (const auto& [k, v] : e.attributes)
        if (!bare || (k != QLatin1String("id") && k != QLatin1String("transform"))) w.writeAttribute(k, v);
    for (const auto& c : e.children) {
        if (c.el) {
            write_deep(w, *c.el);
        } else {
            w.writeCharacters(c.text);
        }
    }
    w.writeEndElement();
}

// The presentation that a scope's artwork inherits: wrappers from the document
// root down to the scope, transforms left out (they place the scope's node).
using wrappers = std::vector<const element*>;

// Turns the element tree into templates. scope() walks one part's content, walk() gathers plain
// artwork into a run, flush() writes the run as one SVG document, and part() calls scope() again
// for a nested part. The reader holds pointers into the tree, so the tree must outlive it; the
// templates it returns do not point into the tree.
class reader {
public:
    reader(const element& root, clip_definitions definitions)
        : root_(root), all_definitions_(definitions == clip_definitions::all) {
        view_box_ = root.get(QStringLiteral("viewBox"));
        collect_defs(root);
        // The children of a <defs> count one by one, so a piece can take just those it uses.
        // Definitions standing outside <defs> are added themselves, and descriptive elements are
        // left out.
        for (const element* d : defs_) {
            if (d->tag == QLatin1String("defs")) {
                for (const auto& c : d->children)
                    if (c.el) add_def(*c.el);
            } else if (d->tag != QLatin1String("title") && d->tag != QLatin1String("desc") &&
                       d->tag != QLatin1String("metadata")) {
                add_def(*d);
            }
        }
    }

    std::shared_ptr<clip_template> scope(const element& scope_el, const wrappers& base) {
        auto t = std::make_shared<clip_template>();
        bool ok = false;
        // A missing, unreadable, non-positive or over 240 rate leaves the template's default in
        // place.
        const double fps = scope_el.get(QStringLiteral("data-fps")).toDouble(&ok);
        if (ok && fps > 0 && fps <= 240) t->fps = fps;
        // Looping is the default; just the exact value "false" turns it off.
        t->loop = scope_el.get(QStringLiteral("data-loop")) != QLatin1String("false");
        std::vector<std::pair<int, const element*>> frames;
        run current{base, {}, {}};
        if (!is_container(scope_el.tag) && scope_el.tag != QLatin1String("svg")) {
            // A named shape: the part is that one piece of artwork.
            current.base.pop_back();
            // The shape was the last entry of the base. It is taken off there and becomes the
            // leaf, since otherwise it would be written both as a wrapper and as artwork.
            current.leaves.emplace_back(std::vector<const element*>{}, &scope_el);
            current.bare = &scope_el;
        }
        // Starts from the identity because the scope's own transform already sits on its node;
        // nested parts are placed relative to that node.
        walk(scope_el, current, matrix{}, true, &frames, t->common);
        // walk() flushes only when it meets a named part, so artwork after the last one is still
        // waiting here.
        flush(current, t->common);
        // The numbers give the order, not the position: groups frame_2 and frame_5 alone become
        // frames 1 and 2. Groups with equal numbers keep their document order.
        std::stable_sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (const auto& [n, f] : frames) {
            frame_spec spec;
            spec.label = f->get(QStringLiteral("data-label"));
            if (!spec.label.isEmpty()) t->labelled = true;
            // The frame group goes into the chain, so its style and transform are written into the
            // pieces. Named parts do not pass through those wrappers, so the walk below starts
            // from the same transform for them.
            run fr{base, {f}, {}};
            walk(*f, fr, parse_transform(f->get(QStringLiteral("transform"))), false, nullptr, spec.items);
            flush(fr, spec.items);
            t->frames.push_back(std::move(spec));
        }
        return t;
    }

private:
    // Neighbouring artwork that can be drawn as one piece, gathered until a named part or the end
    // of the scope interrupts it.
    struct run {
        wrappers base;
        std::vector<const element*> chain;  // open containers, transforms kept
        // Each leaf keeps a copy of the chain it was found under, because `chain` goes on changing
        // while the walk moves through the tree.
        std::vector<std::pair<std::vector<const element*>, const element*>> leaves;
        const element* bare = nullptr;  // a leaf written without its id and transform
    };

    // A definition that a piece may need, with the ids it points at itself (a
    // gradient that takes its stops from another).
    struct definition {
        const element* el;
        QString id;
        std::set<QString> uses;
    };

    void add_def(const element& e) {
        definition d{&e, e.get(QStringLiteral("id")), {}};
        // The ids used are collected once here, including those in nested elements, so that
        // definitions_for() need not go through the tree of each definition for every piece.
        add_references_deep(e, d.uses);
        definitions_.push_back(std::move(d));
    }

    // The definitions a piece's artwork points at, directly or through other
    // definitions, in document order. Each piece is its own document, so
    // writing every definition of the file into every piece would make Qt Svg
    // parse them all once per piece; unused ones draw nothing. Definitions
    // without an id (styles) always go along.
    std::vector<const element*> definitions_for(const run& r) const {
        // Starts with the ids named by the wrappers and by the artwork itself, since a fill may be
        // set on a group far above the shape.
        std::set<QString> wanted;
        for (const element* b : r.base)
            for (const auto& [k, v] : b->attributes) add_references(k, v, wanted);
        for (const auto& [chain, leaf] : r.leaves) {
            for (const element* c : chain)
                for (const auto& [k, v] : c->attributes) add_references(k, v, wanted);
            add_references_deep(*leaf, wanted);
        }
        // Repeats until a pass adds no id. If a uses b and b uses c, but the file lists them as c,
        // b, a, the first pass finds b, the second c, and the third ends it. Definitions that
        // point at each other end too, as a known id does not count as growth.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& d : definitions_)
                if (wanted.count(d.id))
                    for (const QString& u : d.uses) grew |= wanted.insert(u).second;
        }
        std::vector<const element*> out;
        for (const auto& d : definitions_)
            if (d.id.isEmpty() || wanted.count(d.id) || all_definitions_) out.push_back(d.el);
        return out;
    }

    // Finds definitions at any depth but does not look inside one; the constructor opens up the
    // <defs> elements.
    void collect_defs(const element& e) {
        for (const auto& c : e.children) {
            if (!c.el) continue;
            if (is_def(c.el->tag)) {
                defs_.push_back(c.el.get());
            } else {
                collect_defs(*c.el);
            }
        }
    }

    // Sorts the children of `el` into frames, parts and artwork. `acc` is the transform from the
    // scope to `el`, needed to place parts, while artwork gets its transforms from the chain. Text
    // between elements is passed over.
    void walk(const element& el, run& r, const matrix& acc, bool top,
              std::vector<std::pair<int, const element*>>* frames, std::vector<clip_item>& items) {
        for (const auto& c : el.children) {
            if (!c.el) continue;
            const element& child = *c.el;
            if (is_def(child.tag)) continue;
            // Has to come before the test for names, because a frame's id would also make it a
            // named part. Only direct children of a scope can be frames.
            if (top && frames && frame_number(child) > 0) {
                frames->emplace_back(frame_number(child), &child);
                continue;
            }
            if (is_named(child)) {
                // Writing out the artwork so far keeps the drawing order: a rectangle, a named
                // group and a circle become a piece, a part and a second piece. flush() leaves the
                // chain alone, so later artwork in the same group still gets its wrappers.
                flush(r, items);
                items.push_back(
                    {nullptr, part(child, r, acc * parse_transform(child.get(QStringLiteral("transform"))))});
                continue;
            }
            if (is_container(child.tag)) {
                // An unnamed group is no node of its own. It stays on the chain while its children
                // are walked and is taken off again for its siblings.
                r.chain.push_back(&child);
                walk(child, r, acc * parse_transform(child.get(QStringLiteral("transform"))), false, nullptr, items);
                r.chain.pop_back();
                continue;
            }
            r.leaves.emplace_back(r.chain, &child);
        }
    }

    // Looks for the nearest value: the element itself, then the open groups from the inside out,
    // then the wrappers of the enclosing scopes from the inside out. Only attributes are read, and
    // an empty string means that none has it.
    QString inherited(const element& e, const run& r, const QString& name) const {
        if (e.has(name)) return e.get(name);
        for (auto it = r.chain.rbegin(); it != r.chain.rend(); ++it)
            if ((*it)->has(name)) return (*it)->get(name);
        for (auto it = r.base.rbegin(); it != r.base.rend(); ++it)
            if ((*it)->has(name)) return (*it)->get(name);
        return {};
    }

    std::shared_ptr<part_spec> part(const element& e, const run& r, const matrix& place) {
        auto p = std::make_shared<part_spec>();
        p->name = e.get(QStringLiteral("id"));
        p->place = place;
        p->masks = e.get(QStringLiteral("data-masks")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (e.tag == QLatin1String("text")) {
            p->is_text = true;
            text_format& f = p->format;
            const QString family =
                inherited(e, r, QStringLiteral("font-family")).remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
            // Takes the first family of the list, without quotes: "Arial, sans-serif" gives
            // "Arial".
            if (!family.isEmpty()) f.font = family.section(QLatin1Char(','), 0, 0).trimmed();
            const auto size = numbers(inherited(e, r, QStringLiteral("font-size")));
            if (!size.empty() && size[0] > 0) f.size = size[0];
            const QString fill = inherited(e, r, QStringLiteral("fill"));
            // Six-digit colours are read, so "#ff8000" gives 0xff8000; with other forms the format
            // keeps its default colour.
            if (fill.startsWith(QLatin1Char('#')) && fill.size() == 7) f.color = fill.mid(1).toUInt(nullptr, 16);
            const QString anchor = inherited(e, r, QStringLiteral("text-anchor"));
            f.align = anchor == QLatin1String("middle") ? text_align::center
                      : anchor == QLatin1String("end")  ? text_align::right
                                                        : text_align::left;
            const QString weight = inherited(e, r, QStringLiteral("font-weight"));
            // Weights given as words turn into 0, so "normal" is not bold while "700" is.
            f.bold = weight == QLatin1String("bold") || weight.toInt() >= 600;
            f.italic = inherited(e, r, QStringLiteral("font-style")) == QLatin1String("italic");
            const auto spacing = numbers(inherited(e, r, QStringLiteral("letter-spacing")));
            if (!spacing.empty()) f.letter_spacing = spacing[0];
            p->text = e.all_text().trimmed();
            const auto box = numbers(e.get(QStringLiteral("data-box")));
            if (box.size() == 4) {
                p->box = {box[0], box[1], box[2], box[3]};
            } else {
                // No box given: one line around the baseline at x, y.
                const auto x = numbers(e.get(QStringLiteral("x"))), y = numbers(e.get(QStringLiteral("y")));
                // The font size must be settled before this. Text at x 10, y 40 with size 20 gets
                // a box at (10, 20) that is 200 wide and 28 high.
                p->box = {x.empty() ? 0 : x[0], (y.empty() ? 0 : y[0]) - f.size, f.size * 10, f.size * 1.4};
            }
            return p;
        }
        // The new scope's base runs from the outermost wrapper to the part itself, the order in
        // which flush() opens the groups.
        wrappers base = r.base;
        for (const element* c : r.chain) base.push_back(c);
        base.push_back(&e);
        // The chain's transforms already place the part; its wrappers carry only style.
        p->content = scope(e, base);
        return p;
    }

    // Writes the gathered artwork as a complete SVG document, parses it and adds it as a piece. An
    // empty run adds nothing, so two named parts in a row have no piece between them.
    void flush(run& r, std::vector<clip_item>& items) {
        if (r.leaves.empty()) return;
        QByteArray doc;
        QXmlStreamWriter w(&doc);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("svg"));
        w.writeDefaultNamespace(svg_ns);
        // Attributes are written by their stored names, such as "xlink:href", so this prefix has
        // to be declared on the root.
        w.writeNamespace(xlink_ns, QStringLiteral("xlink"));
        if (!view_box_.isEmpty()) w.writeAttribute(QStringLiteral("viewBox"), view_box_);
        const auto vb = numbers(view_box_);
        if (vb.size() == 4) {
            // Width and height equal to the view box keep one unit of the document one unit of the
            // clip, so all pieces share the file's coordinates.
            w.writeAttribute(QStringLiteral("width"), QString::number(vb[2]));
            w.writeAttribute(QStringLiteral("height"), QString::number(vb[3]));
        }
        w.writeStartElement(QStringLiteral("defs"));
        for (const element* d : definitions_for(r)) write_deep(w, *d);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("g"));
        // The group exists to be measured: its id is what boundsOnElement() asks for below.
        w.writeAttribute(QStringLiteral("id"), piece_id);
        for (const element* b : r.base) open_wrapper(w, *b, false);
        std::vector<const element*> open;
        for (const auto& [chain, leaf] : r.leaves) {
            // Keeps open the groups that this leaf shares with the one before. After a leaf in A
            // then B, a leaf in A then C closes B, leaves A open and opens C.
            std::size_t common = 0;
            while (common < open.size() && common < chain.size() && open[common] == chain[common]) ++common;
            while (open.size() > common) {
                w.writeEndElement();
                open.pop_back();
            }
            for (std::size_t i = common; i < chain.size(); ++i) {
                // A frame group's own transform is kept: its parts are placed by it too.
                open_wrapper(w, *chain[i], true);
                open.push_back(chain[i]);
            }
            write_deep(w, *leaf, leaf == r.bare);
        }
        while (!open.empty()) {
            w.writeEndElement();
            open.pop_back();
        }
        // Closes the base wrappers; the two ends after that close the measuring group and the
        // root.
        for (std::size_t i = 0; i < r.base.size(); ++i) w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
        // Cleared before the checks below, so the run starts afresh even when this document yields
        // no piece.
        r.leaves.clear();

        auto piece = std::make_shared<svg_piece>();
        piece->parsed = std::make_shared<QSvgRenderer>(doc);
        if (!piece->parsed->isValid()) return;
        piece->bounds = piece->parsed->boundsOnElement(piece_id);
        // Artwork with empty bounds gets no piece, and so no node.
        if (piece->bounds.isEmpty()) return;
        piece->document = std::move(doc);
        items.push_back({piece, nullptr});
    }

    const element& root_;
    QString view_box_;
    std::vector<const element*> defs_;
    std::vector<definition> definitions_;
    bool all_definitions_ = false;
};

}  // namespace

// Pieces read from SVG come with their renderer, while prepared ones bring only the document and
// are parsed when first drawn. The renderer is then kept for all clips that share the piece.
QSvgRenderer& svg_piece::renderer() const {
    if (!parsed) parsed = std::make_shared<QSvgRenderer>(document);
    return *parsed;
}

void svg_piece::draw(QPainter& painter) const {
    QSvgRenderer& r = renderer();
    // Drawing into the view box's own rectangle means no scaling: a shape at (30, 40) in the file
    // is drawn at (30, 40) in the painter's coordinates.
    r.render(&painter, r.viewBoxF());
}

std::shared_ptr<const clip_template> read_clip_template(const QByteArray& svg, QString* error,
                                                        clip_definitions definitions) {
    QXmlStreamReader r(svg);
    std::unique_ptr<element> root;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            root = read_element(r);
            break;
        }
    }
    // Asked after the root has been read to its end, so an error anywhere inside it refuses the
    // whole file.
    if (r.hasError() || !root || root->tag != QLatin1String("svg")) {
        if (error) *error = r.hasError() ? r.errorString() : QStringLiteral("not an SVG document");
        return nullptr;
    }
    reader rd(*root, definitions);
    // The root is its own first wrapper, so presentation set on <svg> reaches every piece.
    return rd.scope(*root, {root.get()});
}

namespace {
struct clip_library {
    std::map<QString, std::shared_ptr<const clip_template>> clips;
};

// Scales kept per piece: a screen seen at one size, with room for a zoomed copy or two.
constexpr std::size_t looks_per_piece = 3;

std::size_t bytes_of(const cached_image& look) { return std::size_t(look.image.sizeInBytes()); }
// Only the piece holds the pixels: no clip shows them.
bool unshown(const cached_image& look) { return !look.image.isNull() && look.image.isDetached(); }

// The pieces that keep looks, for the running application.
struct look_store {
    // Weak entries, so the store does not keep a piece alive. A key may point at a piece that is
    // gone until unshown_bytes() removes its entry.
    std::map<const svg_piece*, std::weak_ptr<const svg_piece>> pieces;
    std::size_t budget = default_look_budget;
    // Counts uses, not time; a larger looks_used means more recently seen.
    std::uint64_t clock = 0;

    std::size_t unshown_bytes() {
        std::size_t total = 0;
        for (auto it = pieces.begin(); it != pieces.end();) {
            const auto piece = it->second.lock();
            if (!piece) {
                it = pieces.erase(it);
                continue;
            }
            for (const cached_image& look : piece->looks)
                if (unshown(look)) total += bytes_of(look);
            ++it;
        }
        return total;
    }

    // Drops the unshown looks of the piece least recently seen, until those left fit the budget.
    void trim() {
        // Counting first also removes the entries of pieces that are gone, which is what lets the
        // loop below follow the raw keys.
        std::size_t over = unshown_bytes();
        // With a budget of 10 MB and unshown looks of 6 and 7 MB, the piece seen longest ago loses
        // its 6 MB and the remaining 7 fit. Looks that are on screen are not counted and not
        // dropped.
        while (over > budget) {
            const svg_piece* oldest = nullptr;
            for (const auto& [key, weak] : pieces) {
                const auto& looks = key->looks;
                if ((!oldest || key->looks_used < oldest->looks_used) &&
                    std::any_of(looks.begin(), looks.end(), unshown))
                    oldest = key;
            }
            if (!oldest) return;
            auto& looks = oldest->looks;
            for (const cached_image& look : looks)
                if (unshown(look)) over -= bytes_of(look);
            looks.erase(std::remove_if(looks.begin(), looks.end(), unshown), looks.end());
        }
    }
};

look_store* current_looks() {
    if (!application::exists()) return nullptr;
    return &application::current().single<look_store>();
}
}  // namespace

// Needs a running application, since the store belongs to it. A smaller budget takes effect at
// once.
void set_look_budget(std::size_t bytes) {
    look_store& store = *current_looks();
    store.budget = bytes;
    store.trim();
}

bool find_piece_look(const svg_piece& piece, double scale_x, double scale_y, cached_image& out) {
    for (const cached_image& look : piece.looks)
        if (look.asked_x == scale_x && look.asked_y == scale_y) {
            out = look;  // the pixels are shared, not copied
            if (look_store* store = current_looks()) piece.looks_used = ++store->clock;
            return true;
        }
    return false;
}

void keep_piece_look(const std::shared_ptr<const svg_piece>& piece, const cached_image& look) {
    auto& looks = piece->looks;
    // Makes room by dropping the look added first: with three kept, a fourth scale pushes out the
    // first.
    if (looks.size() >= looks_per_piece) looks.erase(looks.begin());
    looks.push_back(look);
    look_store* store = current_looks();
    if (!store) return;
    piece->looks_used = ++store->clock;
    store->pieces[piece.get()] = piece;
    // The caller still holds the new look's pixels, so they count as shown and this trim cannot
    // drop them.
    store->trim();
}

void piece_seen(const svg_piece& piece) {
    // A piece without looks has nothing to age. The check for an existing store below keeps a mere
    // note of use from creating one.
    if (piece.looks.empty() || !application::exists()) return;
    auto& app = application::current();
    if (app.has_single<look_store>()) piece.looks_used = ++app.single<look_store>().clock;
}

std::size_t unshown_look_bytes() {
    look_store* store = current_looks();
    return store ? store->unshown_bytes() : 0;
}

std::shared_ptr<const clip_template> library_clip(const QString& name) {
    auto& lib = application::current().single<clip_library>();
    // Misses are remembered as null too, so a missing clip is looked for and reported once,
    // however often it is asked for.
    if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
    std::shared_ptr<const clip_template> t;
    // A clip name is a plain file name; anything that could leave the folder is refused.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    QString why = QStringLiteral("not found");
    // The pattern has no slash but does allow dots, so names that start with one, such as "..",
    // are turned away separately.
    if (safe.match(name).hasMatch() && !name.startsWith(QLatin1Char('.'))) {
        const QString path = application::current().options().app_dir + QStringLiteral("/_assets/_clips/") + name;
        if (QFile prepared(path + QStringLiteral(".clip")); prepared.open(QIODevice::ReadOnly))
            t = read_prepared_clip(prepared.readAll());
        // The SVG is read when there is no prepared file or when that file gives null, as one of
        // another layout version does. A parse error replaces "not found" in `why`.
        if (QFile f(path + QStringLiteral(".svg")); !t && f.open(QIODevice::ReadOnly))
            t = read_clip_template(f.readAll(), &why);
    } else {
        why = QStringLiteral("not a clip name");
    }
    if (!t) application::current().report_missing(QStringLiteral("clip %1 (%2)").arg(name, why));
    lib.clips[name] = t;
    return t;
}

// Lists what in an SVG would not draw as expected at run time, with line numbers. It reads the
// stream directly and builds no tree, and an empty list means none of these checks matched.
QStringList clip_faults(const QByteArray& svg) {
    QStringList faults;
    QXmlStreamReader r(svg);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement()) --depth;
        if (!r.isStartElement()) continue;
        // The root is at depth 1, which tells a nested <svg> from the outer one.
        ++depth;
        const QString tag = r.name().toString();
        const auto attrs = r.attributes();
        const int line = int(r.lineNumber());
        auto fault = [&](const QString& what) { faults << QStringLiteral("line %1: %2").arg(line).arg(what); };
        if (tag == QLatin1String("clipPath") || tag == QLatin1String("mask") || tag == QLatin1String("filter") ||
            tag == QLatin1String("pattern") || tag == QLatin1String("symbol"))
            fault(QStringLiteral("<%1> is not drawn at run time").arg(tag));
        if (tag == QLatin1String("svg") && depth > 1) fault(QStringLiteral("nested <svg>"));
        if (depth == 1 && tag == QLatin1String("svg") && !attrs.hasAttribute(QStringLiteral("viewBox")))
            fault(QStringLiteral("the root has no viewBox"));
        if (tag == QLatin1String("g") && attrs.hasAttribute(QStringLiteral("opacity")))
            fault(QStringLiteral("group opacity"));
        if (tag == QLatin1String("radialGradient") &&
            !(attrs.hasAttribute(QStringLiteral("cx")) && attrs.hasAttribute(QStringLiteral("cy")) &&
              attrs.hasAttribute(QStringLiteral("r"))))
            fault(QStringLiteral("radial gradient without cx, cy and r"));
        for (const auto& a : attrs) {
            const QString v = a.value().toString();
            if (v.contains(QLatin1String("rgba("))) fault(QStringLiteral("rgba() colour"));
            if (a.name() == QLatin1String("style") &&
                (v.contains(QLatin1String("clip-path")) || v.contains(QLatin1String("mask")) ||
                 v.contains(QLatin1String("filter"))))
                fault(QStringLiteral("clip, mask or filter in a style"));
            if (a.name() == QLatin1String("clip-path") || a.name() == QLatin1String("mask") ||
                a.name() == QLatin1String("filter"))
                fault(QStringLiteral("%1 attribute").arg(a.name().toString()));
        }
    }
    // A parse error ends the loop and comes last, after the faults found before it.
    if (r.hasError()) faults << QStringLiteral("not well-formed: %1").arg(r.errorString());
    return faults;
}

}  // namespace korvel
