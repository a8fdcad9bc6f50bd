#pragma once
// The verdict on a served drink: a quick run of score panels in the upper third
// of the screen (the accuracy, a word on the time, a trash penalty when there
// was one, the tip), after which the tip flies to the top bar's tips display
// and, for a perfect drink, a big star to the perfect-drink counter. In
// practice the tip grows and shrinks where it stands.
//
// It tells its owner twice that the top bar may refresh: ON_UPDATE with
// hud::PERFECT_DRINK at 1.7 s (perfect drinks only) and with hud::TIPS at
// 3.5 s. It only shows; the statistics hold the tips and counters. It runs on
// its own once added, on the display or detached, and takes no touches;
// destroy() ends it at any moment without a further update.

#include "_module_game/_ai/_game_records.h"
#include "_module_game/_ui/_interfaz/_score_panel/_panel_score_ui.h"
#include "runtime/core/event_key.h"

#include <memory>
#include <vector>

namespace korvel {

// ON_UPDATE from the score animation.
struct _score_update {
    QString _update{};
};
inline const event_key<_score_update> ON_SCORE_UPDATE{QStringLiteral("onUpdate")};

// One verdict band of the accuracy.
struct _score_band {
    QString _text_id;
    double _font_size = 120;
    double _height = 200;
    double _leading = 0;
};

class _anim_recipient_score_ui : public _graphics {
public:
    explicit _anim_recipient_score_ui(_delivery_result specs);

    static constexpr double PERFECT_UPDATE_AT = 1.7;
    static constexpr double TIPS_UPDATE_AT = 3.5;
    static constexpr double TRASH_DELAY = 0.6;

    // The band of an accuracy (strict comparisons, first match wins).
    static _score_band band_of(int accuracy);
    static bool perfect(int accuracy);
    // "$" and the tip with two decimals.
    static QString tip_text(double tips);

    _panel_score_ui* accuracy_panel() const { return accuracy_.get(); }
    _panel_score_ui* time_panel() const { return time_.get(); }
    _panel_score_ui* trash_panel() const { return trash_.get(); }
    _panel_score_ui* tip_panel() const { return tip_.get(); }
    node* star() const { return star_.get(); }

    // Replaced by the next drink's verdict: it goes out of sight and ends as
    // soon as its run is over (at once if it is), so that its updates still
    // reach the top bar and nothing of it stays behind.
    void _retire();
    // Whether every panel has moved and both updates are out.
    bool finished() const { return finished_; }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    _panel_score_ui* add_panel(const _score_panel_specs& specs);
    void enter_and_vanish(_panel_score_ui* p, double at);
    void fly_star();
    void fly_tip(double d);
    void raise(const QString& update);
    void later(double at, std::function<void()> fn);

    _delivery_result result_;
    QString mode_;
    handle<_panel_score_ui> accuracy_, time_, trash_, tip_;
    handle<node> star_;
    std::vector<std::shared_ptr<link>> steps_;
    bool built_ = false;
    bool finished_ = false;
    bool retired_ = false;
};

}  // namespace korvel
