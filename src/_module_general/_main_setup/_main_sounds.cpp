#include "_module_general/_main_setup/_main_sounds.h"

#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/audio/sound_manager.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "studio/_vocabulary.h"

#include <array>

namespace korvel {
namespace {

struct sound_entry {
    const QString& id;
    const char* file;  // under the application folder
    double volume;
    bool endless;
    bool overlap;
    bool music;
};

// The sound table. The music of practice and of the recipe manager is one
// file under two ids, so that going from one to the other starts it afresh.
const std::array<sound_entry, 21>& sound_table() {
    static const std::array<sound_entry, 21> table{{
        {id::BACK_MUSIC_MENU, "_assets/_sounds/bkg_music_menu.mp3", 0.8, true, true, true},
        {id::BACK_MUSIC_PRACTICE, "_assets/_sounds/bkg_music_recipe_manager.mp3", 0.8, true, true, true},
        {id::BACK_MUSIC_RECIPE_MANAGER, "_assets/_sounds/bkg_music_recipe_manager.mp3", 0.8, true, true, true},
        {id::FX_BLENDER, "_assets/_sounds/fx_blender.mp3", 0.6, true, true, false},
        {id::FX_POUR, "_assets/_sounds/fx_pour.mp3", 1, true, true, false},
        {id::FX_POUR_SODA_GUN, "_assets/_sounds/fx_soda_gun.mp3", 1, true, false, false},
        {id::FX_STIR, "_assets/_sounds/fx_stir.mp3", 1, true, true, false},
        {id::FX_SHAKER, "_assets/_sounds/fx_shaker.mp3", 1, true, true, false},
        {id::BACK_MUSIC_LEVEL_1, "_assets/_sounds/music_level_1.mp3", 1, false, true, true},
        {id::BACK_MUSIC_LEVEL_2, "_assets/_sounds/music_level_2.mp3", 1, false, true, true},
        {id::BACK_MUSIC_LEVEL_3, "_assets/_sounds/music_level_3.mp3", 1, false, true, true},
        {id::BACK_MUSIC_LEVEL_4, "_assets/_sounds/music_level_4.mp3", 1, false, true, true},
        {id::BACK_MUSIC_LEVEL_5, "_assets/_sounds/music_level_5.mp3", 1, false, true, true},
        {id::BACK_MUSIC_LEVEL_6, "_assets/_sounds/music_level_6.mp3", 1, false, true, true},
        {id::BTN_FX_MENU, "_assets/_sounds/fx_btn.mp3", 1, false, true, false},
        {id::FX_SODA_GUN_ON, "_assets/_sounds/fx_soda_gun_on.mp3", 1, false, true, false},
        {id::FX_SODA_GUN_OFF, "_assets/_sounds/fx_soda_gun_off.mp3", 1, false, true, false},
        {id::FX_SCOOP, "_assets/_sounds/fx_scoop.mp3", 1, false, true, false},
        {id::FX_POUR_ICE, "_assets/_sounds/fx_pour_ice.mp3", 1, false, true, false},
        {id::FX_ACCEPT_INVITATION, "_assets/_sounds/fx_accept_invitation.mp3", 1, false, true, false},
        {id::FX_RECEIVE_INVITATION, "_assets/_sounds/fx_receive_invitation.mp3", 1, false, true, false},
    }};
    return table;
}

constexpr int LEVEL_TRACKS = 6;

}  // namespace

_main_sounds& _main_sounds::getInstance() { return application::current().single<_main_sounds>(); }

sound_manager& _main_sounds::sounds() const { return *application::current().platform().sound; }

void _main_sounds::init() {
    for (const sound_entry& s : sound_table())
        sounds().add(s.id, QString::fromLatin1(s.file),
                     {.volume = s.volume, .loops = s.endless ? -1 : 0, .overlap = s.overlap, .music = s.music});
}

void _main_sounds::_play_background_music(const QString& id) {
    if (id == actual_background_music_) return;
    if (!actual_background_music_.isEmpty()) sounds().stop(actual_background_music_);
    actual_background_music_.clear();
    if (id == id::BACK_MUSIC_LEVEL) {
        play_next_level_track();
        return;
    }
    sounds().play(id);
    actual_background_music_ = id;
}

void _main_sounds::play_next_level_track() {
    const int n = application::current().random().between(1, LEVEL_TRACKS);
    const QString track = id::BACK_MUSIC_LEVEL + QLatin1Char('_') + QString::number(n);
    actual_background_music_ = track;
    // A track that cannot be heard has no length; it would end at once, over
    // and over, so the chain stops at it.
    if (sounds().length(track) <= 0) {
        sounds().play(track);
        return;
    }
    sounds().play(track, this, [this] {
        actual_background_music_.clear();
        _play_background_music(id::BACK_MUSIC_LEVEL);
    });
}

void _main_sounds::_play_fx(const QString& id) { sounds().play(id); }

void _main_sounds::_stop_fx(const QString& id) { sounds().stop(id); }

void _main_sounds::_set_sound_vol(int vol) {
    pre_mute_forced_vol_ = vol;
    sounds().set_master_volume(vol);
}

void _main_sounds::_force_mute() {
    if (!forced_mute_) pre_mute_forced_vol_ = int(sounds().master_volume() > 0);
    forced_mute_ = true;
    sounds().set_master_volume(0);
}

void _main_sounds::_unforce_mute() {
    forced_mute_ = false;
    sounds().set_master_volume(pre_mute_forced_vol_);
}

bool _main_sounds::_is_muted() const { return sounds().master_volume() == 0; }

void _main_sounds::_change_mute() {
    auto& setup = _main_setup::getInstance();
    setup._sound(setup._sound() == id::NO ? id::YES : id::NO);
}

}  // namespace korvel
