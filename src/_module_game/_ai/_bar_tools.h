#pragma once
// The hand tools for everything that is not poured. The bar spoon stirs and
// the muddler muddles (by moving the device or by drawing on the screen; a
// stop takes the longer of the two detectors' times); the ice scoop adds a
// scoop of ice; a unit item (a garnish piece, or anything counted in pieces)
// is dragged into a glass; the shaker tin and the strainer are dragged onto a
// recipient; the empty tool stands for an empty hand.

#include "_module_game/_ai/_action_finger.h"
#include "_module_game/_ai/_action_motion.h"
#include "_module_game/_ai/_hand_tool.h"

namespace korvel {

class _action_finger;

// The spoon and the muddler: one class, told apart by their kind.
class _tool_stirring : public _hand_tool {
public:
    struct kind {
        QString tool;
        motion_kind motion;
        QString stop_state;
        QString action;
    };
    static kind spoon();
    static kind muddler();

    _tool_stirring(kind k, element_ptr properties);

    const QString& tool() const override { return kind_.tool; }
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return std::nullopt; }
    void update_action(const detector_report& report) override;
    void _get_amount_picker(const QString& action = {}) override;

protected:
    void on_destroy() override;

private:
    void on_detector(const detector_report& report);

    kind kind_;
    own<_action_motion> action_;
    own<_action_finger> action_fingers_;
    content_list content_list_;
    element_ptr properties_;
    bool recipe_manager_ = false;
};

class _tool_spoon : public _tool_stirring {
public:
    explicit _tool_spoon(element_ptr properties) : _tool_stirring(spoon(), std::move(properties)) {}
};

class _tool_muddler : public _tool_stirring {
public:
    explicit _tool_muddler(element_ptr properties) : _tool_stirring(muddler(), std::move(properties)) {}
};

class _tool_scoop : public _hand_tool {
public:
    explicit _tool_scoop(element_ptr properties);

    const QString& tool() const override;
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return content_name_; }
    void update_action(const detector_report& report) override;
    void _get_amount_picker(const QString& action = {}) override;
    void call(const tool_function& f) override;

    void turn_on_scoop_ice(const QString& content);
    void turn_off_scoop_ice();

protected:
    void on_destroy() override;

private:
    void on_detector(const detector_report& report);

    own<_action_scoop> action_;
    QString content_name_;
    content_list content_list_;
    element_ptr properties_;
    bool recipe_manager_ = false;
};

// The unit piece, the shaker tin and the strainer: dragged and let go.
class _tool_drop : public _hand_tool {
public:
    _tool_drop(QString tool_id, element_ptr properties);

    const QString& tool() const override { return tool_; }
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return properties_->_content; }
    void call(const tool_function& f) override;

    // Let go over the recipient slot `recipient`, or -1 outside every recipient.
    void release_drag(int recipient);

protected:
    void on_destroy() override { content_list_.clear(); }

private:
    QString tool_;
    content_list content_list_;
    element_ptr properties_;
};

class _tool_unit : public _tool_drop {
public:
    explicit _tool_unit(element_ptr properties);
};
class _tool_shaker_tin : public _tool_drop {
public:
    explicit _tool_shaker_tin(element_ptr properties);
};
class _tool_strainer : public _tool_drop {
public:
    explicit _tool_strainer(element_ptr properties);
};

class _tool_dummy : public _hand_tool {
public:
    explicit _tool_dummy(element_ptr properties) : properties_(std::move(properties)) {}
    const QString& tool() const override;
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return std::nullopt; }

private:
    element_ptr properties_;
};

}  // namespace korvel
