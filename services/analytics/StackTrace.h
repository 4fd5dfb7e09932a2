#pragma once
#include <string>
#include <utility>

namespace Tavix {

// A stack trace captured by a caller, handed to analytics whole. Its text form is one frame
// per line.
class StackTrace {
public:
    StackTrace() = default;
    explicit StackTrace(std::string text) : text_(std::move(text)) {}
    const std::string& ToString() const { return text_; }

private:
    std::string text_;
};

}  // namespace Tavix
