#include "server/line_framer.h"

namespace korvel::server {

QList<QByteArray> line_framer::feed(const QByteArray& bytes) {
    QList<QByteArray> lines;
    if (overflowed_) return lines;
    pending_.append(bytes);
    qsizetype start = 0;
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n', start)) {
        QByteArray line = pending_.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        if (line.size() > max_line_) {
            overflowed_ = true;
            break;
        }
        if (!line.isEmpty()) lines.append(line);
    }
    pending_.remove(0, start);
    if (pending_.size() > max_line_) overflowed_ = true;
    if (overflowed_) pending_.clear();
    return lines;
}

}  // namespace korvel::server
