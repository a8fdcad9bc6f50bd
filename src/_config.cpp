#include "_config.h"

#include "runtime/core/application.h"
#include "runtime/display/stage.h"
#include "studio/_main_social.h"
#include "studio/_vocabulary.h"

#include <QUrl>

#ifndef KORVEL_WS_PATH
#error "the build sets the addresses, ids and secrets of the online services"
#endif

namespace korvel {
namespace {

// The values of one run; the application owns them.
struct config_values {
    QString ws_path = QStringLiteral(KORVEL_WS_PATH);
    QString ws_signup_path = QStringLiteral(KORVEL_WS_SIGNUP_PATH);
    QString game_server_host = QStringLiteral(KORVEL_GAME_SERVER_HOST);
    int game_server_port = KORVEL_GAME_SERVER_PORT;
    int responsive_screen_width = 0;
    int responsive_screen_height = 0;
    int original_screen_width = 0;
    int original_screen_height = 0;
    int responsive_header_height = 0;
    int responsive_footer_height = 0;
    QString os;
    handle<class stage> stage;
    QList<_country_entry> countries;
    QString login_mode = id::REGULAR;
    QString source_type = id::NONE;
    QString destination_type = id::NONE;
};

config_values& values() { return application::current().single<config_values>(); }

}  // namespace

QString _config::_WS_PATH() { return values().ws_path; }
void _config::_WS_PATH(const QString& v) { values().ws_path = v; }
QString _config::_WS_SIGNUP_PATH() { return values().ws_signup_path; }
void _config::_WS_SIGNUP_PATH(const QString& v) { values().ws_signup_path = v; }
QString _config::_SHARE_LINK() { return QStringLiteral(KORVEL_SHARE_LINK); }
QString _config::_APP_ID() { return QStringLiteral(KORVEL_APP_ID); }
QString _config::_APP_SECRET() { return QStringLiteral(KORVEL_APP_SECRET); }
social_settings _config::_SOCIAL_SETTINGS() {
    const QString web_host =
        QUrl(_WS_PATH())
            .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash)
            .toString();
    const QString auth = QStringLiteral(KORVEL_AUTH_HOST), api = QStringLiteral(KORVEL_API_HOST);
    social_settings s;
    s.FACEBOOK_APP_ID = QStringLiteral(KORVEL_FACEBOOK_APP_ID);
    s.APP_ID = _APP_ID();
    s.APP_SECRET = _APP_SECRET();
    s.auth_host = auth.isEmpty() ? web_host : auth;
    s.api_host = api.isEmpty() ? web_host : api;
    s.header_height = [] { return _RESPONSIVE_HEADER_HEIGHT(); };
    return s;
}

QString _config::_GAME_SERVER_HOST() { return values().game_server_host; }
void _config::_GAME_SERVER_HOST(const QString& v) { values().game_server_host = v; }
int _config::_GAME_SERVER_PORT() { return values().game_server_port; }
void _config::_GAME_SERVER_PORT(int v) { values().game_server_port = v; }

int _config::_RESPONSIVE_SCREEN_WIDTH() { return values().responsive_screen_width; }
void _config::_RESPONSIVE_SCREEN_WIDTH(int v) { values().responsive_screen_width = v; }
int _config::_RESPONSIVE_SCREEN_HEIGHT() { return values().responsive_screen_height; }
void _config::_RESPONSIVE_SCREEN_HEIGHT(int v) { values().responsive_screen_height = v; }
int _config::_ORIGINAL_SCREEN_WIDTH() { return values().original_screen_width; }
void _config::_ORIGINAL_SCREEN_WIDTH(int v) { values().original_screen_width = v; }
int _config::_ORIGINAL_SCREEN_HEIGHT() { return values().original_screen_height; }
void _config::_ORIGINAL_SCREEN_HEIGHT(int v) { values().original_screen_height = v; }
int _config::_RESPONSIVE_HEADER_HEIGHT() { return values().responsive_header_height; }
void _config::_RESPONSIVE_HEADER_HEIGHT(int v) { values().responsive_header_height = v; }
int _config::_RESPONSIVE_FOOTER_HEIGHT() { return values().responsive_footer_height; }
void _config::_RESPONSIVE_FOOTER_HEIGHT(int v) { values().responsive_footer_height = v; }
QString _config::_OS() { return values().os; }
void _config::_OS(const QString& v) { values().os = v; }
stage* _config::_STAGE() { return values().stage.get(); }
void _config::_STAGE(class stage* v) { values().stage = v; }
const QList<_country_entry>& _config::_COUNTRIES() { return values().countries; }
void _config::_COUNTRIES(QList<_country_entry> v) { values().countries = std::move(v); }

QList<_country_entry> _config::default_countries() {
    return {{"US", "USA"},   {"CA", "Canada"}, {"MX", "Mexico"},   {"UK", "UK"},
            {"IT", "Italy"}, {"FR", "France"}, {"AR", "Argentina"}};
}

QString _config::_LOGINMODE() { return values().login_mode; }
void _config::_LOGINMODE(const QString& v) { values().login_mode = v; }
QString _config::_SOURCEYPE() { return values().source_type; }
void _config::_SOURCEYPE(const QString& v) { values().source_type = v; }
QString _config::_DESTINOTYPE() { return values().destination_type; }
void _config::_DESTINOTYPE(const QString& v) { values().destination_type = v; }

}  // namespace korvel
