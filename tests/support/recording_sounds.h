#pragma once
// A sound manager that plays nothing and records what it was asked, with
// lengths chosen by the test; plays end on the application's clock.

#include "runtime/audio/sound_manager.h"
#include "runtime/core/application.h"
#include "runtime/core/object.h"

#include <QHash>
#include <map>
#include <memory>
#include <vector>

namespace korvel::testing {

class recording_sounds : public sound_manager {
public:
    struct play_record {
        QString id;
        sound_options options;
    };
    std::vector<play_record> plays;
    QStringList stops;
    QHash<QString, milliseconds> lengths;

    void add(const QString& id, const QString&, sound_options defaults) override { registered_[id] = defaults; }
    bool has(const QString& id) const override { return registered_.contains(id); }
    using sound_manager::play;
    void play(const QString& id, const sound_options& options, object* owner, std::function<void()> ended) override {
        if (!options.overlap && is_playing(id)) return;
        plays.push_back({id, options});
        auto p = std::make_shared<live>(live{id, {}});
        live_.push_back(p);
        if (options.loops < 0) return;
        handle<object> keep = owner;
        std::weak_ptr<live> weak = p;
        p->timer = application::current().time().after(&anchor_, lengths.value(id, 0), [this, weak, keep, ended] {
            auto l = weak.lock();
            if (!l) return;
            std::erase(live_, l);
            if (keep && ended) ended();
        });
    }
    void stop(const QString& id) override {
        stops.append(id);
        for (auto& l : std::vector(live_))
            if (l->id == id) {
                if (l->timer) l->timer->cancel();
                std::erase(live_, l);
            }
    }
    void stop_all() override {
        for (auto& l : live_)
            if (l->timer) l->timer->cancel();
        live_.clear();
    }
    void set_master_volume(double v) override { master_ = v; }
    double master_volume() const override { return master_; }
    bool is_playing(const QString& id) const override {
        for (auto& l : live_)
            if (l->id == id) return true;
        return false;
    }
    QStringList playing() const override {
        QStringList ids;
        for (auto& l : live_) ids.append(l->id);
        ids.sort();
        ids.removeDuplicates();
        return ids;
    }
    sound_options options_of(const QString& id) const override { return registered_.value(id); }
    milliseconds length(const QString& id) const override { return lengths.value(id, 0); }

    int plays_of(const QString& id) const {
        int n = 0;
        for (auto& p : plays) n += p.id == id;
        return n;
    }

private:
    struct live {
        QString id;
        std::shared_ptr<link> timer;
    };
    object anchor_;
    QHash<QString, sound_options> registered_;
    std::vector<std::shared_ptr<live>> live_;
    double master_ = 1;
};

}  // namespace korvel::testing
