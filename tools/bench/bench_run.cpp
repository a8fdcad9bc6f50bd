/*
 * Plays one running game through play::driver in a fixed sequence of scenes and returns their
 * timings as a JSON report. The observer set in the constructor hands the times of each frame to
 * log_, while the scenes bring up their screens first and wrap only the part to be measured in
 * log_.record. Scenes build on the state left by earlier ones, so the order in run() matters: the
 * shelves need the bar opened for pouring, and the large recipe book needs the small one measured
 * before it. Between groups of scenes, sample_copy times plain memory copies and splits the peak
 * memory figures. A screen that fails to appear ends the run with an exception.
 */
#include "bench/bench_run.h"
#include "play/hand.h"
#include "play/shelf_moves.h"
#include "play/stage_search.h"

#include "_korvel.h"
#include "_module_bonus_round/_module_bonus_round.h"
#include "_module_game/_ai/_game_stats.h"
#include "_module_game/_ai/_module_game_ai.h"
#include "_module_game/_ai/_recipient.h"
#include "_module_game/_ai/_recipients_manager.h"
#include "_module_game/_module_game.h"
#include "_module_game/_ui/_areas/_area_ingredients_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_bottom_slice_bar_ui.h"
#include "_module_game/_ui/_interfaz/_slice_bars/_recipe_book/_recipe_book.h"
#include "_module_game/_ui/_menu/_holder_menu_scroll_ui.h"
#include "_module_game/_ui/_menu/_holder_menu_ui.h"
#include "_module_game/_ui/_menu/_menu_panel.h"
#include "_module_game/_ui/_module_game_ui.h"
#include "_module_game/_ui/_tools/_bottle_ui.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_ui_componets/_message_box_default.h"
#include "play/game_hooks_factory.h"
#include "runtime/core/application.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "studio/_components/_button_regular.h"
#include "studio/_components/_rectangle.h"
#include "studio/_components/_scrollList/_scroll_list.h"
#include "studio/_db_manager.h"

#include <sys/mman.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace korvel::bench {
namespace {

using play::centre;
using play::find_in;

// Game time a scene may wait for the screen it needs before the run fails.
constexpr double patience_ms = 15000;
// Game time between two looks at a screen that is awaited. With a patience of 15000 the wait fails
// after 151 such steps.
constexpr double step_ms = 100;
// Game time that lets a screen's entrance end before it is used.
constexpr double settle_ms = 1200;
constexpr double idle_span_ms = 5000;
// Frame copies timed at each sampling point.
constexpr int copies_per_sample = 25;
// Flicks go this many times one way and then as many times back, so a book scene makes six.
constexpr int flicks_each_way = 3;
// Spent inside the recording, so the motion that follows a release is part of the scene.
constexpr double flick_rest_ms = 1500;
constexpr double bonus_span_ms = 10000;
// Bottles on the crowded shelf: four times the shipped one's.
constexpr int crowded_shelf = 96;

// Every screen the shell routes to from the main menu, in the order visited;
// those that this build of the game lacks are passed over.
const QString* const visited_screens[] = {&id::SHOW_PRACTICE_MODE,    &id::SHOW_RECIPE_MANAGER, &id::SHOW_CAREER_MODE,
                                          &id::SHOW_SETUP_SPEED_RACK, &id::SHOW_PROFILE,        &id::SHOW_RANKING,
                                          &id::SHOW_HEAD2HEAD_MODE};

// Being noreturn, it lets callers use a pointer straight after the check that calls it.
[[noreturn]] void give_up(const QString& why) { throw std::runtime_error(why.toStdString()); }

// A frame's worth of memory of its own, given back to the system when it ends.
struct frame_copy {
    explicit frame_copy(std::size_t size) : size(size) {
        // A mapping of its own goes back to the system at munmap, while a heap allocator may keep
        // freed pages and leave them counted in the process's memory. mmap reports failure as
        // MAP_FAILED, not as null.
        void* at = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) throw std::bad_alloc();
        bytes = static_cast<unsigned char*>(at);
    }
    ~frame_copy() { munmap(bytes, size); }
    // A copy would unmap the same pages a second time.
    frame_copy(const frame_copy&) = delete;
    frame_copy& operator=(const frame_copy&) = delete;
    std::size_t size;
    unsigned char* bytes;
};

}  // namespace

// The same names are passed to wanted() and log_.record, so a renamed scene has to change in all
// three places. "menu" is recorded whatever the selection, because the later scenes start from the
// session it opens.
const std::vector<QString>& scene_names() {
    static const std::vector<QString> names = {"menu",     "pour", "score",     "shelf",
                                               "shelf_96", "book", "book_2000", "bonus"};
    return names;
}

// Writing 5 to clear_refs makes Linux set the process's peak resident size back to its present
// size. Without this the mark only ever rises, and one large allocation would hide everything
// after it.
bool reset_peak_rss() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The kernel gives VmHWM in kB, so "VmHWM: 524288 kB" becomes 512. When the file or the line is
// absent the result is 0, which drops out of the callers' std::max.
double peak_rss_mb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

bench_run::bench_run(bench_options options) : options_(options) {
    play::driver_options d;
    d.width = options_.width;
    d.height = options_.height;
    d.seed = options_.seed;
    driver_ = std::make_unique<play::driver>(d, play::make_game_hooks(d));
    // The callback keeps this object's address, so the object must stay where it is for as long as
    // the driver can run frames.
    driver_->observe_frames([this](double update_ms, double paint_ms, bool painted) {
        double present_ms = 0;
        // Only a painted frame is presented and timed; the others are logged with a present time
        // of 0.
        if (painted) {
            QElapsedTimer clock;
            clock.start();
            driver_->view().present_offscreen();
            present_ms = double(clock.nsecsElapsed()) / 1e6;
        }
        log_.step(update_ms, paint_ms, painted, present_ms);
    });
}

bench_run::~bench_run() = default;

// No reply at all counts as success. A reply whose "ok" is false or missing ends the run, with the
// command and the whole reply in the message.
void bench_run::play(const QString& line) {
    const auto reply = driver_->run_text(line);
    if (reply && !reply->value(QStringLiteral("ok")).toBool())
        give_up(line + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(*reply).toJson(QJsonDocument::Compact)));
}

// Looked up anew on each call and never null, so callers can chain on the result.
_korvel& bench_run::shell() {
    auto* s = driver_->app().stage().child_as<_korvel>(QStringLiteral("_korvel"));
    if (!s) give_up(QStringLiteral("the game is not running"));
    return *s;
}

// One frame's pixels copied as the window hands them to the screen, timed.
// The two frames are the benchmark's yardstick, not the game's memory: they
// are mapped for the copies alone and given back to the system after them,
// and the peak mark is reset then, so that the game's peak leaves them out.
void bench_run::sample_copy() {
    // Read before the frames are mapped, because the mark will include them from then on.
    game_peak_mb_ = std::max(game_peak_mb_, peak_rss_mb());
    {
        // Four bytes a pixel: 1280 by 720 makes 3,686,400 bytes for each frame.
        const std::size_t bytes = std::size_t(options_.width) * std::size_t(options_.height) * 4;
        frame_copy from(bytes), to(bytes);
        // Writing both frames first brings their pages into memory, so the timed copies don't pay
        // for page faults.
        std::memset(from.bytes, 0x7f, bytes);
        std::memset(to.bytes, 0, bytes);
        for (int i = 0; i < copies_per_sample; ++i) {
            QElapsedTimer clock;
            clock.start();
            std::memcpy(to.bytes, from.bytes, bytes);
            copies_.push_back(double(clock.nsecsElapsed()) / 1e6);
            // Feeds a copied byte back into the source, so that each copy has a visible use and
            // can't be optimised away.
            from.bytes[std::size_t(i)] = to.bytes[bytes - 1 - std::size_t(i)];
        }
    }
    // The frames are already unmapped here, but the high-water mark still holds them.
    peak_with_copies_mb_ = std::max(peak_with_copies_mb_, peak_rss_mb());
    // If the mark can't be reset, the game's share can't be told apart any more, and both figures
    // become the larger one.
    if (!reset_peak_rss()) game_peak_mb_ = peak_with_copies_mb_;
}

// A screen change: the request, the new screen's building and its first frame.
void bench_run::change_screen(const QString& screen_id) {
    QElapsedTimer clock;
    clock.start();
    play(QStringLiteral("route \"%1\"").arg(screen_id));
    // The clock stops before the shell is checked, so the check is not in the figure.
    const double took = double(clock.nsecsElapsed()) / 1e6;
    slowest_change_ms_ = std::max(slowest_change_ms_, took);
    // Keeps the slowest change for each screen: a new entry starts at 0, and 40 ms followed by 25
    // ms stays 40.
    double& slowest_here = changes_[screen_id];
    slowest_here = std::max(slowest_here, took);
    if (shell().actual_screen() != screen_id) give_up(QStringLiteral("the shell did not show ") + screen_id);
}

// An empty selection means all scenes; otherwise one match in the list is enough. Callers also
// list the scenes that depend on the step they guard.
bool bench_run::wanted(std::initializer_list<const char*> scenes) const {
    if (options_.scenes.empty()) return true;
    for (const char* scene : scenes)
        if (options_.scenes.count(QString::fromLatin1(scene))) return true;
    return false;
}

QJsonObject bench_run::run() {
    // The first sample also banks the peak reached during start-up before the mark is reset.
    sample_copy();
    menu_scene();
    idle_on_settings();
    sample_copy();
    if (options_.scenes.empty()) screen_changes();
    // The shelf scenes need the bar this opens, so asking for a shelf alone also records the pour
    // and the score.
    if (wanted({"pour", "score", "shelf", "shelf_96"})) pour_and_score_scenes();
    if (wanted({"shelf", "shelf_96"})) {
        open_shelf();
        flick_shelf(QStringLiteral("shelf"));
    }
    if (wanted({"shelf_96"})) {
        shelf_with_bottles(crowded_shelf);
        flick_shelf(QStringLiteral("shelf_96"));
    }
    sample_copy();
    // Must come before the recipes are added, since they stay in the database afterwards. Asking
    // only for book_2000 therefore records this scene too.
    if (wanted({"book", "book_2000"})) book_scene(QStringLiteral("book"));
    if (wanted({"book_2000"})) {
        add_recipes_up_to(2000);
        book_scene(QStringLiteral("book_2000"));
    }
    if (wanted({"bonus"})) bonus_scene();
    sample_copy();

    QJsonObject report;
    // Taken over the 100 copies of the four samples; a median is little moved by a few that were
    // interrupted.
    report["copy_ms"] = rounded(median_of(copies_));
    // The mark was reset by the last sample, so the present peak is compared with the banked one.
    // Adding 0.5 before floor rounds to a whole number: 512.5 gives 513.
    report["peak_rss_mb"] = std::floor(std::max(game_peak_mb_, peak_rss_mb()) + 0.5);
    report["peak_rss_with_copies_mb"] = std::floor(std::max(peak_with_copies_mb_, peak_rss_mb()) + 0.5);
    report["idle_frames_painted"] = idle_frames_;
    report["slowest_screen_change_ms"] = rounded(slowest_change_ms_);
    report["scenes"] = log_.scenes();
    QJsonObject changes;
    for (const auto& [screen_id, ms] : changes_) changes[screen_id] = rounded(ms);
    report["screen_changes_ms"] = changes;
    return report;
}

void bench_run::menu_scene() {
    play(QStringLiteral("guest"));
    wait(settle_ms);
    log_.record(QStringLiteral("menu"), [this] {
        play(QStringLiteral("tap \"Play\""));
        wait(2500);
    });
    change_screen(id::SHOW_MAIN_MENU);
    wait(settle_ms);
    // Recorded under the same name as the first tap; the way back to the main menu stays outside
    // both recordings. It ends on the settings, where idle_on_settings counts its frames.
    log_.record(QStringLiteral("menu"), [this] {
        play(QStringLiteral("tap \"SETUP\""));
        wait(2500);
    });
}

void bench_run::idle_on_settings() {
    // Lets the entrance finish, so that its frames are not counted as idle ones.
    wait(settle_ms);
    const int before = log_.frames_painted();
    wait(idle_span_ms);
    idle_frames_ = log_.frames_painted() - before;
}

void bench_run::screen_changes() {
    const auto& routes = route_table::current().screens;
    for (const QString* screen_id : visited_screens) {
        // A route may be missing or registered without a handler; either way the screen is
        // skipped.
        if (const auto found = routes.find(*screen_id); found == routes.end() || !found->second) continue;
        change_screen(*screen_id);
        wait(settle_ms);
        // A popup of the shell (the career's level card) waits for its answer
        // across a change of screen, which no player can ask for under it.
        if (node* popup = shell().popup()) popup->destroy();
        // Coming back after each visit times the main menu as a destination as well, and starts
        // the next visit from it. The first visit starts from wherever menu_scene left the game.
        change_screen(id::SHOW_MAIN_MENU);
        wait(step_ms);
    }
}

void bench_run::pour_and_score_scenes() {
    play(QStringLiteral("order \"Screwdriver\""));
    // True only while the bar is the current screen, the tool in use is a bottle and the pointer
    // is held down. Each link is checked because the screen, its interface or the tool may be
    // absent at that moment.
    const auto pouring = [this] {
        auto* game = dynamic_cast<_module_game*>(shell().screen());
        return game && game->_ui() && dynamic_cast<_bottle_ui*>(game->_ui()->_ui_actual_tool()) &&
               driver_->app().stage().pointer_held();
    };
    log_.record(
        QStringLiteral("pour"), [this] { play(QStringLiteral("make")); }, pouring);
    log_.record(QStringLiteral("score"), [this] { play(QStringLiteral("serve 100")); });
    wait(settle_ms);
}

// Opens the shelf that holds the vodka and waits until it stands built.
void bench_run::open_shelf() {
    play::driver_hand h(*driver_);
    play::open_shelf_of(h, shell(), QStringLiteral("#_VODKA"));
}

// The open shelf closed and opened again with its bottles repeated up to `bottles`.
void bench_run::shelf_with_bottles(int bottles) {
    _holder_menu_ui* menu = play::bar_ingredients_menu(shell());
    auto* shipped = menu ? dynamic_cast<_holder_menu_scroll_ui*>(menu->holder_menues().back()) : nullptr;
    if (!shipped || shipped->menu()._items.empty()) give_up(QStringLiteral("no shelf is open"));
    // A copy, because the panel it comes from is removed below.
    _menu_specs specs = shipped->menu();
    const std::vector<_menu_item> shelf = specs._items;
    // Goes round the shipped bottles in order: with 24 of them, item 24 repeats item 0 and item 95
    // repeats item 23. The separate copy in shelf matters, since growing specs._items may move its
    // elements while one is being read. A shelf that is already large enough is left alone.
    for (std::size_t i = shelf.size(); i < std::size_t(bottles); ++i) specs._items.push_back(shelf[i % shelf.size()]);
    // Taken out before specs is moved into the new panel.
    const QString title = specs._menu_parent;
    // Nothing may use shipped after this, as its panel is among those removed.
    menu->_remove_panels_from_to(shipped->deep);
    menu->add_new_menu_panel(std::move(specs), title);
    play::driver_hand h(*driver_);
    play::wait_for_shelf(h, *menu);
}

void bench_run::flick_shelf(const QString& scene) {
    play::driver_hand h(*driver_);
    _holder_menu_ui* menu = play::bar_ingredients_menu(shell());
    if (!menu) give_up(QStringLiteral("the bar shows no shelves"));
    // Waits until the shelf stands built, so its construction stays out of the recording.
    _holder_menu_scroll_ui& shelf = play::wait_for_shelf(h, *menu);
    log_.record(scene, [&] { play::flick_shelf(h, *menu, shelf, flicks_each_way, flick_rest_ms); });
}

// Routes to the practice bar afresh each time, so the second call opens a book that can read the
// recipes added since the first.
void bench_run::book_scene(const QString& scene) {
    change_screen(id::SHOW_PRACTICE_MODE);
    // Asks the shell for its screen at each use and yields null until the practice bar is the one
    // shown.
    const auto game = [this] { return dynamic_cast<_module_game*>(shell().screen()); };
    for (double waited = 0; !(game() && game()->_ui() && game()->_ui()->revealed()); waited += step_ms) {
        if (waited > patience_ms) give_up(QStringLiteral("no practice bar came"));
        wait(step_ms);
    }
    wait(settle_ms);
    _bottom_slice_bar_ui* bar = game()->_ui()->_bottom_slice_bar();
    if (!bar) give_up(QStringLiteral("the bar has no bottom bar"));
    bar->_open_recipe_book();
    _recipe_book* book = nullptr;
    // Looks the book up again at each step, and waits for its list too, because the flicks below
    // are aimed by the list's bounds.
    for (double waited = 0; !((book = find_in<_recipe_book>(bar)) && book->touchList()); waited += step_ms) {
        if (waited > patience_ms) give_up(QStringLiteral("the recipe book did not open"));
        wait(step_ms);
    }
    wait(settle_ms);
    stage& s = driver_->app().stage();
    // The list's own bounds hold rows beyond its view: the flicks start and end inside the view.
    const rect list =
        book->touchList()->mc_scroll_list()->view_panel()->bounds_in(nullptr).intersected(s.local_bounds());
    // A fifth in from either end: a list 500 high starting at y 100 is flicked between 200 and
    // 500.
    const point top{list.x + list.width / 2, list.y + list.height * 0.2};
    const point bottom{top.x, list.y + list.height * 0.8};
    log_.record(scene, [&] {
        for (int i = 0; i < 2 * flicks_each_way; ++i) {
            // The first three flicks drag upwards and the last three downwards, back towards the
            // start.
            const point from = i < flicks_each_way ? bottom : top;
            const point to = i < flicks_each_way ? top : bottom;
            s.pointer_move(from);
            s.pointer_down(from);
            wait(frame_ms);
            // Three moves, one a frame. From 500 to 200 the pointer passes 400, 300 and 200, fast
            // enough to make a flick and not a slow drag.
            for (int k = 1; k <= 3; ++k) {
                s.pointer_move({from.x, from.y + (to.y - from.y) * k / 3});
                wait(frame_ms);
            }
            // Released where the last move left it, so the release adds no movement.
            s.pointer_up(s.pointer());
            wait(flick_rest_ms);
        }
    });
}

// Players' own recipes, added to the working copy of the database as the
// recipe manager stores them, until the book holds `total`.
void bench_run::add_recipes_up_to(int total) {
    auto& db = _db_manager::getInstance();
    db._atomically([&] {
        const sql_result count = db.take(QStringLiteral("SELECT COUNT(*) FROM _recipes"));
        // Starts from the number of recipes already there, so total includes them: 300 stored
        // recipes get 1700 more for 2000, and a book already that large gets none.
        for (int i = count.empty() ? 0 : count[0][0].to_int(); i < total; ++i) {
            db.take(QStringLiteral("INSERT INTO _recipes (_id_glass, _level, _owner) VALUES (1, 1, 0)"));
            // The label row takes the id created by the insert just above, so no other insert may
            // come between the two. Padding to four digits ("House special 0007") makes the names
            // sort in the order they were added.
            db.take(QStringLiteral("INSERT INTO _recipes_label VALUES (?, 1, ?, 'Stir.')"),
                    {*db.last_inserted_id(), QStringLiteral("House special %1").arg(i, 4, 10, QChar('0'))});
        }
    });
}

void bench_run::bonus_scene() {
    // The mode and the score are set before the route, so they are in place when the bonus round
    // is built.
    _main_setup::getInstance()._game_mode(id::CAREER);
    _game_stats::getInstance()._load_score();
    change_screen(id::SHOW_BONUS_ROUND);
    const auto round = [this] { return dynamic_cast<_module_bonus_round*>(shell().screen()); };
    for (double waited = 0; !(round() && round()->last_dialog()); waited += step_ms) {
        if (waited > patience_ms) give_up(QStringLiteral("the bonus round did not greet"));
        wait(step_ms);
    }
    wait(settle_ms);
    _button_regular* ok = round()->last_dialog()->button(id::OK);
    if (!ok) give_up(QStringLiteral("the bonus round's greeting has no OK"));
    driver_->tap(centre(*ok));
    wait(600);
    stage& s = driver_->app().stage();
    log_.record(QStringLiteral("bonus"), [&] {
        // Measured on the game's clock and checked only between passes. A pass with a press takes
        // 3100 ms, so one begun at 9300 runs on to 12400.
        const double end = driver_->app().time().now() + bonus_span_ms;
        // The round is fetched again at each test because it may end, or its screen may be
        // replaced, during the waits.
        while (driver_->app().time().now() < end && round() && round()->enabled()) {
            if (round()->glass_waiting() && round()->bottle() && round()->bottle()->press_area()) {
                const point at = centre(*round()->bottle()->press_area());
                s.pointer_move(at);
                s.pointer_down(at);
                wait(1500);
                // Uses the point found before the hold, as the bottle may no longer be there to
                // ask.
                s.pointer_up(at);
            }
            wait(1600);
        }
    });
}

}  // namespace korvel::bench
