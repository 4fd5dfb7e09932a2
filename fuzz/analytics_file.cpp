// The analytics file a run finds in the data folder: whatever an earlier run left there (a line
// cut short by a kill, binary junk, a file past the size limit), the lines this run writes read
// back whole, each on a line of its own, after the old bytes (their last line ended) or in a
// fresh file once the old one has been rotated.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/sdk/analytics/AnalyticsLogWriter.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path file = fs::temp_directory_path() / ("tavix-fuzz-analytics-" + std::to_string(::getpid()) + ".jsonl");
    const fs::path rotated = Engine::AnalyticsLogWriter::RotatedFile(file, 1);
    const std::string before(reinterpret_cast<const char*>(data), size);
    fs::remove(rotated);
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << before; }

    const std::string lines = "{\"seq\":1,\"kind\":\"setup\"}\n{\"seq\":2,\"kind\":\"event\"}\n";
    {
        Engine::AnalyticsLogWriter::Settings settings;
        settings.file = file;
        settings.maxBytes = 4096;
        settings.maxDelay = std::chrono::milliseconds(0);
        Engine::AnalyticsLogWriter writer(settings);
        writer.Push("{\"seq\":1,\"kind\":\"setup\"}");
        writer.Push("{\"seq\":2,\"kind\":\"event\"}");
        if (!writer.Flush(std::chrono::seconds(5)) || writer.dropped() != 0) __builtin_trap();
    }
    const std::string after = ReadAll(file);
    const bool ended = before.empty() || before.back() == '\n';
    const std::string whole = before + (ended ? "" : "\n") + lines;
    std::error_code ec;
    if (fs::exists(rotated, ec)) {
        // Rotated between two whole lines, at the old bytes' end or later, and only when needed.
        const std::string old = ReadAll(rotated);
        if (old + after != whole || old.size() < before.size() || old.back() != '\n' ||
            after.rfind("{\"seq\":", 0) != 0 || old.size() + after.find('\n') + 1 <= 4096)
            __builtin_trap();
    } else if (after != whole) {
        __builtin_trap();
    }
    fs::remove(file, ec);
    fs::remove(rotated, ec);
    return 0;
}
