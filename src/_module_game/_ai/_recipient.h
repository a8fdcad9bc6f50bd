#pragma once
// A recipient is a container on the bar: the mixing glass (slot 0), the
// blender (slot 1) and the serving glasses (slots 2 to 4; only 2 in the
// recipe manager). It keeps an ordered content list, merges what is added to
// it, checks every addition against the order waiting on it, measures its own
// pours, shakes and blends, and acts as a tool when the player picks it. A
// serving glass also holds its order with the order's stopwatch, a trash flag
// and the flair moves made for it.
//
// Entries that a recipient appends are the given objects themselves; entries
// it hands out in action results are always clones. The content list itself
// is shared with the recipe being recorded in the recipe manager.

#include "_module_game/_ai/_action_finger.h"
#include "_module_game/_ai/_action_motion.h"
#include "_module_game/_ai/_action_pour.h"
#include "_module_game/_ai/_action_timers.h"
#include "_module_game/_ai/_hand_tool.h"
#include "_module_game/_ai/_recipe_records.h"
#include "runtime/core/event_key.h"
#include "studio/_cronometer.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace korvel {

class stage;
class link;
class _cronometer;
class _action_pour;
class _action_motion;
class _action_finger;
class _action_blend;
class _action_deliver;

struct fly_error {
    QString _id;
    QString _msg;
};
inline const event_key<fly_error> ON_FLY_ERROR{QStringLiteral("onFlyError")};

struct accessory_support {
    bool supported = false;
    QString shaker_pos;
};

class _recipient : public _hand_tool {
public:
    static constexpr double progress_ms = 10;
    static constexpr double ice_cream_ms = 16000;

    // ---- reading ----
    const QString& id() const { return id_; }
    int slot() const { return slot_; }
    const QString& tool() const override { return tool_; }
    // The glass type of a glass slot (none until a glass is chosen), the kind's type otherwise.
    const std::optional<QString>& type() const { return type_; }
    // The effective capacity: halved by unstrained ice, four ounces less with unstrained ice cream.
    double capacity() const;
    double stored_capacity() const { return capacity_; }
    const QString& shaker_pos() const { return shaker_pos_; }
    double total_content() const { return total_content_; }
    const std::shared_ptr<content_list>& content_list_ptr() const { return content_; }
    const content_list& _content_list() const { return *content_; }
    const QStringList& accesories() const { return accesories_; }
    const order_ptr& recipe_assigned() const { return recipe_assigned_; }
    _action_pour* pour_action() override;
    const QStringList& magic_moves() const { return magic_moves_; }
    double _recipe_crono() const;
    bool _previous_trash() const { return previous_trash_; }
    _action_blend& _blend_action() { return *blend_action_; }
    const QStringList& _supported_actions() const { return supported_actions_; }
    const QStringList& _supported_accesories() const { return supported_accesories_; }
    double pour_speed() const { return pour_speed_; }
    element_ptr get_info() const override { return properties_; }
    std::optional<QString> get_content_name() const override { return std::nullopt; }
    _recipient* as_recipient() override { return this; }

    // ---- the content and the glass ----
    // Sets the type and checks it against the order.
    void set_type(std::optional<QString> v);
    void set_capacity(double ms) { capacity_ = ms; }
    void set_shaker_pos(const QString& v) { shaker_pos_ = v; }
    void add_content(const content_list& entries);
    void remove_content(int idx);
    void asign_content(const _recipe_info& recipe);
    void _purge_content();
    double _get_total_content() const;
    void recount() { total_content_ = _get_total_content(); }
    void dump();
    void clean();
    void trash();
    void delivered();

    void add_accesories(const QString& name);
    void remove_accesories(const QString& name);
    accessory_support get_supported_accesories(const QString& name) const;

    // ---- the order ----
    void set_recipe_assigned(order_ptr order);
    bool _DHP_ready() const;
    void add_magic_move(const QString& move) { magic_moves_.append(move); }
    // Stops or continues the order's stopwatch while the game is paused.
    void pause_order_clock(bool paused);

    // ---- acting as a tool ----
    void update_action(const detector_report& report) override;
    void enable_recipient_actions(const QStringList& actions);
    void release_tool() override;
    void force_stop_pouring() override;
    void pour_by_click_on();
    void pour_by_click_off();
    void _get_amount_picker(const QString& action = {}) override;
    void call(const tool_function& f) override;

protected:
    _recipient(stage* on_stage, element_ptr slot_record, QString tool_id);
    // Builds the detectors; each kind runs it once its fields are filled.
    void _start();
    void on_destroy() override;

    QString id_;
    int slot_ = 0;
    QString tool_;
    std::optional<QString> type_;
    double capacity_ = 0;
    QString shaker_pos_;
    QStringList supported_actions_;
    QStringList supported_accesories_;
    double pour_speed_ = 4;
    element_ptr properties_;
    stage* stage_ = nullptr;
    QString game_mode_;
    own<_action_deliver> deliver_action_;

private:
    void on_detector(const detector_report& report);
    void do_analisys_on_fly(const QString& id, const std::optional<QString>& item, double amount);
    void raise_fly_error(const QString& error);
    void mark_and_record(const QString& mark, double time);
    void start_progress();
    void stop_progress();
    void progress_tick();
    bool recipe_manager() const;
    bool content_after_last_dump(const QString& item, bool unstrained) const;

    double total_content_ = 0;
    std::shared_ptr<content_list> content_ = std::make_shared<content_list>();
    QStringList accesories_;
    std::shared_ptr<link> progress_;
    own<_action_pour> pour_action_;
    own<_action_motion> shake_action_;
    own<_action_finger> action_fingers_;
    own<_action_blend> blend_action_;
    order_ptr recipe_assigned_;
    own<_cronometer> crono_;
    QStringList magic_moves_;
    bool previous_trash_ = false;
    // The pour ended itself when the content ran dry; the detector's later stop moves nothing.
    bool ended_dry_ = false;
    // Served and waiting to be emptied: a second serve is dropped.
    bool served_ = false;
    bool clock_paused_ = false;
};

class _tool_glass : public _recipient {
public:
    _tool_glass(stage* on_stage, element_ptr slot_record);
};

class _tool_mixing_glass : public _recipient {
public:
    _tool_mixing_glass(stage* on_stage, element_ptr slot_record);
};

class _tool_blender : public _recipient {
public:
    _tool_blender(stage* on_stage, element_ptr slot_record);
    void turn_on();
    void turn_off();
    void call(const tool_function& f) override;
};

}  // namespace korvel
