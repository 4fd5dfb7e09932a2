#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"

// Records analytics into a fresh data folder and reads the lines back; each test starts with
// an empty preference store and a back-end that is not yet set up.
class AnalyticsLinesTest : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavix-analytics-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Engine::DataFolder::SetPath(folder_);
        Engine::AnalyticsSdk::Shutdown();
    }
    void TearDown() override {
        Engine::AnalyticsSdk::Shutdown();
        Engine::DataFolder::SetPath({});
        std::filesystem::remove_all(folder_);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // Every line written so far, without the set-up line.
    std::vector<Json> Lines() {
        EXPECT_TRUE(Engine::AnalyticsSdk::Flush());
        std::vector<Json> out;
        std::ifstream in(Engine::AnalyticsSdk::logFile());
        for (std::string line; std::getline(in, line);) {
            Json j = Json::parse(line);
            if (j["kind"] != "setup") out.push_back(std::move(j));
        }
        return out;
    }
    // The lines written since the last call.
    std::vector<Json> NewLines() {
        auto all = Lines();
        std::vector<Json> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
        seen_ = all.size();
        return fresh;
    }

private:
    std::filesystem::path folder_;
    size_t seen_ = 0;
};
