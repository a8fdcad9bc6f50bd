#pragma once
// The amount picker of the recipe manager. Nothing is measured by gestures
// there: when the simulation needs an amount (a tool that asks at once is
// picked, such as a bottle or the ice scoop, the soda gun is turned on, or
// a glass's pour, shake or blend button is pressed) it asks for this picker. A dark
// cover fades in, a small panel slides up with one tab per action and, under
// the current tab, wheels of the amounts that fit it: ounces and fractions or
// millilitres, seconds, a scoop, a count. OK answers once with the value of
// every wheel and the stop-state the simulation's tool expects, then the
// panel slides away and empties itself. The recipe editor uses the same
// picker for a step's priority and the recipe's level.

#include "_module_general/_ui_componets/_picker_circular_ui.h"
#include "runtime/core/event_key.h"
#include "studio/_graphics.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class _label_regular;
class _rectangle;
class tween;

struct _amount_picker_specs {
    QStringList _actions{QStringLiteral("#_POUR"), QStringLiteral("#_STIR"), QStringLiteral("#_SHAKE")};
    QString _actual_tool{};
    QString _actual_item{};
    double _bg_width = 320, _bg_height = 280;
    rgb _bg_color = 0x252734;
    double _bg_radius = 10;
    double _bg_alpha = 1;
    std::optional<double> _bg_line_width{}, _bg_line_alpha{};
};

// ON_CLICK: one value per column of the current tab (a number of pour
// milliseconds, seconds in ms, a count, or the text "#_FILL"), and the state.
struct _amount_picker_answer {
    std::vector<QVariant> _values;
    QString _state;
};
inline const event_key<_amount_picker_answer> ON_AMOUNT_PICKED{QStringLiteral("onClick")};

class _amount_picker_ui : public _graphics {
public:
    static inline const QString FILL = QStringLiteral("#_FILL");

    explicit _amount_picker_ui(_amount_picker_specs specs = {});

    // Slides out and destroys itself; harmless when already going.
    void _close_picker();
    // The panel size on screen.
    converted_size _size() const;

    const _amount_picker_specs& amount_specs() const { return specs_; }
    const QString& _actual_item_label() const { return item_label_; }
    const QStringList& _btn_types() const { return btn_types_; }
    const std::vector<handle<_label_regular>>& _btns() const { return tabs_; }
    _picker_circular_ui* picker() const { return picker_.get(); }
    int _actual_btn_id() const { return actual_btn_; }
    const picker_specs& _slider_specs() const { return slider_specs_; }
    node* holder() const { return holder_.get(); }
    // True once the player has confirmed; the picker is then sliding away.
    bool answered() const { return answered_; }

    // The wheel table of a wheel type for a tool, with the settings' unit.
    static picker_specs wheel_table(const QString& wheel_type, const QString& tool, const QString& measure_unit);
    // The wheel type and the answered state of an action; empty for none.
    static QString wheel_type_of(const QString& action);
    static QString state_of(const QString& action);

    // Selects tab i as a press would.
    void select_tab(int i);

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    void answer(const wheel_selection& picked);

    _amount_picker_specs specs_;
    QString item_label_;
    QStringList btn_types_, tab_actions_;
    handle<_rectangle> cover_, main_bg_;
    handle<node> holder_;
    std::vector<handle<_label_regular>> tabs_;
    handle<_picker_circular_ui> picker_;
    picker_specs slider_specs_;
    int actual_btn_ = -1;
    bool built_ = false;
    bool answered_ = false;
    bool closing_ = false;
};

}  // namespace korvel
