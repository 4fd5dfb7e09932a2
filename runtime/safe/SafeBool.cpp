#include "runtime/safe/SafeBool.h"

#include "runtime/safe/SafeOffset.h"

namespace Tavix {

SafeBool::SafeBool(bool value, std::string key, SafeData::SyncMode syncMode) { Init(value, std::move(key), syncMode); }

SafeBool::SafeBool(std::string key, SafeData::SyncMode syncMode) { Init(false, std::move(key), syncMode); }

void SafeBool::Init(bool value, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    if (syncMode != SafeData::SyncMode::None) value = SafeData::Get(key, value, syncMode);
    Reset(value);
}

bool SafeBool::Get() const { return fake == rnd; }

bool SafeBool::Reset(bool flag) {
    rnd = SafeOffset::Next();
    fake = flag ? rnd : -1;
    SafeData::Set(key, flag, syncMode);
    return flag;
}

bool SafeBool::Toggle() {
    tmp = !Get();
    rnd = SafeOffset::Next();
    fake = tmp ? rnd : -1;
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Tavix
