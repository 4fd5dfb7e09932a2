#pragma once
#include <string>

#include "runtime/signals/ISignal.h"

namespace Tavix {

// Base of every signal; its hash is the full name of the concrete class, worked out once.
class ABaseSignal : public ISignal {
public:
    std::string Hash() override;

protected:
    std::string _hash;
};

}  // namespace Tavix
