#pragma once
// The sound manager: sounds registered by id, played with a volume, a loop
// count and an overlap rule, stopped by id, under one master volume.
//
// The end of a play follows the game's clock, measured from the sound's
// length, so a track ends on time whether or not a device is playing it (with
// no sound device the game plays silently) and a test on the virtual clock
// sees it end when its time has passed. The end is reported later, on the
// game's thread, never inside the call that started the play.
//
//     sounds.add("#_FX_POUR", "_assets/_sounds/fx_pour.mp3", {.loops = -1});
//     sounds.play("#_BACK_MUSIC_LEVEL_3", this, [this] { next_track(); });

#include "runtime/time/scheduler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace korvel {

class object;

struct sound_options {
    double volume = 1.0;  // 0 to 1, under the master volume
    int loops = 0;        // plays after the first: 0 plays once, -1 repeats until stopped
    bool overlap = true;  // false: playing the id while it sounds starts nothing
    bool music = false;   // a long track, streamed from its file; one music plays at a time
};

class sound_manager {
public:
    virtual ~sound_manager() = default;

    // Registers a sound file (relative to the application folder) under an id
    // with its default options. A missing or unreadable file is reported once
    // and the id then plays silently, with no length.
    virtual void add(const QString& id, const QString& file, sound_options defaults = {}) = 0;
    virtual bool has(const QString& id) const = 0;

    // Plays an id with its registered options. An id never registered is
    // reported once and plays silently.
    void play(const QString& id) { play(id, options_of(id), nullptr, {}); }
    // Plays an id, and calls `ended` when the play ends by itself (not when it
    // is stopped), as long as `owner` lives.
    void play(const QString& id, object* owner, std::function<void()> ended) {
        play(id, options_of(id), owner, std::move(ended));
    }
    // Plays an id with other options than its registered ones.
    virtual void play(const QString& id, const sound_options& options, object* owner = nullptr,
                      std::function<void()> ended = {}) = 0;

    // Stops every play of an id; their `ended` calls are dropped.
    virtual void stop(const QString& id) = 0;
    virtual void stop_all() = 0;

    // The volume over every sound, 0 to 1.
    virtual void set_master_volume(double volume) = 0;
    virtual double master_volume() const = 0;

    virtual bool is_playing(const QString& id) const = 0;
    // The ids playing now, sorted, each once.
    virtual QStringList playing() const = 0;
    // The registered options of an id (the defaults for one never registered).
    virtual sound_options options_of(const QString& id) const = 0;
    // The length of one pass of an id's sound; 0 when it is unknown or missing.
    virtual milliseconds length(const QString& id) const = 0;
};

}  // namespace korvel
