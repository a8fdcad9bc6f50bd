#include "play/game_hooks_factory.h"

#include "play/guest_command.h"

#include "_config.h"
#include "_korvel.h"
#include "runtime/core/application.h"
#include "runtime/net/game_server_config.h"
#include "studio/_mpx_manager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "runtime/display/stage.h"

namespace korvel::play {
namespace {

// The real game: the shell on the driver's stage, routed by id.
class shell_hooks : public game_hooks {
public:
    explicit shell_hooks(driver_options options) : options_(std::move(options)) {}

    void start(application& app) override {
        // Without --web the game is off line: its calls go to a loopback port
        // where nothing listens, and fail at once.
        QString base = options_.web.isEmpty() ? QStringLiteral("http://127.0.0.1:9/") : options_.web;
        if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
        _config::_WS_PATH(base);
        _config::_WS_SIGNUP_PATH(base);
        if (!options_.game_server.isEmpty()) point_at_game_server(app);
        shell_ = app.stage().add<_korvel>();
    }
    QString screen() const override { return shell_ ? shell_->actual_screen() : QString(); }
    bool route(const QString& screen_id) override {
        if (!shell_) return false;
        shell_->route(screen_id);
        const auto& screens = route_table::current().screens;
        const auto it = screens.find(screen_id);
        return it != screens.end() && it->second;
    }
    bool confirms_exit(const node* n) const override { return shell_ && shell_->confirms_exit(n); }
    std::map<QString, command> commands() override { return {{QStringLiteral("guest"), guest_command}}; }

private:
    // --game-server HOST:PORT: the shipped client configuration with that
    // address, written into the player's storage.
    void point_at_game_server(application& app) {
        const QString host = options_.game_server.section(QLatin1Char(':'), 0, -2);
        const QString port = options_.game_server.section(QLatin1Char(':'), -1);
        QFile shipped(QDir(app.options().app_dir).filePath(GAME_SERVER_CONFIG_FILE));
        if (host.isEmpty() || port.toInt() <= 0 || !shipped.open(QIODevice::ReadOnly)) return;
        QString xml = QString::fromUtf8(shipped.readAll());
        xml.replace(QRegularExpression(QStringLiteral("<ip>[^<]*</ip>")), "<ip>" + host.toHtmlEscaped() + "</ip>");
        xml.replace(QRegularExpression(QStringLiteral("<port>[^<]*</port>")), "<port>" + port + "</port>");
        const QString path = QDir(app.options().storage_dir).filePath(GAME_SERVER_CONFIG_FILE);
        QFile mine(path);
        if (!mine.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        mine.write(xml.toUtf8());
        mine.close();
        _mpx_manager::getInstance().set_config_file(path);
    }

    driver_options options_;
    handle<_korvel> shell_;
};

}  // namespace

std::unique_ptr<game_hooks> make_game_hooks(const driver_options& options) {
    return std::make_unique<shell_hooks>(options);
}

}  // namespace korvel::play
