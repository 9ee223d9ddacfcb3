#pragma once

#include <stdexcept>
#include <string>

// An error raised during start-up; its message is what the user is shown.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message)
        : std::runtime_error(message) {}
};
