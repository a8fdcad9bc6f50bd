#pragma once
// The application object: the one owner of the clock, the random source, the
// stage, the platform services and the game's singletons. Exactly one exists at
// a time; a test can make one, play a whole game and end it in one process.

#include "runtime/core/object.h"
#include "runtime/core/random.h"
#include "runtime/time/scheduler.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace korvel {

class stage;
struct platform;

struct application_options {
    int stage_width = 480;  // device pixels of the stage
    int stage_height = 800;
    double pixel_ratio = 1.0;  // device pixels per stage pixel on screen
    std::uint64_t seed = 1;
    QString version = "WIN 2.0";       // the runtime's version string
    QString manufacturer = "Desktop";  // the runtime's manufacturer string
    QString app_dir{};                 // folder of the game, its database and assets (default: the executable's)
    QString storage_dir{};             // application storage (default: KORVEL_STORAGE_DIR, else app_dir)
};

class application {
public:
    explicit application(application_options options = {});
    ~application();
    application(const application&) = delete;
    application& operator=(const application&) = delete;

    // The application alive now; fails loudly when there is none.
    static application& current();
    static bool exists();

    const application_options& options() const { return options_; }
    scheduler& time() { return time_; }
    random_source& random() { return random_; }
    class stage& stage() {
        return *stage_;
    }
    // The platform services (sound, storage, network, device...): real ones by
    // default, replaceable by a test or a port.
    struct platform& platform() {
        return *platform_;
    }

    // Records an asset or text id asked for in vain; printed once.
    void report_missing(const QString& what);
    const QStringList& missing() const { return missing_; }

    // The game's singletons: created on first use, destroyed with the application,
    // last made first.
    template <class T>
    T& single();
    template <class T>
    bool has_single() const {
        return singles_.count(std::type_index(typeid(T))) != 0;
    }

private:
    application_options options_;
    scheduler time_;
    random_source random_;
    std::unique_ptr<struct platform> platform_;
    own<class stage> stage_;
    QStringList missing_;
    std::map<std::type_index, std::shared_ptr<void>> singles_;
    std::vector<std::type_index> single_order_;
};

template <class T>
T& application::single() {
    auto key = std::type_index(typeid(T));
    auto it = singles_.find(key);
    if (it != singles_.end()) return *static_cast<T*>(it->second.get());
    // Singletons keep their constructors private and befriend the application.
    std::shared_ptr<T> made(new T());
    singles_[key] = made;
    single_order_.push_back(key);
    return *made;
}

}  // namespace korvel
