#include "_module_screen_menues/_front_links.h"

#ifndef KORVEL_PRODUCT_SITE
#error "the build sets the addresses of the front screens"
#endif

namespace korvel::front_links {

QString product_site() { return QStringLiteral(KORVEL_PRODUCT_SITE); }
QString publisher_site() { return QStringLiteral(KORVEL_PUBLISHER_SITE); }
QString composer_site() { return QStringLiteral(KORVEL_COMPOSER_SITE); }
QString support_mail() { return QStringLiteral(KORVEL_SUPPORT_MAIL); }

}  // namespace korvel::front_links
