#pragma once
// The one HTTP listener of the server: it takes each request off its socket,
// hands it to the identity provider or the web service by its path, and
// writes the reply back. It listens on loopback only.
#include "server/identity_provider.h"
#include "server/web_service.h"

#include <QAbstractHttpServer>

namespace korvel::server {

class web_server : public QAbstractHttpServer {
public:
    web_server(web_service& service, identity_provider& provider, QObject* parent = nullptr);

    // Listens on 127.0.0.1; 0 picks a free port. The port, or 0 when it could not listen.
    quint16 listen_on_loopback(quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    web_service& service_;
    identity_provider& provider_;
};

}  // namespace korvel::server
