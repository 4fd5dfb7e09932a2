#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// How an exchange ended.
enum class HttpResult {
    Ok,            // a reply arrived (any status; see isHttpError)
    NetworkError,  // no reply: name lookup, connection, TLS, protocol or a refused address
    TimedOut,      // the client's time-out ran out first
    TooLarge,      // the body passed the request's size cap
    Aborted,       // the caller aborted it
};

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    long status = 0;  // the final status after redirects; 0 without a reply
    std::vector<std::pair<std::string, std::string>> headers;  // of the final reply, names in lower case
    std::vector<uint8_t> body;
    std::string effectiveUrl;
    // Empty on success. For an HTTP error status: the status and its reason ("503 Service
    // Unavailable"); otherwise the client's description of the failure.
    std::string errorText;

    bool isNetworkError() const { return result != HttpResult::Ok; }
    bool isHttpError() const { return result == HttpResult::Ok && status >= 400; }
    bool ok() const { return result == HttpResult::Ok && status < 400; }
    std::string text() const { return std::string(body.begin(), body.end()); }
    // The value of the first header of that name (any case), or nullptr.
    const std::string* Header(const std::string& name) const;
};

}  // namespace Engine
