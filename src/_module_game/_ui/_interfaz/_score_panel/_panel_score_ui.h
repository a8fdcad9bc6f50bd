#pragma once
// The building block of every big message on the bar screen: a rounded panel
// centred on its own origin, with an optional title line at the top and a large
// main text, both in one colour. It is drawn once and cached, so that the
// splashes and the score animation scale, fade, turn and tint a picture.
//
// Three splashes wrap it with an entrance and a timed end:
// - _anim_label_general: a spinning label that tells its owner (ON_DESTROY_ME,
//   once) when its time is up;
// - _anim_flair_bonus_moves: the flair splash;
// - _anim_h2h_win_lose: the head-to-head verdict, above everything for 5 s.
// Each centres its panel on the screen and takes no touches.

#include "runtime/display/shape.h"
#include "studio/_graphics.h"

#include <memory>

namespace korvel {

class _textfield;

struct _score_panel_size {
    double _w = 450;
    double _h = 200;
};

struct _score_panel_specs {
    _score_panel_size _size{};
    QString _title{};
    double _title_font_size = 40;
    QString _mainText{};
    double _mainText_font_size = 100;
    rgb _bg_color = 0x000000;
    double _bg_alpha = 0.5;
    rgb _color = 0x00e4ff;
    // Extra space between the main text's lines; negative pulls them together.
    double _leading = 0;
};

class _panel_score_ui : public _graphics {
public:
    explicit _panel_score_ui(_score_panel_specs props = {});

    const _score_panel_specs& specs() const { return specs_; }
    _textfield* title() const { return title_.get(); }
    _textfield* main_text() const { return main_.get(); }
    node* background() const { return bg_.get(); }

protected:
    void on_added_to_stage() override;

private:
    void build();

    _score_panel_specs specs_;
    handle<node> holder_;
    handle<shape> bg_;
    handle<_textfield> title_, main_;
    bool built_ = false;
};

// ---- the splashes ----

// What every splash shares: the panel, centred on the screen, and its entrance.
class _score_splash : public _graphics {
public:
    _panel_score_ui* panel() const { return panel_.get(); }
    static constexpr double ENTRANCE_DELAY = 0.2;
    static constexpr double ENTRANCE_SECONDS = 0.6;

protected:
    _score_splash();
    // Builds the panel on `where` (this splash or the stage) and starts the entrance.
    void enter(_score_panel_specs specs, node* where, bool turn_and_fade);
    // Cancels the panel's tweens and takes it away.
    void drop_panel();
    void after(double seconds, std::function<void()> fn);
    void on_destroy() override;

    handle<_panel_score_ui> panel_;
    bool built_ = false;
};

struct _anim_label_specs {
    QString _label{};
    rgb _bg_color = 0xFFFFFF;
    rgb _font_color = 0xFF0000;
    double _showing_time = 2;
};

class _anim_label_general : public _score_splash {
public:
    explicit _anim_label_general(_anim_label_specs specs = {});
    // Ends the label: its panel goes, ON_DESTROY_ME is raised (once in the
    // label's life), and the empty label stays with its owner.
    void _end();

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void tell_owner();
    _anim_label_specs specs_;
    bool told_ = false;
};

struct _flair_specs {
    QString _move{};
};

class _anim_flair_bonus_moves : public _score_splash {
public:
    explicit _anim_flair_bonus_moves(_flair_specs specs = {});
    static constexpr double SHOWING_SECONDS = 1.3;

protected:
    void on_added_to_stage() override;

private:
    _flair_specs specs_;
};

struct _h2h_result_specs {
    QString _title = QStringLiteral("0.70$ vs. 0.50$");
    QString _label = QStringLiteral("YOU WIN");
    rgb _color = 0xFF0000;
};

class _anim_h2h_win_lose : public _score_splash {
public:
    explicit _anim_h2h_win_lose(_h2h_result_specs specs = {});
    static constexpr double SHOWING_SECONDS = 5;

protected:
    void on_added_to_stage() override;

private:
    _h2h_result_specs specs_;
};

}  // namespace korvel
