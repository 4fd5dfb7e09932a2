/*
 * Sets up ad tests so that timing and outcomes depend only on what a test chooses. Frames are
 * stepped by hand through the world, while the wall clock is a separate fixed start plus
 * clockOffset, so running frames does not move it. A test adjusts settings, calls Start for a
 * service with three ad units, then runs frames and reads the completions' results from answers.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/ads/MediationConsent.h"
#include "engine/storage/PrefStore.h"
#include "runtime/device/DeviceUtil.h"
#include "services/ads/AdServiceNetwork.h"

// A world on the stepped clock, an empty preference store, a reachable network and an ad network
// whose loads take exactly `loadDelay` and never fail unless a test says so.
class AdTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Engine::Network::OverrideReachable(true);
        Engine::MediationConsent::Reset();
        SetCountry("US");
        settings = Engine::AdNetworkSettings::Current();
        // Equal bounds leave no spread, so a load takes half a second, or 30 frames.
        settings->loadDelayMin = settings->loadDelayMax = 0.5f;
        settings->loadFailRate = 0;
        settings->showFailRate = 0;
        settings->openDelay = 0.1f;
        settings->interstitialCloseDelay = 0.5f;
        settings->videoSeconds = 1.0f;
        settings->autoCloseDelay = 0.2f;
        // The lambda reads clockOffset on each call, so a test moves time by assigning the field.
        // It holds this, which is why TearDown removes it.
        Tavix::TimeUtil::SetClock([this] { return clockStart + std::chrono::seconds(clockOffset); });
    }
    void TearDown() override {
        // The service goes first, while the network override, clock and store it was using are
        // still in place.
        service.reset();
        Engine::Network::OverrideReachable(std::nullopt);
        Tavix::TimeUtil::SetClock(nullptr);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // LC_ALL belongs to the whole process, so SetUp sets US again for each test. The country is
    // asked for right after the change, before a service can use it.
    static void SetCountry(const char* country) {
        setenv("LC_ALL", (std::string("en_") + country + ".UTF-8").c_str(), 1);
        Tavix::DeviceUtil::GetCountryCode(true);
    }

    Tavix::AdServiceNetwork& Start() {
        service = std::make_unique<Tavix::AdServiceNetwork>();
        service->Init({{"BANNER", "banner-unit"}, {"INTERSTITIAL", "inter-unit"}, {"VIDEO", "video-unit"}}, true);
        return *service;
    }
    // Adding 0.5 rounds to the nearest frame count: Run(0.1f) is 6 frames and Run(1.0f) is 60.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Steps until the completion has answered (at most `limit` seconds).
    void RunUntilAnswered(float limit = 30) {
        for (float t = 0; t < limit && answers.empty(); t += kFrame) world.Step(kFrame);
    }
    // Answers are appended, so a test sees how often a completion ran as well as its value.
    Tavix::AdServiceImpl::Completion Record() {
        return [this](bool ok) { answers.push_back(ok); };
    }

    Engine::World world;
    std::shared_ptr<Engine::AdNetworkSettings> settings;
    std::unique_ptr<Tavix::AdServiceNetwork> service;
    std::vector<bool> answers;
    Tavix::TimeUtil::TimePoint clockStart = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    int clockOffset = 0;
};
