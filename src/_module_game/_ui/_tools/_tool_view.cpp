#include "_module_game/_ui/_tools/_tool_view.h"

namespace korvel {

void _tool_view::raise_command(const QString& tool, const QString& function, tool_argument params) {
    dispatch_custom(*this, ON_UI_TOOL_ACTION, _tool_command{tool, function, std::move(params)});
}

}  // namespace korvel
