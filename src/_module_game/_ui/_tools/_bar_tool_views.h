#pragma once
// The small current-tool views: the ice scoop (scoops on a press, shows the
// ice on the scoop), the lemon press, the muddler and the bar spoon (they only
// play what the gesture detectors measure), and the empty view that stands for
// every tool without one of its own. Each slides in from off its rest place.

#include "_module_game/_ui/_tools/_tool_view.h"
#include "_module_game/_ui/_tools/_view_sounds.h"

namespace korvel {

class _ice_scoope_ui : public _tool_view {
public:
    _ice_scoope_ui();
    void _animation_ice_on_scoope() override;
    void _animation_scooping_ice() override;
    void _animation_empty_ice() override;
    node* ice() const { return _mc_ice.get(); }

protected:
    void on_destroy() override;

private:
    void on_press(event& e);
    void on_release(event& e);
    void drop_ice();

    handle<node> _ice_scoope;
    handle<_graphics> _mc_ice;
    std::shared_ptr<link> first_ice_;
    bool pressed_ = false;
    _view_sounds sounds_;
};

class _squeeze_ui : public _tool_view {
public:
    _squeeze_ui();
    void _animation_squeeze() override;
    void _animation_stop_squeeze() override;
    _graphics* lemon() const { return _squeeze.get(); }

private:
    handle<_graphics> _squeeze;
};

class _muddler_ui : public _tool_view {
public:
    _muddler_ui();
    void _animation_muddling() override;
    void _animation_stop_muddling() override;
    node* holder() const { return _muddler.get(); }

private:
    handle<node> _muddler;
};

class _spoon_ui : public _tool_view {
public:
    _spoon_ui();
    void _animation_stirring() override;
    void _animation_stop_stirring() override;
    node* holder() const { return _spoon.get(); }

protected:
    void on_destroy() override;

private:
    handle<node> _spoon;
    _view_sounds sounds_;
};

class _dummy_tool_ui : public _tool_view {};

}  // namespace korvel
