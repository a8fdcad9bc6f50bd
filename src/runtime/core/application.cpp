#include "runtime/core/application.h"

#include "runtime/core/platform.h"
#include "runtime/display/stage.h"

#include <cstdio>
#include <stdexcept>

namespace korvel {
namespace {
application* alive = nullptr;
}

application::application(application_options options) : options_(std::move(options)), random_(options_.seed) {
    if (alive) throw std::logic_error("only one application may exist at a time");
    alive = this;
    platform_ = std::make_unique<struct platform>();
    stage_ = make<class stage>(options_.stage_width, options_.stage_height, options_.pixel_ratio);
}

application::~application() {
    stage_.reset();
    // Singletons end last made first, while the application still exists.
    for (auto it = single_order_.rbegin(); it != single_order_.rend(); ++it) singles_.erase(*it);
    platform_.reset();
    alive = nullptr;
}

application& application::current() {
    if (!alive) throw std::logic_error("no application exists");
    return *alive;
}

bool application::exists() { return alive != nullptr; }

void application::report_missing(const QString& what) {
    if (missing_.contains(what)) return;
    missing_.append(what);
    std::fprintf(stderr, "korvel: missing %s\n", qPrintable(what));
}

}  // namespace korvel
