#include "_module_game/_ui/_tools/_view_sounds.h"

#include "_module_general/_main_setup/_main_setup.h"
#include "_module_general/_main_setup/_main_sounds.h"
#include "studio/_vocabulary.h"

namespace korvel {

_view_sounds::_view_sounds() : silent_(_main_setup::getInstance()._game_mode() == id::RECIPE_MANAGER) {}

void _view_sounds::once(const QString& id) const {
    if (!silent_) _main_sounds::getInstance()._play_fx(id);
}

void _view_sounds::start(const QString& id) {
    if (silent_ || looping_.contains(id)) return;
    looping_.append(id);
    _main_sounds::getInstance()._play_fx(id);
}

void _view_sounds::stop(const QString& id) {
    if (silent_) return;
    looping_.removeAll(id);
    _main_sounds::getInstance()._stop_fx(id);
}

void _view_sounds::stop_looping() {
    const QStringList running = looping_;
    for (const QString& id : running) stop(id);
}

}  // namespace korvel
