// The framework's own error type, for callers that need one distinct from the standard errors.
#pragma once

#include <stdexcept>
#include <string>

class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};
