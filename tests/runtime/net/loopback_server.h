#pragma once
// A tiny HTTP server on loopback for the network tests: it records each
// request and answers by path.

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace korvel::testing {

// The Qt application that the network needs for its event loop.
inline void ensure_qt_application() {
    static int argc = 1;
    static char name[] = "runtime_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

struct received_request {
    QByteArray method, target, body;
    QHash<QByteArray, QByteArray> headers;  // lower-case names
};

class loopback_server {
public:
    // path -> raw response; a path without one never gets an answer.
    QHash<QByteArray, QByteArray> answers;
    QList<received_request> received;

    loopback_server() {
        ensure_qt_application();
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (auto* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    int port() const { return server_.serverPort(); }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }
    void close() { server_.close(); }

    static QByteArray response(int status, const QByteArray& body, const QByteArray& extra = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        received_request r;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = r.headers.value("content-length", "0").toInt();
        if (buffer.size() < end + 4 + length) return;
        r.body = buffer.mid(end + 4, length);
        buffers_.remove(socket);
        received.append(r);
        const QByteArray path = r.target.split('?').value(0);
        if (answers.contains(path)) {
            socket->write(answers.value(path));
            socket->disconnectFromHost();
        }
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace korvel::testing
