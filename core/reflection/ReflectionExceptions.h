#pragma once
#include <exception>
#include <string>

#include "core/errors/Exceptions.h"

namespace Tavix {

// A framework error that may carry the error that caused it.
class NestedException : public Exception {
public:
    NestedException() = default;
    explicit NestedException(const std::string& message) : Exception(message) {}
    NestedException(const std::string& message, std::exception_ptr inner) : Exception(message), inner_(std::move(inner)) {}

    const std::exception_ptr& innerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

// No field of the asked name on an object.
class FieldNotFoundException : public NestedException {
public:
    using NestedException::NestedException;
};

// No property of the asked name on an object.
class PropertyNotFoundException : public NestedException {
public:
    using NestedException::NestedException;
};

// Neither a field nor a property of the asked name on an object.
class PropertyOrFieldNotFoundException : public NestedException {
public:
    using NestedException::NestedException;
};

// A number was wanted and something else came.
class NumericTypeExpectedException : public NestedException {
public:
    using NestedException::NestedException;
};

}  // namespace Tavix
