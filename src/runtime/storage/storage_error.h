#pragma once
// The one error type of the storage services. Its message names the file or
// the statement and the reason, and never holds a bound value.

#include <QString>
#include <stdexcept>

namespace korvel {

class storage_error : public std::runtime_error {
public:
    explicit storage_error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace korvel
