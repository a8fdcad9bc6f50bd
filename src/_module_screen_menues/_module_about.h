#pragma once
// The about page: the publisher's and the composer's logos, each opening
// their web site, and the support address, which opens the device's mail
// composer addressed to it (nothing happens on a device without one).

#include "_module_screen_menues/_menu_page.h"

namespace korvel {

class _button_regular;

class _module_about : public _menu_page {
public:
    _module_about();

    _button_regular* publisher_button() const { return publisher_.get(); }
    _button_regular* composer_button() const { return composer_.get(); }
    _button_regular* support_button() const { return support_.get(); }

protected:
    void build() override;
    void on_destroy() override;

private:
    void on_publisher();
    void on_composer();
    void on_support();

    handle<_button_regular> publisher_, composer_, support_;
};

}  // namespace korvel
