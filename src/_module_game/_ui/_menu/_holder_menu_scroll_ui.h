#pragma once
// The shelf menu: bottles, juices, garnish and the like as small pictures with
// their names, standing on one or two shelf boards over a dark panel, dragged
// sideways and tapped to pick. It can carry a title (the entry that opened it)
// and a close button. The menu holder opens it for the ingredient shelves; the
// speed-rack strip and the speed-rack setup build one on their own.
//
// Every item's mini picture is loaded first, as one queue for the panel; the
// shelf is built only once the whole queue has come back, a missing picture
// counting as come back (its item shows its name on an empty spot). A panel
// destroyed while loading never builds.

#include "_module_game/_ui/_menu/_menu_panel.h"
#include "runtime/display/shape.h"
#include "runtime/input/input_events.h"

namespace korvel {

class _scroll_action;
class _textfield;
class clip;

// What a shelf button is made from.
struct _btn_scroll_specs {
    _menu_item _item{};
    QString _font = QStringLiteral("font_main");
    double _font_size = 12;
};

class _btn_scroll_icon_ui : public _menu_button {
public:
    explicit _btn_scroll_icon_ui(_btn_scroll_specs specs);

    _textfield* label() const { return label_.get(); }
    node* picture_container() const { return item_._icon_image.get(); }

protected:
    void on_added_to_stage() override;

private:
    void build();

    _btn_scroll_specs specs_;
    handle<_textfield> label_;
    bool built_ = false;
};

class _holder_menu_scroll_ui : public _menu_panel {
public:
    explicit _holder_menu_scroll_ui(_menu_specs menu, std::shared_ptr<std::any> properties = {});

    // How far a release may lie from its press and still tap, design px by width.
    static constexpr double TAP_TRAVEL = 20;
    static constexpr double SLIDE_SECONDS = 1;

    // The strip that holds the buttons and scrolls; null until built.
    _scroll_action* scrolls_holders() const { return strip_.get(); }
    // 10 design px by the proportional rule.
    double _margin = 0;
    // The file of an element's mini picture under the assets.
    static QString mini_picture_path(const _game_element& e);
    // The x of item i on the strip (the recipe demonstration scrolls to it).
    double item_x(int i) const;
    bool built() const { return built_; }
    bool is_icon_panel() const override { return false; }
    node* background() const { return background_.get(); }
    node* title_strip() const { return title_.get(); }
    node* close_button() const { return close_.get(); }
    const std::vector<clip*>& shelf_pictures() const { return boards_; }

protected:
    void on_added_to_stage() override;

private:
    void load_pictures();
    void picture_back();
    void build();
    void build_buttons();
    void build_background();
    void build_title();
    void show();
    // The y below the panel's top at which a bottom given as a percentage above the panel's bottom lies.
    double bottom_at(const QString& percent) const;
    void button_pressed(pointer_event& e);
    void button_released(pointer_event& e);

    handle<_scroll_action> strip_;
    handle<shape> background_;
    handle<node> title_;
    handle<node> close_;
    handle<node> waiting_;  // the picture containers until their buttons take them
    std::vector<clip*> boards_;
    std::vector<std::shared_ptr<link>> loads_;
    std::size_t pending_ = 0;
    bool started_ = false;
    bool built_ = false;
    bool pressing_ = false;
    point press_at_;
};

}  // namespace korvel
