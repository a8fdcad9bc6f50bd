// korvel-server as a program: its options, and the ready line a caller waits for.
#include "server_fixture.h"

#include <QDir>
#include <QProcess>

namespace korvel::testing {
namespace {

TEST(server_command_line, options_default_and_refuse_what_they_cannot_use) {
    QTemporaryDir dir;
    const auto defaults = server::parse_options({"korvel-server", "--recipes", "205"}, dir.path());
    ASSERT_TRUE(defaults.value) << defaults.error.toStdString();
    EXPECT_EQ(defaults.value->web_port, 8080);
    EXPECT_EQ(defaults.value->game_port, 9933);
    EXPECT_EQ(defaults.value->data_dir, QDir(dir.path()).filePath("server-data"));
    EXPECT_EQ(defaults.value->recipe_count, 205);

    const auto chosen = server::parse_options(
        {"korvel-server", "--web-port", "0", "--game-port", "0", "--data", "/tmp/x", "--seed", "9", "--recipes", "7"},
        dir.path());
    ASSERT_TRUE(chosen.value);
    EXPECT_EQ(chosen.value->web_port, 0);
    EXPECT_EQ(chosen.value->seed, 9u);
    EXPECT_EQ(chosen.value->data_dir, "/tmp/x");

    for (const QStringList& bad : {QStringList{"korvel-server"},  // no korvel.db beside it, no --recipes
                                   QStringList{"korvel-server", "--recipes", "2"},
                                   QStringList{"korvel-server", "--recipes", "9", "--web-port", "70000"},
                                   QStringList{"korvel-server", "--recipes", "9", "--seed", "soon"},
                                   QStringList{"korvel-server", "--recipes", "9", "--colour", "red"}}) {
        EXPECT_FALSE(server::parse_options(bad, dir.path()).value) << bad.join(' ').toStdString();
    }
}

TEST(server_command_line, the_program_prints_its_ports_when_ready_and_answers_on_them) {
    ensure_core_application();
    const QString app_dir = qEnvironmentVariable("KORVEL_APP_DIR", QCoreApplication::applicationDirPath() + "/..");
    const QString program = QDir(app_dir).filePath("korvel-server");
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();
    QTemporaryDir data;
    QProcess process;
    process.start(program, {"--web-port", "0", "--game-port", "0", "--data", data.path(), "--recipes", "205"});
    ASSERT_TRUE(process.waitForStarted(wait_ms));
    ASSERT_TRUE(run_until(&process, &QProcess::readyReadStandardOutput, [&] { return process.canReadLine(); }))
        << process.readAllStandardError().toStdString();
    const QJsonObject ready = QJsonDocument::fromJson(process.readLine()).object();
    const int web_port = ready.value("web_port").toInt();
    const int game_port = ready.value("game_port").toInt();
    EXPECT_GT(web_port, 0);
    EXPECT_GT(game_port, 0);

    game_client client{quint16(game_port)};
    EXPECT_TRUE(client.connected());
    client.send({{"cmd", "login"}, {"zone", "Korvel"}, {"username", "ann"}, {"password", ""}});
    EXPECT_TRUE(client.next().value("ok").toBool());
    QTcpSocket web;
    web.connectToHost(QHostAddress::LocalHost, quint16(web_port));
    ASSERT_TRUE(
        run_until(&web, &QTcpSocket::connected, [&] { return web.state() == QAbstractSocket::ConnectedState; }));
    web.write("HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(run_until(&web, &QTcpSocket::readyRead, [&] { return web.canReadLine(); }));
    EXPECT_TRUE(web.readLine().startsWith("HTTP/1.1 200"));

    process.terminate();
    EXPECT_TRUE(process.waitForFinished(wait_ms));
}

}  // namespace
}  // namespace korvel::testing
