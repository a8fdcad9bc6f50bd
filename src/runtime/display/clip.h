#pragma once
// A clip from the game's library, made by name: artwork drawn from SVG, with
// named parts that code reaches by name (child_named, find), text parts that
// are real text fields, and frames. A clip of several frames plays on its own
// at its frame rate, looping or once; a clip with labelled frames stands still
// on whichever frame the code goes to. A missing clip is reported once and
// gives an empty clip.

#include "runtime/display/node.h"
#include "runtime/time/scheduler.h"

#include <QStringList>
#include <memory>

namespace korvel {

struct clip_template;
struct clip_item;
class text_field;

namespace clip_events {
// A clip that plays once has reached its last frame.
inline const QString COMPLETE = QStringLiteral("complete");
}  // namespace clip_events

class clip : public node {
public:
    // An empty clip.
    clip();
    // The library clip of that name.
    explicit clip(const QString& library_name);
    ~clip() override;

    const QString& library_name() const { return library_name_; }
    // Whether the library had the clip.
    bool found() const { return template_ != nullptr; }

    // ---- timeline ----
    int total_frames() const;
    // 1-based.
    int current_frame() const { return frame_; }
    // The label of the current frame, or of the last labelled frame before it; empty if none.
    QString current_label() const;
    QStringList frame_labels() const;
    bool playing() const { return playing_; }
    void play();
    void stop();
    void goto_and_stop(int frame);
    void goto_and_stop(const QString& label);
    void goto_and_play(int frame);
    void goto_and_play(const QString& label);
    void next_frame();
    void prev_frame();
    double frame_rate() const;

    // A text part by name anywhere in the clip, or null.
    text_field* text_named(const QString& name) const;
    // A part by name anywhere in the clip that is itself a clip, or null.
    clip* clip_named(const QString& name) const;

private:
    clip(std::shared_ptr<const clip_template> t, const QString& name);
    void build();
    static own<node> make_item(const clip_item& item);
    void show_frame(int frame);
    void wire_masks();
    int frame_of(const QString& label);
    void tick(milliseconds dt);

    QString library_name_;
    std::shared_ptr<const clip_template> template_;
    int frame_ = 1;
    bool playing_ = false;
    milliseconds carried_ = 0;
    std::shared_ptr<link> ticker_;
    std::vector<handle<node>> frame_nodes_;
};

}  // namespace korvel
