#pragma once
// The game's global values. Build settings (the web-service addresses, the
// game server, the share link and the identity provider's client), fixed
// constants of the game and of the layout, and the values that start-up and
// the game fill in for everybody to read: screen sizes, the platform tag, the
// stage, the countries, the login mode, and the tool types of the pour in
// progress. Values that the player chooses are settings rows, not here.
//
// The values belong to the running application: every start begins from the
// values before start-up, and a test that makes a new application gets them
// afresh. Each value has a getter of its name and, when start-up or the game
// sets it, a setter of the same name.

#include <QList>
#include <QString>

namespace korvel {

class stage;

struct _country_entry {
    QString _id;     // two-letter code, "" for all countries
    QString _label;  // the name shown
    friend bool operator==(const _country_entry&, const _country_entry&) = default;
};

class _config {
public:
    _config() = delete;

    // ---- constants ----
    // A served drink whose accuracy is above this counts as perfect.
    static constexpr int _ACCURACY_TO_PERFECT = 90;
    // The short and the long side of the design canvas.
    static constexpr int _SCREEN_MIN = 480;
    static constexpr int _SCREEN_MAX = 800;
    // Design height of the title bars, and of a footer.
    static constexpr int _ORIGINAL_HEADER_HEIGHT = 50;
    static constexpr int _ORIGINAL_FOOTER_HEIGHT = 0;

    // ---- build settings ----
    // Base address of the web service, ending in "/". The driver may point it elsewhere.
    static QString _WS_PATH();
    static void _WS_PATH(const QString& v);
    // Base address of the host that serves sign-up and user-name recovery, ending in "/".
    static QString _WS_SIGNUP_PATH();
    static void _WS_SIGNUP_PATH(const QString& v);
    // The link that shared posts point to.
    static QString _SHARE_LINK();
    // The identity provider's client id and secret. The secret is never shown or logged.
    static QString _APP_ID();
    static QString _APP_SECRET();
    // The settings of the two social sign-ins: the build's ids and secret, and
    // the identity provider's hosts (the web service's own unless the build
    // names others).
    static struct social_settings _SOCIAL_SETTINGS();
    // The game server.
    static QString _GAME_SERVER_HOST();
    static void _GAME_SERVER_HOST(const QString& v);
    static int _GAME_SERVER_PORT();
    static void _GAME_SERVER_PORT(int v);

    // ---- set at start-up ----
    // The stage's full-screen size in pixels.
    static int _RESPONSIVE_SCREEN_WIDTH();
    static void _RESPONSIVE_SCREEN_WIDTH(int v);
    static int _RESPONSIVE_SCREEN_HEIGHT();
    static void _RESPONSIVE_SCREEN_HEIGHT(int v);
    // The design canvas: 480 x 800 in portrait, 800 x 480 in landscape.
    static int _ORIGINAL_SCREEN_WIDTH();
    static void _ORIGINAL_SCREEN_WIDTH(int v);
    static int _ORIGINAL_SCREEN_HEIGHT();
    static void _ORIGINAL_SCREEN_HEIGHT(int v);
    // The title-bar and footer heights in pixels.
    static int _RESPONSIVE_HEADER_HEIGHT();
    static void _RESPONSIVE_HEADER_HEIGHT(int v);
    static int _RESPONSIVE_FOOTER_HEIGHT();
    static void _RESPONSIVE_FOOTER_HEIGHT(int v);
    // id::IOS, id::AND or id::WIN; empty before start-up.
    static QString _OS();
    static void _OS(const QString& v);
    // The stage, for what puts itself straight on it; null before start-up.
    static class stage* _STAGE();
    static void _STAGE(class stage* v);
    static const QList<_country_entry>& _COUNTRIES();
    static void _COUNTRIES(QList<_country_entry> v);
    // The seven countries that start-up stores.
    static QList<_country_entry> default_countries();

    // ---- set by the game ----
    // id::REGULAR (own account) or id::SOCIALNETWORK.
    static QString _LOGINMODE();
    static void _LOGINMODE(const QString& v);
    // Tool types of the tool that pours and of the recipient that receives; the
    // pour detector reacts only while they differ or the source is id::TUTORIAL.
    static QString _SOURCEYPE();
    static void _SOURCEYPE(const QString& v);
    static QString _DESTINOTYPE();
    static void _DESTINOTYPE(const QString& v);
};

}  // namespace korvel
