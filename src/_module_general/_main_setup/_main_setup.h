#pragma once
// The player's five settings and the run-time state that many parts share.
//
// The settings (language, measure unit, tutorial on start, automatic report
// in practice, sound) are rows of the `_config` table: they are read once,
// when the service is made at start-up, and each setter stores its value at
// once. Only existing rows are updated; a missing row keeps its default in
// memory. The sound setting also sets the sound service's master volume.
//
// The run-time state (the signed-in user, the game mode, the pause flag) lives
// in memory only and starts afresh with every run.

#include "_module_general/_main_setup/_current_user.h"

#include <QString>

namespace korvel {

class application;

class _main_setup {
public:
    static _main_setup& getInstance();

    // Reads the settings rows again; creation runs it once.
    void load_config();

    // ---- settings, stored ----
    // 1 English, 2 Spanish.
    int _language() const;
    void _language(int v);
    // id::OZ or id::ML.
    QString _measure_unit() const;
    void _measure_unit(const QString& v);
    // id::YES or id::NO.
    QString _tutorial_on_start() const { return tutorial_on_start_; }
    void _tutorial_on_start(const QString& v);
    QString _autoreport_on_practice() const { return autoreport_on_practice_; }
    void _autoreport_on_practice(const QString& v);
    // id::YES or id::NO; id::NO silences the game.
    QString _sound() const { return sound_; }
    void _sound(const QString& v);

    // ---- run-time state ----
    const _current_user& _userdata() const { return userdata_; }
    void _userdata(const _current_user& v) { userdata_ = v; }
    // The mode of the game screen built last, "" before the first.
    QString _game_mode() const { return game_mode_; }
    void _game_mode(const QString& v) { game_mode_ = v; }
    bool _pause() const { return pause_; }
    void _pause(bool v) { pause_ = v; }

private:
    friend class application;
    _main_setup();
    void store(const QString& item, const QString& value);

    QString tutorial_on_start_;
    QString autoreport_on_practice_;
    QString sound_;
    _current_user userdata_;
    QString game_mode_;
    bool pause_ = false;
};

}  // namespace korvel
