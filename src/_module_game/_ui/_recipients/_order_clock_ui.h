#pragma once
// The waiting time of an order in a glass slot: "mm:ss" counting up from
// "00:00" while the order waits, light green, then yellow from 30 s and red
// from 60 s. It holds still while the game is paused.

#include "studio/_graphics.h"

namespace korvel {

class _cronometer;
class _textfield;

class _order_clock_ui : public _graphics {
public:
    _order_clock_ui();

    // Counts afresh from "00:00".
    void _start();
    // Stops counting; the text stays.
    void _stop();
    void _pause();
    void _restart();
    QString _text() const;

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void refresh();

    handle<_textfield> label_;
    own<_cronometer> crono_;
    std::shared_ptr<link> ticker_;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace korvel
