#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// A cipher, digest or encoding step that could not be done: malformed input, a key or vector of
// the wrong size, padding that does not check out, or the crypto library refusing.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
