#pragma once
#include <string>

#include "runtime/safe/SafeData.h"

namespace Tavix {

// A text value. Unbound it is held as it is; bound, it holds nothing and reads its saved entry
// at every Get.
class SafeString {
public:
    SafeString(std::string text, std::string key, SafeData::SyncMode syncMode);

    std::string Get() const;
    std::string Reset(std::string text);

private:
    void Init(std::string text, std::string key, SafeData::SyncMode syncMode);

    std::string tmp;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
