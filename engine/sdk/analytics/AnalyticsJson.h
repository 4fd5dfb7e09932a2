#pragma once
#include <string>
#include <string_view>

#include "engine/sdk/analytics/EventParams.h"

namespace Engine {

// Builds the JSON text of recorded lines without a JSON library, since a line is made on the
// caller's thread for every event and must stay cheap.
class AnalyticsJson final {
public:
    AnalyticsJson() = delete;

    // Appends `text` as a JSON string literal. Control characters are escaped; bytes that are
    // not well-formed UTF-8 become U+FFFD so every line stays valid JSON.
    static void AppendString(std::string& out, std::string_view text);
    // Appends {"key":"value",...} in the parameters' order.
    static void AppendObject(std::string& out, const EventParams& params);
};

}  // namespace Engine
