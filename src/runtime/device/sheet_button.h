#pragma once
// A plain rounded button of the device's own sheets (the share sheet, the web
// view's pages): a caption on a filled box that calls back when clicked.

#include "runtime/display/node.h"

#include <QString>
#include <functional>

namespace korvel {

struct sheet_button_look {
    double width = 120;
    double height = 40;
    rgb fill = 0x2f6fb0;
    rgb caption = 0xffffff;
    double caption_size = 18;
};

class sheet_button : public node {
public:
    sheet_button(const QString& caption, std::function<void()> pressed, const sheet_button_look& look = {});
    const QString& caption() const { return caption_; }

private:
    QString caption_;
    std::function<void()> pressed_;
};

}  // namespace korvel
