#pragma once
#include <cstdint>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

class HttpClient;

// One exchange in flight or finished. Made by HttpClient::Send; the client keeps it alive
// while in flight, so a caller may drop its handle without cutting the exchange short.
class HttpOperation {
public:
    ~HttpOperation();
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    bool isDone() const { return done_; }
    // The reply; complete once isDone.
    const HttpResponse& response() const { return response_; }
    const HttpRequest& request() const { return request_; }
    int64_t bytesReceived() const { return static_cast<int64_t>(response_.body.size()); }
    // Ends the exchange now with HttpResult::Aborted; nothing once it is done.
    void Abort();

    struct Native;

private:
    friend class HttpClient;
    explicit HttpOperation(HttpRequest request);

    HttpRequest request_;
    HttpResponse response_;
    bool done_ = false;
    std::unique_ptr<Native> native_;
};

}  // namespace Engine
