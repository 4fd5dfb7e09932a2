/*
 * Finds a reply header by lower-casing the wanted name to match the stored ones; the result points
 * into headers.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Engine {

const std::string* HttpResponse::Header(const std::string& name) const {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& h : headers)
        if (h.first == lower) return &h.second;
    return nullptr;
}

}  // namespace Engine
