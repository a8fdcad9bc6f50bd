#include "studio/_customEvent.h"

namespace korvel {

_customEvent::_customEvent(QString type, payload params, bool bubbles, bool cancelable)
    : event(std::move(type), bubbles),
      params_(params ? std::move(params) : std::make_shared<std::any>(empty_params{})),
      cancelable_(cancelable) {}

QString _customEvent::to_string() const {
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("[%1 params=[object %2] type=\"%3\" bubbles=%4 cancelable=%5]")
        .arg(DEFAULT_NAME, QString::fromLatin1(params_->type().name()), type(), flag(bubbles()), flag(cancelable_));
}

void pass_on(object& sender, const _customEvent& received) { pass_on(sender, received.type(), received); }

void pass_on(object& sender, const QString& type, const _customEvent& received) {
    _customEvent e(type, received.params());
    sender.dispatch(e);
}

}  // namespace korvel
