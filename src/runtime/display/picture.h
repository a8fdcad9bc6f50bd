#pragma once
// A picture file or an image in memory, shown as a node. Picture files are the
// game's PNG and JPEG assets, rendered for the largest screen and measured
// at their design size. A file always arrives later (on a coming frame), never
// inside the call that asks for it, even when it was loaded before; a missing
// or broken file is reported once and leaves the picture empty.

#include "runtime/display/bitmap.h"
#include "runtime/display/node.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace korvel {

namespace picture_events {
// The picture has arrived and is shown.
inline const QString COMPLETE = QStringLiteral("complete");
// The file is missing or cannot be read.
inline const QString FAILED = QStringLiteral("ioError");
}  // namespace picture_events

// Device pixels per design pixel of a picture file that does not state its
// own (a file rendered for a larger screen names its ratio in a text chunk).
inline constexpr double asset_pixel_ratio = 2.0;

// Loads a picture file by its path under the application's assets and calls
// `done` later with it (a null bitmap when it is missing or broken). Ends with
// `owner`: once the owner is destroyed, `done` is never called.
std::shared_ptr<link> load_picture(object* owner, const QString& path, std::function<void(const bitmap&)> done);

// Decoded picture files that no picture shows any more stay in memory for
// reuse up to this many bytes; past it, the one least recently shown or asked
// for goes first, when a picture is next handed out, so that a screen that
// comes back gets its own before what the screen it replaced let go of. A
// picture on show is never dropped, whatever the budget.
inline constexpr std::size_t default_picture_budget = std::size_t(16) << 20;
void set_picture_budget(std::size_t bytes);
// Pictures with words come in variants, one for each language: while a
// variant is set, a file named with its suffix before the extension
// ("_ui/board_lang2.png") is shown in place of the plain one where it exists.
// Pictures asked for afterwards follow it.
void set_picture_variant(const QString& suffix);
// Bytes of decoded picture files held now.
std::size_t decoded_picture_bytes();

// The file a picture path resolves to under the application folder, or empty.
QString resolve_picture_path(const QString& path);

class picture : public node {
public:
    picture();
    // Starts loading the file at `path`.
    explicit picture(const QString& path);
    explicit picture(const bitmap& image);
    ~picture() override;

    // Loads a picture file; it shows (and COMPLETE is raised) on a coming frame.
    void load(const QString& path);
    // Shows an image in memory at once.
    void show(const bitmap& image);
    const QString& path() const { return path_; }
    bool loaded() const { return !image_.null() || parked_.held; }
    // The pixels shown, taken back from the picture library if they were given back to it.
    const bitmap& image();

    rect content_bounds() const override;

protected:
    void paint_content(QPainter& painter) override;
    bool has_content() const override { return loaded(); }
    bool drawn_from_memory() const override { return true; }
    // A picture file drawn through its cached look at one size (a background)
    // gives its decoded pixels back to the picture library while the look
    // stands, so that they count against the budget of pictures not on show;
    // they are taken back, or decoded again beside the frame, before the
    // look must be drawn anew.
    void look_cached() override;
    bool content_at_hand() override;

private:
    QString path_;
    bitmap image_;
    // The picture averaged down to the size it was last drawn at, when that is
    // under half its own.
    bitmap shrunk_;
    std::shared_ptr<link> pending_;
    // What the pixels given back were: their file, as the library knows it, and their size.
    struct given_back {
        bool held = false;
        QString file;
        int width = 0, height = 0;
        double ratio = 1;
    } parked_;

    // Lets go of the image, so that the picture library may drop it once no picture shows it.
    void let_go();
    // Shows `pixels` again in place of those given back, unless they are null.
    bool take_back(const bitmap& pixels);
};

}  // namespace korvel
