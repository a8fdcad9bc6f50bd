#pragma once
// The desktop's sound manager on SDL_mixer: effects decoded into memory and
// mixed on their own channels, music streamed from its file. When no device
// opens it mixes into SDL's silent driver, so lengths are still known and
// plays still end on the game's clock.

#include "runtime/audio/sound_manager.h"
#include "runtime/core/object.h"

#include <QHash>
#include <memory>
#include <vector>

namespace korvel {

class application;

class sdl_sound_manager : public sound_manager {
public:
    explicit sdl_sound_manager(application& app);
    ~sdl_sound_manager() override;

    void add(const QString& id, const QString& file, sound_options defaults = {}) override;
    bool has(const QString& id) const override { return sounds_.contains(id); }
    using sound_manager::play;
    void play(const QString& id, const sound_options& options, object* owner = nullptr,
              std::function<void()> ended = {}) override;
    void stop(const QString& id) override;
    void stop_all() override;
    void set_master_volume(double volume) override;
    double master_volume() const override { return master_; }
    bool is_playing(const QString& id) const override;
    QStringList playing() const override;
    sound_options options_of(const QString& id) const override;
    milliseconds length(const QString& id) const override;

    // Whether a real device plays (false: silent, on SDL's dummy driver or on none).
    bool audible() const { return audible_; }

private:
    struct sound;
    struct play_state;
    void open_device();
    void finish(const std::shared_ptr<play_state>& p);
    void halt(play_state& p);
    void apply_volume(const play_state& p) const;
    int free_channel();

    application& app_;
    object anchor_;  // owns the end-of-play timers, so they end with the manager
    bool mixer_open_ = false;
    bool audible_ = false;
    double master_ = 1.0;
    int channels_ = 0;
    QHash<QString, std::shared_ptr<sound>> sounds_;
    std::vector<std::shared_ptr<play_state>> plays_;
};

}  // namespace korvel
