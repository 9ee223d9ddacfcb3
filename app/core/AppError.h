#pragma once

#include <QString>
#include <stdexcept>
#include <string>

// An error raised during start-up; its message is what the user is shown.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message)
        : std::runtime_error(message) {}
};

// An error's message as the user is shown it: a full stop is added unless the message is empty
// or ends in a full stop or a character before it ("File not found" becomes "File not found.").
inline QString messageWithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}
