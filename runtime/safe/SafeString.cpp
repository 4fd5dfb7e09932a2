#include "runtime/safe/SafeString.h"

namespace Tavix {

SafeString::SafeString(std::string text, std::string key, SafeData::SyncMode syncMode) {
    Init(std::move(text), std::move(key), syncMode);
}

void SafeString::Init(std::string text, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    if (syncMode != SafeData::SyncMode::None)
        SafeData::Set(key, SafeData::Get(key, text, syncMode), syncMode);
    else
        tmp = std::move(text);
}

std::string SafeString::Get() const {
    if (syncMode != SafeData::SyncMode::None) return SafeData::Get(key, std::string(), syncMode);
    return tmp;
}

std::string SafeString::Reset(std::string text) {
    if (syncMode != SafeData::SyncMode::None)
        SafeData::Set(key, text, syncMode);
    else
        tmp = text;
    return text;
}

}  // namespace Tavix
