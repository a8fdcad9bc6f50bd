#pragma once
// The prepared form of a picture file: its pixels as the picture library
// holds them, written at build time beside the PNG, so that showing a large
// picture does not wait for a PNG reader. Rows are stored as their difference
// from the row above, in blocks packed at the fewest bits that hold them, and
// a checksum guards the whole: a damaged or cut-short file reads as nothing,
// and the picture is then read from its PNG.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace korvel {

struct prepared_picture {
    QImage image;      // ARGB32 premultiplied
    double ratio = 0;  // device pixels per design pixel
};

// Device pixels per design pixel that a decoded picture file states in its
// text chunk, or `fallback` when it states none that makes sense.
double stated_pixel_ratio(const QImage& image, double fallback);

// The prepared form of `image` (any format; kept at its premultiplied pixels).
QByteArray write_prepared_picture(const QImage& image, double ratio);
// The picture in a prepared form, or nothing when the bytes are not a whole,
// undamaged one.
std::optional<prepared_picture> read_prepared_picture(const QByteArray& bytes);

// Where the prepared form of the picture file `file` lies (beside it, under
// the name of the file a link points to).
QString prepared_picture_path(const QString& file);
// The prepared form beside `file`, when there is one whole and undamaged.
std::optional<prepared_picture> read_prepared_picture_beside(const QString& file);

}  // namespace korvel
