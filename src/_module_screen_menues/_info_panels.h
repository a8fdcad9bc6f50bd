#pragma once
// The two panels of the main menu's root page.
//
// The did-you-know panel fetches a list of short bar facts from the web
// service when it reaches the stage and shows one, the next on every tap. A
// failed or empty reply leaves it empty and deaf to taps. The facts are
// network text and are drawn as plain text.
//
// The tips panel shows the player's total career tips from the game
// statistics, as fresh as its last _update().

#include "studio/_graphics.h"

#include <QStringList>

namespace korvel {

class _textfield;

// The panels accept an options record and ignore it.
struct info_panel_options {};

class _info_panel_didyouknow_ui : public _graphics {
public:
    explicit _info_panel_didyouknow_ui(info_panel_options = {});

    // The facts of the last good reply, and the index shown (-1 before one).
    const QStringList& _dyn_arr() const { return facts_; }
    int _actual_dyn() const { return actual_; }
    QString body_text() const;

    void handle_feed_Success(const QStringList& facts);
    void handle_feed_Error();

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void advance();

    _graphics* bg_ = nullptr;
    _textfield* body_ = nullptr;
    QStringList facts_;
    int actual_ = -1;
    bool built_ = false;
};

class _info_panel_upgrades_ui : public _graphics {
public:
    explicit _info_panel_upgrades_ui(info_panel_options = {});

    // Shows "$" and the total career tips with two decimals.
    void _update();
    QString amount_text() const;

protected:
    void on_added_to_stage() override;

private:
    _textfield* amount_ = nullptr;
    bool built_ = false;
};

}  // namespace korvel
