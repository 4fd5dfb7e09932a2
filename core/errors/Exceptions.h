#pragma once
#include <stdexcept>
#include <string>

namespace Tavix {

// Base of the framework's own errors.
class Exception : public std::runtime_error {
public:
    Exception() : std::runtime_error("") {}
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that does not parse as the wanted number or date.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

// A number outside the range of the wanted type.
class OverflowException : public Exception {
public:
    using Exception::Exception;
};

// A value that cannot be turned into the wanted type.
class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Tavix
