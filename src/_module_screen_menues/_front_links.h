#pragma once
// Addresses of the front screens: the product's site on the welcome screen,
// and the publisher, the composer and the support mail on the about page.

#include <QString>

namespace korvel::front_links {

inline const QString product_site = QStringLiteral("www.korvel.bar");
inline const QString publisher_site = QStringLiteral("https://brindleworks.example");
inline const QString composer_site = QStringLiteral("https://marrowin.example");
inline const QString support_mail = QStringLiteral("support@korvel.bar");

}  // namespace korvel::front_links
