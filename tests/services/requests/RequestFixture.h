#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/files_temp_dir.h"
#include "runtime/files/AnalyticControlHook.h"
#include "services/requests/Request.h"
#include "services/requests/RequestManager.h"

// A world, an empty data folder and preference store, a network that reads as reachable, and
// a loopback server whose routes each test registers before Start().
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::DataFolder::SetPath(data.path());
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Engine::Network::OverrideReachable(true);
        Tavix::AnalyticControlHook::Install(nullptr);
        Tavix::AnalyticControlHook::ClearKept();
        Tavix::RequestManager::useRecordRTT = false;
        Tavix::RequestManager::latencyList().clear();
    }
    void TearDown() override {
        server.Stop();
        Engine::HttpClient::Shared().AbortAll();
        Tavix::Request::timeOutOverride.reset();
        Engine::Network::OverrideReachable(std::nullopt);
        Engine::DataFolder::SetPath({});
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // Steps frames (with a short real pause, as the exchanges run on real sockets) until done()
    // holds; the limit only keeps a broken request from hanging the suite.
    bool Pump(const std::function<bool()>& done, double limitSeconds = 10.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps a few more frames so anything left over (a second callback, a removal) shows.
    void Settle(int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    int LiveRequests() { return static_cast<int>(world.FindObjectsOfType<Tavix::Request>(true).size()); }

    FilesTempDir data;
    Engine::World world;
    LoopbackHttpServer server;
    Engine::LogCapture log;
};
