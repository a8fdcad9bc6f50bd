#pragma once
// One benchmark run: the real game in the driver at a phone's full size,
// played through fixed scenes (a menu page change, a bottle pouring, a flick
// through a shelf and through the recipe book, with the shipped recipes and
// with 2,000, the delivery of a drink and the bonus round) with every frame
// timed. The report holds the times, the frames an idle screen painted, the
// slowest screen change and the peak memory.

#include "bench/frame_log.h"
#include "play/driver.h"

#include <QJsonObject>
#include <map>
#include <memory>
#include <vector>

namespace korvel {
class _korvel;
}

namespace korvel::bench {

struct bench_options {
    int width = 1080;
    int height = 1920;
    std::uint64_t seed = 1;
};

class bench_run {
public:
    explicit bench_run(bench_options options);
    ~bench_run();

    // Plays every scene and returns the report; throws std::runtime_error
    // when the game does not get where a scene needs it.
    QJsonObject run();

private:
    void play(const QString& line);
    _korvel& shell();
    void wait(double ms) { driver_->wait(ms); }
    void sample_copy();
    void change_screen(const QString& screen_id);

    void menu_scene();
    void idle_on_settings();
    void screen_changes();
    void pour_and_score_scenes();
    void shelf_scene();
    void book_scene(const QString& scene);
    void add_recipes_up_to(int total);
    void bonus_scene();

    bench_options options_;
    std::unique_ptr<play::driver> driver_;
    frame_log log_;
    std::vector<double> copies_;
    double slowest_change_ms_ = 0;
    std::map<QString, double> changes_;  // the slowest change to each screen
    int idle_frames_ = 0;
};

// The peak resident memory of this process, in megabytes.
double peak_rss_mb();

}  // namespace korvel::bench
