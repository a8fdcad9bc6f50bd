#pragma once
// The effects a bar view plays. Nothing sounds in the recipe manager. A view
// remembers the looping effects it has started and not stopped, and stops
// them when it goes (stop_looping), so that a tool put away mid-pour leaves
// no pour running.

#include <QString>
#include <QStringList>

namespace korvel {

class _view_sounds {
public:
    // Reads the game mode once.
    _view_sounds();

    bool silent() const { return silent_; }
    // An effect that plays once.
    void once(const QString& id) const;
    // A looping effect, started at most once by this view until it stops it.
    void start(const QString& id);
    void stop(const QString& id);
    // Stops every looping effect this view still runs.
    void stop_looping();

private:
    bool silent_ = false;
    QStringList looping_;
};

}  // namespace korvel
