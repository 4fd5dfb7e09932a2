/*
 * Fills the three cipher fields from the reader, each under its own name.
 */
#include "runtime/cipher/CipherSettings.h"

namespace Tavix {

void CipherSettings::Apply(const Engine::SettingsReader& values) {
    values.Get("aesKey", aesKey);
    values.Get("aesIV", aesIV);
    values.Get("privateText", privateText);
}

}  // namespace Tavix
