#pragma once
#include <memory>
#include <string>

#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/CancelToken.h"
#include "engine/tasks/Task.h"

namespace Engine {

// HTTP over libcurl's multi interface: exchanges progress only when the client is polled, so
// no thread of ours runs per request and replies land on the polling thread.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();  // aborts what is still in flight
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses. It is polled at the start of every frame of the running world.
    static HttpClient& Shared();

    // Whether the address names a reserved host that no lookup answers (a ".invalid" name) and
    // no proxy is set that could answer for it: such a request fails at once.
    static bool NeverResolves(const std::string& url);

    std::shared_ptr<HttpOperation> Send(HttpRequest request);
    // Moves every exchange on as far as it can without blocking and finishes those that ended.
    void Poll();
    // Blocks until a socket is ready or timeoutMs passed, then polls (tools and tests; the
    // game never blocks its frame on the network).
    void Wait(int timeoutMs);
    int inFlight() const;
    void AbortAll();

    // Awaitable exchange on the frame loop. A token that fires aborts the exchange and ends
    // the task as cancelled.
    Task<HttpResponse> Fetch(HttpRequest request, CancelToken token = {});

    struct Impl;

private:
    void AttachToWorld();
    std::shared_ptr<Impl> impl_;
    bool shared_ = false;
};

}  // namespace Engine
