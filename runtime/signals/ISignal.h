#pragma once
#include <string>

namespace Tavix {

class ISignal {
public:
    virtual ~ISignal() = default;
    virtual std::string Hash() = 0;
};

}  // namespace Tavix
