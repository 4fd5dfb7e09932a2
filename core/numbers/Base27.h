#pragma once
#include <string>

namespace Tavix {

// Positional codec between non-negative 64-bit integers and texts over an alphabet.
class Base27 {
public:
    explicit Base27(std::string chars);
    std::string Encode(long long num) const;
    long long Decode(const std::string& str) const;

private:
    std::string chars;
    int size;
};

}  // namespace Tavix
