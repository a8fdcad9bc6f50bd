#include "server/web_server.h"

#include "runtime/storage/storage_error.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTextStream>

namespace korvel::server {
namespace {

web_request to_web_request(const QHttpServerRequest& request) {
    const QUrl url = request.url();
    return web_request{
        .method =
            QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
                .toUpper(),
        .path = url.path(QUrl::FullyDecoded),
        .raw_query = url.query(QUrl::FullyDecoded),
        .query = QUrlQuery(url.query(QUrl::FullyEncoded)),
        .headers = request.headers(),
        .body = request.body(),
    };
}

}  // namespace

web_server::web_server(web_service& service, identity_provider& provider, QObject* parent)
    : QAbstractHttpServer(parent), service_(service), provider_(provider) {}

quint16 web_server::listen_on_loopback(quint16 port) { return listen(QHostAddress::LocalHost, port); }

bool web_server::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const web_request in = to_web_request(request);
    web_reply out;
    try {
        out = identity_provider::serves(in.path) ? provider_.handle(in) : service_.handle(in);
    } catch (const storage_error& e) {
        QTextStream(stderr) << "korvel-server: storage failed: " << e.what() << Qt::endl;
        out = web_reply::error(500, QStringLiteral("The server could not store that"));
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto status = QHttpServerResponder::StatusCode(out.status);
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", out.content_type);
    responder.writeHeader("Content-Length", QByteArray::number(out.body.size()));
    if (!out.location.isEmpty()) responder.writeHeader("Location", out.location);
    responder.writeHeader("Cache-Control", "no-store");
    if (in.method != QLatin1String("HEAD")) {
        responder.writeBody(out.body);
    } else {
        responder.writeBody(QByteArray());
    }
    return true;
}

void web_server::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket)
        .write(QByteArray("{\"error\":\"No such call\"}"), "application/json",
               QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace korvel::server
