#pragma once
// Addresses of the front screens, set by the build: the product's site on the
// welcome screen, and the publisher, the composer and the support mail on the
// about page.

#include <QString>

namespace korvel::front_links {

QString product_site();
QString publisher_site();
QString composer_site();
QString support_mail();

}  // namespace korvel::front_links
