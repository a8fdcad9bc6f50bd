#pragma once
// The two small boxes of the bonus round: the countdown on the left and the
// round's tips on the right.

#include "studio/_graphics.h"

namespace korvel {

class _clock_ui;
class _textfield;

// The 60-second countdown; ON_TIME_OUT {} when its clock runs out.
class _module_bonus_round_clock : public _graphics {
public:
    static constexpr double round_ms = 60000;

    _module_bonus_round_clock();
    void _start();
    void _stop();
    _clock_ui* clock() const { return clock_.get(); }

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void time_out();

    handle<_clock_ui> clock_;
    bool built_ = false;
};

// The tips earned in the round. Each amount added is passed at once to the
// game statistics, which add it to the player's total and store it.
class _module_bonus_round_tips : public _graphics {
public:
    _module_bonus_round_tips();
    void _update_tips(double value);
    double _tips() const { return earned_; }
    QString amount_text() const;
    // "$" and a total written as a plain number: $0.5, $1, $0.
    static QString amount(double total);

protected:
    void on_added_to_stage() override;

private:
    _textfield* amount_ = nullptr;
    double earned_ = 0;
    bool built_ = false;
};

}  // namespace korvel
