#pragma once
// The four popups of the career sequence, built from the career's figures
// (_career_figures.h) when they are added to the display:
// - round info: the round's number and the drinks it asks for;
// - level info: the level's number, name, icon and goals;
// - end of round: every drink of the round with its score and tip, in a
//   report that scrolls when it is longer than its box;
// - end of level: the success, and a share button when asked for.
// Texts are white unless said; gaps are device pixels and are not scaled.

#include "studio/_messagebox/_career_figures.h"
#include "studio/_messagebox/_messageBox.h"

namespace korvel {

class _scroll_action_ui;

class _round_info_messageBox : public _messagebox::_messageBox {
public:
    explicit _round_info_messageBox(const _messagebox_request& request);
    static popup_class_look look() { return {.panel_height = 250, .backdrop_in = false, .backdrop_out = true}; }

protected:
    void build_content() override;
};

class _level_info_messageBox : public _messagebox::_messageBox {
public:
    explicit _level_info_messageBox(const _messagebox_request& request);
    static popup_class_look look() { return {.panel_height = 410, .backdrop_in = true, .backdrop_out = false}; }
    // The level's name in the active language (past the last level, the
    // last level's), or "" when there is none.
    static QString level_name(int level);

protected:
    void build_content() override;
};

class _end_round_info_messageBox : public _messagebox::_messageBox {
public:
    explicit _end_round_info_messageBox(const _messagebox_request& request);
    static popup_class_look look() {
        return {.panel_height = 450,
                .y_pos = {._px = QStringLiteral("20%"), ._bound = id::from_T},
                .backdrop_in = true,
                .backdrop_out = false};
    }
    _scroll_action_ui* report() const { return report_.get(); }

protected:
    void build_content() override;

private:
    handle<_scroll_action_ui> report_;
};

class _end_level_info_messageBox : public _messagebox::_messageBox {
public:
    explicit _end_level_info_messageBox(const _messagebox_request& request);
    static popup_class_look look() { return {.panel_height = 300, .backdrop_in = false, .backdrop_out = true}; }

protected:
    void build_content() override;
};

}  // namespace korvel
