#include "runtime/audio/sdl_sound_manager.h"

#include "runtime/core/application.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvel {
namespace {

constexpr int first_channels = 16;

int mixer_volume(double v) { return int(std::floor(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5)); }

// A buffer of the mixer's output, in frames: short on a device, for quick
// sounds; long on the silent driver, whose thread then wakes a few times a second.
constexpr int device_buffer = 1024;
constexpr int silent_buffer = 16384;

bool try_open_mixer(int buffer_frames) {
    // The game answers its own signals: left to itself, the audio library
    // would take SIGINT and SIGTERM and turn them into events nobody reads,
    // and the process could no longer be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, buffer_frames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

struct sdl_sound_manager::sound {
    QString file;
    sound_options defaults;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    milliseconds length = 0;
    ~sound() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
};

struct sdl_sound_manager::play_state {
    QString id;
    std::shared_ptr<sound> source;  // none for an id never registered
    double volume = 1;
    int channel = -1;  // the mixer channel, or -1
    bool music = false;
    handle<object> owner;
    std::function<void()> ended;
    std::shared_ptr<link> timer;
};

sdl_sound_manager::sdl_sound_manager(application& app) : app_(app) { open_device(); }

sdl_sound_manager::~sdl_sound_manager() {
    stop_all();
    sounds_.clear();
    if (mixer_open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

void sdl_sound_manager::open_device() {
    Mix_Init(MIX_INIT_MP3);
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    const bool asked_silent = driver && QByteArray(driver) == "dummy";
    if (!asked_silent && try_open_mixer(device_buffer)) {
        mixer_open_ = audible_ = true;
    } else {
        if (!asked_silent) std::fprintf(stderr, "korvel: no sound device (%s); playing silently\n", SDL_GetError());
        // The silent driver still decodes, so every sound keeps its length.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixer_open_ = try_open_mixer(silent_buffer);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next application tries the device again
        if (!mixer_open_) std::fprintf(stderr, "korvel: no sound mixer (%s); sounds have no length\n", SDL_GetError());
    }
    if (mixer_open_) channels_ = Mix_AllocateChannels(first_channels);
}

void sdl_sound_manager::add(const QString& id, const QString& file, sound_options defaults) {
    auto s = std::make_shared<sound>();
    s->file = file;
    s->defaults = defaults;
    sounds_.insert(id, s);

    const QString path = QDir::isAbsolutePath(file) ? file : QDir(app_.options().app_dir).filePath(file);
    if (!QFileInfo(path).isFile()) {
        app_.report_missing(file);
        return;
    }
    if (!mixer_open_) return;
    const QByteArray native = QFile::encodeName(path);
    if (defaults.music) {
        s->music = Mix_LoadMUS(native.constData());
        if (s->music) s->length = std::max(0.0, Mix_MusicDuration(s->music) * 1000.0);
    } else {
        s->chunk = Mix_LoadWAV(native.constData());
        if (s->chunk) {
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            const double bytes_per_second = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
            if (bytes_per_second > 0) s->length = s->chunk->alen / bytes_per_second * 1000.0;
        }
    }
    if (!s->chunk && !s->music) {
        std::fprintf(stderr, "korvel: cannot decode %s: %s\n", qPrintable(file), Mix_GetError());
        app_.report_missing(file);
    }
}

sound_options sdl_sound_manager::options_of(const QString& id) const {
    auto it = sounds_.constFind(id);
    return it == sounds_.constEnd() ? sound_options{} : it.value()->defaults;
}

milliseconds sdl_sound_manager::length(const QString& id) const {
    auto it = sounds_.constFind(id);
    return it == sounds_.constEnd() ? 0 : it.value()->length;
}

int sdl_sound_manager::free_channel() {
    std::vector<bool> used(std::size_t(channels_), false);
    for (const auto& p : plays_)
        if (p->channel >= 0) used[std::size_t(p->channel)] = true;
    for (int c = 0; c < channels_; ++c)
        if (!used[std::size_t(c)]) return c;
    channels_ = Mix_AllocateChannels(channels_ * 2);
    return free_channel();
}

void sdl_sound_manager::play(const QString& id, const sound_options& options, object* owner,
                             std::function<void()> ended) {
    auto found = sounds_.constFind(id);
    if (found == sounds_.constEnd()) app_.report_missing("sound " + id);
    if (!options.overlap && is_playing(id)) return;

    auto p = std::make_shared<play_state>();
    p->id = id;
    p->source = found == sounds_.constEnd() ? nullptr : found.value();
    p->volume = options.volume;
    if (owner && ended) {
        p->owner = owner;
        p->ended = std::move(ended);
    }
    const sound* s = p->source.get();
    // On the silent driver nothing is heard, so nothing is handed to the mixer:
    // its thread would otherwise decode and mix the menu music all the time.
    // A sound's length, and so its end, comes from the timer below either way.
    if (s && s->music) {
        // One music at a time: a new track replaces the one that plays.
        for (auto& other : std::vector(plays_))
            if (other->music) {
                halt(*other);
                std::erase(plays_, other);
            }
        p->music = true;
        if (audible_) Mix_PlayMusic(s->music, options.loops < 0 ? -1 : options.loops + 1);
    } else if (s && s->chunk && audible_) {
        p->channel = free_channel();
        if (Mix_PlayChannel(p->channel, s->chunk, options.loops) < 0) p->channel = -1;
    }
    apply_volume(*p);
    plays_.push_back(p);

    if (options.loops < 0) return;  // until stopped
    const milliseconds length = s ? s->length * (std::max(options.loops, 0) + 1) : 0;
    std::weak_ptr<play_state> weak = p;
    p->timer = app_.time().after(&anchor_, length, [this, weak] {
        if (auto live = weak.lock()) finish(live);
    });
}

void sdl_sound_manager::finish(const std::shared_ptr<play_state>& p) {
    halt(*p);
    std::erase(plays_, p);
    if (p->ended && p->owner) {
        auto ended = std::move(p->ended);
        ended();
    }
}

void sdl_sound_manager::halt(play_state& p) {
    if (p.timer) p.timer->cancel();
    // The channel is ours until the play's time is up, so halting it never cuts another sound.
    if (p.channel >= 0) Mix_HaltChannel(p.channel);
    if (p.music) Mix_HaltMusic();
    p.channel = -1;
    p.music = false;
}

void sdl_sound_manager::stop(const QString& id) {
    for (auto& p : std::vector(plays_))
        if (p->id == id) {
            halt(*p);
            std::erase(plays_, p);
        }
}

void sdl_sound_manager::stop_all() {
    for (auto& p : std::vector(plays_)) halt(*p);
    plays_.clear();
}

void sdl_sound_manager::apply_volume(const play_state& p) const {
    if (!mixer_open_) return;
    const int v = mixer_volume(p.volume * master_);
    if (p.channel >= 0) Mix_Volume(p.channel, v);
    if (p.music) Mix_VolumeMusic(v);
}

void sdl_sound_manager::set_master_volume(double volume) {
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    for (const auto& p : plays_) apply_volume(*p);
}

bool sdl_sound_manager::is_playing(const QString& id) const {
    return std::any_of(plays_.begin(), plays_.end(), [&](const auto& p) { return p->id == id; });
}

QStringList sdl_sound_manager::playing() const {
    QStringList ids;
    for (const auto& p : plays_)
        if (!ids.contains(p->id)) ids.append(p->id);
    ids.sort();
    return ids;
}

}  // namespace korvel
