#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The fuzz targets' entry functions, each renamed by the build so they link side by side.
extern "C" int FuzzEntry_promotion_catalogue(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzEntry_game_services(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzEntry_art_cache_index(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzEntry_analytics_file(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzEntry_big_number(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const std::uint8_t*, std::size_t);
};

// Every kept input of each target (its seeds and the inputs that once failed, regress-*) runs
// through the target's own checks under this build's sanitizers; a failure there aborts the test.
TEST(FuzzRegressionTest, KeptInputsOfEachTargetPassItsChecks) {
    Engine::Log::SetEcho(false);
    const Target targets[] = {{"promotion_catalogue", FuzzEntry_promotion_catalogue},
                              {"game_services", FuzzEntry_game_services},
                              {"art_cache_index", FuzzEntry_art_cache_index},
                              {"analytics_file", FuzzEntry_analytics_file},
                              {"big_number", FuzzEntry_big_number}};
    for (const Target& t : targets) {
        const fs::path folder = fs::path(TAVIX_FUZZ_CORPUS_DIR) / t.name;
        int inputs = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            std::ifstream in(e.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(e.path().string());
            EXPECT_EQ(t.entry(bytes.data(), bytes.size()), 0);
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << t.name;
    }
}

}  // namespace
