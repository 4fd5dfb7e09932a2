#pragma once
#include <string>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// Secrets of a deployment: the cipher key (32 ASCII characters), the fixed initialisation vector
// (16 ASCII characters) and the fixed part of the check-value text (27 letters, digits or
// underscores). They come only from the authored settings file that a deployment fills (the
// repository ships development values); nothing in the program logs or shows them.
// Data saved under one set of values can only be read under the same values.
class CipherSettings : public SingletonSO<CipherSettings> {
public:
    static constexpr size_t KeyLength = 32;
    static constexpr size_t IVLength = 16;
    static constexpr size_t PrivateTextLength = 27;

    std::string aesKey;
    std::string aesIV;
    std::string privateText;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
