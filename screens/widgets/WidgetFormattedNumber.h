#pragma once
#include <cstdint>
#include <string>

#include "core/numbers/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UILabel;
}

// A label showing an amount in its display form ("1.5M"), inside a template with "{0}" when set.
class WidgetFormattedNumber : public Engine::Component {
public:
    Engine::Ref<Engine::UILabel> lblAmount;
    std::string template_;
    Tavix::BigInteger amount;

    void Init(int32_t value) { Set(value); }
    void Init(const Tavix::BigInteger& value) { Set(value); }
    void Set(int32_t value) { Set(Tavix::BigInteger(value)); }
    void Set(const Tavix::BigInteger& value);
    // The text the label shows for the current amount.
    std::string Text() const;
};
