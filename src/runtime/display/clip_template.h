#pragma once
// What a library clip is made of, read once from its SVG file and shared by
// every clip made from it: pieces of artwork drawn by Qt Svg, named parts (which
// are clips or text fields of their own) and frames. Private to the runtime.

#include "runtime/display/geometry.h"
#include "runtime/display/render_cache.h"
#include "runtime/text/text_format.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace korvel {

// A stretch of artwork between named parts, drawn as one cached image.
struct svg_piece {
    QRectF bounds;        // in the coordinates of the scope it belongs to
    QByteArray document;  // the piece as an SVG document of its own
    // Qt Svg's reading of the document, made on the first drawing or hit
    // test: a piece that is never shown (a frame not played, a clip only
    // measured) is never parsed.
    QSvgRenderer& renderer() const;
    // Draws the piece in the coordinates of its scope. The whole document is
    // drawn at its view box, which lays the piece where drawing it by its id
    // at its bounds does, without Qt Svg measuring the piece's outline first.
    void draw(QPainter& painter) const;
    // Looks drawn at recent device scales, shared by every clip made from the template.
    mutable std::vector<cached_image> looks;
    mutable std::uint64_t looks_used = 0;  // when a clip last drew, took or let go of one
    // The reading that found the bounds, when the piece was read from SVG.
    mutable std::shared_ptr<QSvgRenderer> parsed;
};

// Looks that no clip shows any more stay for reuse while they fit in this many
// bytes in all; past it, those of the piece least recently drawn or let go go
// first. A look on show is never dropped.
inline constexpr std::size_t default_look_budget = std::size_t(8) << 20;
void set_look_budget(std::size_t bytes);
// A look of the piece kept at that device scale, if any.
bool find_piece_look(const svg_piece& piece, double scale_x, double scale_y, cached_image& out);
// Keeps a look just drawn, with the few latest of the piece, within the budget.
void keep_piece_look(const std::shared_ptr<const svg_piece>& piece, const cached_image& look);
// A clip is made with the piece or lets go of it: its looks count as seen just now.
void piece_seen(const svg_piece& piece);
// Bytes of the looks kept that no clip shows.
std::size_t unshown_look_bytes();

struct clip_template;

// A named part: a text field, or a nested clip.
struct part_spec {
    QString name;
    matrix place;  // within the scope that holds it
    bool is_text = false;
    text_format format;  // text parts
    QString text;
    rect box;
    std::shared_ptr<const clip_template> content;  // other parts
    // Sibling parts that this part masks (its `data-masks` ids); a mask is not drawn.
    QStringList masks;
};

struct clip_item {
    std::shared_ptr<const svg_piece> piece;
    std::shared_ptr<const part_spec> part;
};

struct frame_spec {
    QString label;
    std::vector<clip_item> items;
};

struct clip_template {
    std::vector<clip_item> common;   // on every frame, under the frame's own
    std::vector<frame_spec> frames;  // empty: a clip of one still frame
    double fps = 24;
    bool loop = true;
    bool labelled = false;
};

// Which of the file's definitions (gradients, styles) each piece carries: the
// ones its artwork uses, or, as a reference to compare against, all of them.
enum class clip_definitions { used, all };

// Reads a clip from SVG text; on failure `error` tells why and the result is null.
std::shared_ptr<const clip_template> read_clip_template(const QByteArray& svg, QString* error,
                                                        clip_definitions definitions = clip_definitions::used);

// A template in the prepared form that the build writes beside each library
// clip (`NAME.clip`): the pieces, their bounds and the parts as reading the
// SVG gives them, read back without reading any SVG. A prepared form from
// another version of this format gives null.
QByteArray write_prepared_clip(const clip_template& t);
std::shared_ptr<const clip_template> read_prepared_clip(const QByteArray& prepared);

// The library clip of that name for the running application, from its
// prepared form when the build wrote one; a missing or broken clip is
// reported once and gives null.
std::shared_ptr<const clip_template> library_clip(const QString& name);

// Faults that a shipped clip may not contain because Qt Svg draws them wrong
// or not at all; empty when the clip is sound.
QStringList clip_faults(const QByteArray& svg);

}  // namespace korvel
