#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/UdpSocket.h"
#include "runtime/singletons/SingletonMB.h"
#include "services/time/NTPPacket.h"
#include "services/time/NTPServer.h"

namespace Tavix {

// The current time from public time servers, independent of the device clock: one good reply,
// then that time plus the real time elapsed since. Servers that answer well are asked first; their
// scores outlast the run. Each query runs on a worker thread that owns only its own query state,
// so an abandoned worker can finish late without touching the service; everything else runs on
// the main thread.
class NTPService : public SingletonMB<NTPService> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using FetchCallback = std::function<void(TimePoint)>;

    static constexpr const char* NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
    static constexpr int32_t BASE_SCORE = 100;
    static constexpr int32_t INCR_SCORE = 11;
    static constexpr int32_t DECR_SCORE = 7;
    static constexpr int32_t MAX_SCORE = 9999;

    NTPService() = default;
    ~NTPService() override;

    // Receive time-out of a query and the tick of the fetch routine, in seconds.
    int timeout = 3;
    // Every server ever scored, in the order first seen.
    std::vector<std::pair<std::string, int32_t>> scores;
    // The servers still to try, best first.
    std::vector<NTPServer> servers;
    Engine::RoutineHandle fetchRoutine;
    std::string host;
    bool isRequesting = false;
    Engine::RoutineHandle responseRoutine;
    // Unscaled seconds since start-up when the reply was taken over.
    double receivedTime = 0;
    TimePoint ntpDateTime{};
    FetchCallback onFetched;

    void Init();
    // Calls back with `now` once a server has answered (at once when one already has and
    // forceFetch is not set). A fetch under way is abandoned and its callback never called.
    void Fetch(FetchCallback callback, bool forceFetch = false);
    // The network time when fetched, else the device clock.
    TimePoint now() const;
    bool isFetched() const { return isFetched_; }
    void Clear();
    void ClearRequestThread();

    void LoadScores();
    void SaveScores();
    void MakeServerList();
    void TryRequest();
    // The score of a host; BASE_SCORE when it has none.
    int32_t ScoreOf(const std::string& name) const;

    void OnDestroy() override { Clear(); }
    void OnApplicationQuit() override { Clear(); }

private:
    // State shared between the main thread and one worker.
    struct Query {
        std::string host;
        uint16_t port = 0;
        int timeoutSeconds = 0;
        uint64_t nonce = 0;

        std::mutex mutex;  // guards the three below
        bool aborted = false;
        bool resolving = false;
        Engine::UdpSocket sock;

        // Written by the worker before the flag that publishes them.
        std::array<uint8_t, 512> ntpData{};
        size_t length = 0;
        std::string error;
        std::atomic<bool> isReceived{false};
        std::atomic<bool> isFailed{false};
    };

    static void Request(const std::shared_ptr<Query>& query);
    Engine::Routine DoFetch();
    Engine::Routine DoWaitResponse();
    std::vector<std::pair<std::string, int32_t>>::iterator FindScore(const std::string& name);
    void SetScore(const std::string& name, int32_t value);
    void ApplyScore(const std::string& name, int64_t delta);
    void Penalise(const std::string& reason);
    // Wakes the worker and lets its thread go: joined when it is about to end, left to finish on
    // its own while it waits on name resolution (which cannot be interrupted).
    void ReleaseWorker();

    bool inited_ = false;
    bool isFetched_ = false;
    std::shared_ptr<Query> query_;
    std::thread requestThread_;
};

}  // namespace Tavix
