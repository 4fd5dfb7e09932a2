#pragma once
#include "core/errors/Exceptions.h"

namespace Tavix {

// An argument that is not acceptable (a malformed text, a value out of its domain).
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

// A required argument that is missing.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& param) : ArgumentException("Value cannot be null: " + param) {}
};

}  // namespace Tavix
