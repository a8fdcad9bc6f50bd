#pragma once
// The methods of the current tool that the game view may call: one record
// per method, named after it, holding its argument. The view raises one in
// a _tool_command; the controller hands it to the current tool, which runs
// the method it has of that name and ignores the others (a tool worked by
// gestures alone, and the empty hand, have none).

#include "studio/_vocabulary.h"

#include <QString>
#include <utility>
#include <variant>

namespace korvel {

namespace tool_call {

// Bottle: the content becomes the bottle's and a click pour starts. A recipient pours its contents.
struct pour_by_click_on {
    QString _content;
};
struct pour_by_click_off {};
// Soda gun: the pressed nozzle's content becomes the gun's and the pour starts. Blender: the motor starts.
struct turn_on {
    QString _content;
};
struct turn_off {};
// Ice scoop: a scoop of `_content` at once.
struct turn_on_scoop_ice {
    QString _content = id::ICE;
};
struct turn_off_scoop_ice {};
// A unit piece, the shaker tin or the strainer let go over recipient slot `_recipient`, -1 outside every one.
struct release_drag {
    int _recipient = -1;
};

}  // namespace tool_call

using tool_function =
    std::variant<tool_call::pour_by_click_on, tool_call::pour_by_click_off, tool_call::turn_on, tool_call::turn_off,
                 tool_call::turn_on_scoop_ice, tool_call::turn_off_scoop_ice, tool_call::release_drag>;

// The same method with its argument left out (each record's defaults).
inline tool_function without_argument(const tool_function& f) {
    return std::visit([](const auto& call) -> tool_function { return std::decay_t<decltype(call)>{}; }, f);
}

namespace detail {
template <class... Handlers>
struct method_handlers : Handlers... {
    using Handlers::operator()...;
    void operator()(const auto&) const {}
};
}  // namespace detail

// Runs the one of `handlers` that takes `f`'s method; a method that none takes does nothing.
template <class... Handlers>
void call_method(const tool_function& f, Handlers&&... handlers) {
    std::visit(detail::method_handlers<std::decay_t<Handlers>...>{std::forward<Handlers>(handlers)...}, f);
}

}  // namespace korvel
