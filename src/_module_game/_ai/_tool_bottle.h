#pragma once
// The pouring and squeezing hand tools. The bottle pours its liquid while
// the device is tilted or its picture is held; the soda gun pours the soda of
// the button held; the squeeze squeezes a fruit on a pinch. A measured pour
// time becomes an amount through the tool's pour speed: one second gives
// half an ounce from a bottle, an ounce of juice, an ounce and a half of
// wine and three quarters of an ounce of soda. In the recipe manager the
// amounts come from the amount picker, unchanged.

#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_action_timers.h"
#include "_module_game/_ai/_hand_tool.h"

#include <memory>

namespace korvel {

class _action_pour;
class _action_flip;
class _action_soda_gun;
class _action_squeeze;
class link;

// The pour speed of a bottle of that content and family, outside the recipe manager.
double bottle_pour_speed(const QString& content, const QString& family);

class _tool_bottle : public _hand_tool {
public:
    static constexpr double progress_ms = 10;

    explicit _tool_bottle(element_ptr properties);

    const QString& tool() const override;
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return content_name_; }
    void update_action(const detector_report& report) override;
    void _get_amount_picker(const QString& action = {}) override;
    _action_pour* pour_action() override;
    void force_stop_pouring() override;
    void call(const tool_function& f) override;

    void pour_by_click_on(const QString& content);
    void pour_by_click_off();
    double pour_speed() const { return pour_speed_; }

protected:
    void on_destroy() override;

private:
    void on_detector(const detector_report& report);
    void stop_progress();

    own<_action_pour> action_;
    own<_action_flip> action_fliping_;
    QString content_name_;
    content_list content_list_;
    double pour_speed_ = 2;
    element_ptr properties_;
    std::shared_ptr<link> progress_;
    bool recipe_manager_ = false;
};

class _tool_soda_gun : public _hand_tool {
public:
    static constexpr double progress_ms = 10;
    static constexpr double speed = 3;

    explicit _tool_soda_gun(element_ptr properties);

    const QString& tool() const override;
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return content_name_; }
    void update_action(const detector_report& report) override;
    void force_stop_pouring() override;
    void call(const tool_function& f) override;
    // The timer's state tells whether a pour runs; it has no pour detector.
    _action_soda_gun& timer() { return *action_; }
    bool pouring() const;

    void enable_actions();
    void turn_on(const QString& content);
    void turn_off();

protected:
    void on_destroy() override;

private:
    void on_detector(const detector_report& report);
    void stop_progress();

    own<_action_soda_gun> action_;
    QString content_name_;
    content_list content_list_;
    double pour_speed_ = speed;
    element_ptr properties_;
    std::shared_ptr<link> progress_;
    bool recipe_manager_ = false;
};

class _tool_squeeze : public _hand_tool {
public:
    explicit _tool_squeeze(element_ptr properties);

    const QString& tool() const override;
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return content_name_; }

protected:
    void on_destroy() override;

private:
    void on_detector(const detector_report& report);

    own<_action_squeeze> action_;
    QString content_name_;
    content_list content_list_;
    element_ptr properties_;
};

}  // namespace korvel
