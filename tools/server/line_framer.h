#pragma once
// Cuts a byte stream into lines, whatever the reads it arrives in: a line may
// come in pieces, and one read may hold several. A line longer than the limit
// is refused, since a peer that sends one is not speaking the protocol.
#include <QByteArray>
#include <QList>

namespace korvel::server {

class line_framer {
public:
    explicit line_framer(qsizetype max_line) : max_line_(max_line) {}

    // The lines completed by these bytes, without their "\n" (or "\r\n"); empty
    // lines are skipped. Once a line overflowed, nothing more comes out.
    QList<QByteArray> feed(const QByteArray& bytes);
    bool overflowed() const { return overflowed_; }

private:
    qsizetype max_line_;
    QByteArray pending_;
    bool overflowed_ = false;
};

}  // namespace korvel::server
