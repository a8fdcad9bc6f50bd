#include "_module_general/_main_setup/_main_ws.h"

#include "_config.h"
#include "runtime/core/application.h"
#include "runtime/core/platform.h"
#include "runtime/display/stage.h"
#include "runtime/net/availability_monitor.h"
#include "studio/_customEvent.h"
#include "studio/_language.h"

namespace korvel {

_main_ws& _main_ws::getInstance() { return application::current().single<_main_ws>(); }

void _main_ws::_init(_main_ws_specs specs) {
    status_ = id::UNCHECKED;
    specs_ = specs;
    auto& app = application::current();
    if (monitor_) monitor_->destroy();
    monitor_ = make<availability_monitor>(*app.platform().net, app.time(), _config::_WS_PATH());
    monitor_->on(availability_event::CHANGED, this,
                 [this](event& e) { reported(static_cast<availability_event&>(e).available()); });
    monitor_->start();
}

void _main_ws::reported(bool available) {
    status_ = available ? id::ON_LINE : id::OFF_LINE;
    if (available) return;
    if (show_alert_) show_alert_(specs_._stage, _language::_get_text(text::NO_INTERNET).toUpper());
    dispatch_custom(*this, ON_UPDATE_INTERNET_CONNECTION, _internet_status{._status = id::OFF_LINE});
}

void _main_ws::on_destroy() {
    if (monitor_) monitor_->destroy();
    object::on_destroy();
}

}  // namespace korvel
