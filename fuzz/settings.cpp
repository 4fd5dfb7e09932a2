// Settings JSON: any text parses or is refused, and whatever parses can be read and dumped in full.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SettingsReader.h"

namespace {

void Walk(const Engine::SettingsReader& r, int depth) {
    if (depth > 80) __builtin_trap();  // the parser refuses deeper documents
    for (const auto& key : r.Keys()) {
        int i = 0;
        long long l = 0;
        float f = 0;
        std::vector<int> ints;
        std::string s;
        (void)r.Get(key, i);
        (void)r.Get(key, l);
        (void)r.Get(key, f);
        (void)r.Get(key, ints);
        (void)r.Get(key, s);
        if (auto child = r.Child(key)) Walk(*child, depth + 1);
        r.ForEach(key, [&](const Engine::SettingsReader& e) { Walk(e, depth + 1); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto r = Engine::SettingsReader::Parse(text)) {
        Walk(*r, 0);
        (void)r->Dump();
    }
    return 0;
}
