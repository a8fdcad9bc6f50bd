#pragma once
// One benchmark run: the real game in the driver at a phone's full size,
// played through fixed scenes (a menu page change, a bottle pouring, a flick
// through a shelf as shipped and with 96 bottles on it, and through the
// recipe book, with the shipped recipes and with 2,000, the delivery of a
// drink and the bonus round) with every frame timed, and the time each
// painted frame takes to present beside it. The report holds the times, the
// frames an idle screen painted, the slowest screen change and the peak memory
// of the game, with and without the benchmark's own frame copies.

#include "bench/frame_log.h"
#include "play/driver.h"

#include <QJsonObject>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace korvel {
class _korvel;
}

namespace korvel::bench {

struct bench_options {
    int width = 1080;
    int height = 1920;
    std::uint64_t seed = 1;
    // The scenes to play (with what they need first); empty: all of them,
    // and the screen changes.
    std::set<QString> scenes;
};

// Every scene's name, in the order played.
const std::vector<QString>& scene_names();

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
    bool wanted(std::initializer_list<const char*> scenes) const;
    void open_shelf();
    void flick_shelf(const QString& scene);
    void shelf_with_bottles(int bottles);
    void book_scene(const QString& scene);
    void add_recipes_up_to(int total);
    void bonus_scene();

    bench_options options_;
    std::unique_ptr<play::driver> driver_;
    frame_log log_;
    std::vector<double> copies_;
    double slowest_change_ms_ = 0;
    // The highest resident memory seen, in megabytes, outside and during the frame copies.
    double game_peak_mb_ = 0, peak_with_copies_mb_ = 0;
    std::map<QString, double> changes_;  // the slowest change to each screen
    int idle_frames_ = 0;
};

// The peak resident memory of this process since it started or since the
// mark was last reset, in megabytes.
double peak_rss_mb();
// Resets that mark to the memory resident now; false where the system refuses.
bool reset_peak_rss();

}  // namespace korvel::bench
