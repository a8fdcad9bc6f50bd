#pragma once
// All the game's sound goes through here: one background music at a time
// (the career plays an endless chain of randomly chosen level tracks), the
// short and looping effects of the bar tools and menus, and a master volume
// that follows the sound setting and falls silent while the game is in the
// background. Changing screens never touches the music: a track plays on
// until a screen asks for another one.

#include "runtime/core/object.h"
#include "studio/_vocabulary.h"

#include <QString>

namespace korvel {

class application;
class sound_manager;

class _main_sounds : public object {
public:
    static _main_sounds& getInstance();

    // Registers the sound table with the sound manager. Called once at start-up.
    void init();

    // Starts a background music, unless it plays already. id::BACK_MUSIC_LEVEL
    // plays a random level track and, when it ends, another one.
    void _play_background_music(const QString& id = id::BACK_MUSIC_MENU);
    // Plays an effect with its volume, loops and overlap rule.
    void _play_fx(const QString& id);
    void _stop_fx(const QString& id);

    // The master volume the sound setting asks for, 0 or 1; also the volume
    // that the end of a forced mute restores.
    void _set_sound_vol(int vol);
    // Silences everything while the game is in the background. A second call
    // before _unforce_mute() keeps the volume remembered by the first.
    void _force_mute();
    // Restores the volume from before the forced mute.
    void _unforce_mute();
    bool _is_muted() const;
    // Switches the sound setting between id::YES and id::NO (stored at once).
    void _change_mute();

    // The background music playing now, or "".
    const QString& actual_background_music() const { return actual_background_music_; }

private:
    friend class application;
    _main_sounds() = default;
    sound_manager& sounds() const;
    void play_next_level_track();

    QString actual_background_music_;
    int pre_mute_forced_vol_ = 1;
    bool forced_mute_ = false;
};

}  // namespace korvel
