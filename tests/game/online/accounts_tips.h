#pragma once
// Sets an account's tips balance at the local server, as the game's own
// tips call does: the balance is the player's own report.

#include "runtime/online/local_server.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace korvel::testing {

inline void report_tips(const local_server& server, const QString& user, const QString& digest, const QString& tips) {
    QNetworkAccessManager net;
    QNetworkRequest request(QUrl(server.web() + "/account/tips"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Korvel-WS-Authorization", (user + ":" + digest).toUtf8());
    QNetworkReply* reply = net.put(request, QByteArray(R"({"total_tips": ")") + tips.toUtf8() + "\"}");
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();
}

}  // namespace korvel::testing
