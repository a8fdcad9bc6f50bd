// korvel-server [--web-port 8080] [--game-port 9933] [--data DIR] [--seed N] [--recipes N]
#include "server/korvel_server.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const korvel::server::parsed_options options =
        korvel::server::parse_options(app.arguments(), QCoreApplication::applicationDirPath());
    if (!options.value) {
        err << options.error << Qt::endl;
        return 2;
    }
    try {
        korvel::server::korvel_server server(*options.value);
        QString problem;
        if (!server.start(problem)) {
            err << "korvel-server: " << problem << Qt::endl;
            return 1;
        }
        std::fputs(server.ready_line().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return app.exec();
    } catch (const korvel::storage_error& e) {
        err << "korvel-server: " << e.what() << Qt::endl;
        return 1;
    }
}
