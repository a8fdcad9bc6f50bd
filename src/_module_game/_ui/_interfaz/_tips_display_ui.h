#pragma once
// The tips display: a dollar amount as "12.50$", the tips of the career level
// or, in head-to-head, the local or the opponent's tips of the match. It reads
// the game statistics when told to refresh and keeps no game data of its own.

#include "studio/_graphics.h"

namespace korvel {

class _textfield;

struct _tips_display_specs {
    double _font_size = 14;
};

class _tips_display_ui : public _graphics {
public:
    explicit _tips_display_ui(_tips_display_specs specs = {});
    // Refreshes from the statistics by the game mode: in head-to-head the
    // hud::LOCAL or hud::OPPONENT sum (another index changes nothing),
    // otherwise the tips of the career level.
    void _update_tips(const QString& user_idx = QStringLiteral("#_LOCAL"));
    QString text() const;
    // "12.50$".
    static QString amount_text(double tips);

protected:
    void on_added_to_stage() override;

private:
    _tips_display_specs specs_;
    handle<_textfield> text_;
    bool built_ = false;
};

}  // namespace korvel
