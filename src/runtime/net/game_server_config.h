#pragma once
// The game-server client's configuration file, "mpx-config.xml" in the
// application folder. The build writes it from its settings; the client reads
// it each time it starts.
//
//     <game-server-client>
//       <ip>127.0.0.1</ip> <port>9933</port> <zone>Korvel</zone> <debug>false</debug>
//       <httpPort>8080</httpPort> <useBlueBox>false</useBlueBox> <blueBoxPollingRate>500</blueBoxPollingRate>
//     </game-server-client>

#include <QString>
#include <optional>

namespace korvel {

struct game_server_config {
    QString ip = QStringLiteral("127.0.0.1");  // host the client connects to
    int port = 9933;                           // socket port
    QString zone = QStringLiteral("Korvel");   // zone the login names
    bool debug = false;                        // the client's own debug output
    int http_port = 8080;                      // the server's HTTP port
    bool use_blue_box = false;                 // HTTP tunnelling (not offered by this client)
    int blue_box_polling_rate = 500;           // tunnelling poll interval in milliseconds
};

inline const QString GAME_SERVER_CONFIG_FILE = QStringLiteral("mpx-config.xml");

// Reads a configuration text. Elements left out keep their defaults; unknown
// ones are skipped. Gives nothing, and the reason in `error`, when the text is
// not well-formed XML or a value has the wrong form.
std::optional<game_server_config> parse_game_server_config(const QString& xml, QString* error = nullptr);
// Reads the configuration file at a path, as parse_game_server_config.
std::optional<game_server_config> read_game_server_config(const QString& path, QString* error = nullptr);

}  // namespace korvel
