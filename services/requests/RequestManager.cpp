/*
 * Turns the many ways of asking for a web reply into configured Request components on the
 * manager's single object. The short overloads fill in defaults and pass on to the widest one,
 * which packs its arguments into a Spec for Make, and Make creates the request and applies the
 * settings. Nothing here starts a request, since it starts by itself a little later, so its
 * settings must be in place right after creation. Separately, a shared list gathers round-trip
 * times until GetLatency hands them over as text.
 */
#include "services/requests/RequestManager.h"

#include <cmath>

namespace Tavix {

using Kind = Request::ResponseType;
using M = Request::HttpMethod;

// Built on the first call and kept until the program ends. Callers get a reference to this one
// list, so AddLatency and GetLatency work on the same records; there is no lock around it.
std::vector<LatencyInfo>& RequestManager::latencyList() {
    static std::vector<LatencyInfo> list;
    return list;
}

Request* RequestManager::CreateRequest() { return instance()->AddComponent<Request>(); }

// The callbacks come as confirm, failure, success, the reverse of the public methods' order. The
// spec is taken by value so that its strings, form and headers can be moved on. The pointer is
// returned for settings that Spec does not hold, such as the bundle version.
Request* RequestManager::Make(Spec spec, Confirm r, Failure f, Request::SuccessCallback s) {
    Request* req = CreateRequest();
    req->SetResponseType(spec.kind)
        .SetHttpMethod(spec.method)
        .SetUrl(std::move(spec.url))
        .SetFormData(std::move(spec.data))
        .SetHeaders(std::move(spec.headers))
        .SetSecureMode(spec.secure)
        .SetRetryLimit(spec.retry)
        .SetRetryConfirmCallback(std::move(r))
        .SetFailureCallback(std::move(f))
        .SetSuccessCallback(std::move(s));
    return req;
}

// Bundles ask for a retry limit of 3, where the Fetch kinds default to 0.
Request* RequestManager::GetBundle(const std::string& url, int32_t version, Request::ByteCallback s, Failure f,
                                   Confirm r) {
    Request* req = Make({Kind::Bundle, M::Get, url, nullptr, std::nullopt, false, 3}, std::move(r), std::move(f),
                        std::move(s));
    // Still in time, because the request has not started when Make returns.
    req->SetCacheVersion(version);
    return req;
}

// The shorter forms forward to the widest one. Spelling out nullptr for the form and 0 for the
// retry limit gives the call seven arguments, which selects that overload.
template <Kind K, class Callback>
void RequestManager::Fetch<K, Callback>::operator()(const std::string& url, Callback s, Failure f, Confirm r) const {
    (*this)(M::Get, url, nullptr, 0, std::move(s), std::move(f), std::move(r));
}
template <Kind K, class Callback>
void RequestManager::Fetch<K, Callback>::operator()(Method method, const std::string& url, Callback s, Failure f,
                                                    Confirm r) const {
    (*this)(method, url, nullptr, 0, std::move(s), std::move(f), std::move(r));
}
template <Kind K, class Callback>
void RequestManager::Fetch<K, Callback>::operator()(Method method, const std::string& url, Form data, Callback s,
                                                    Failure f, Confirm r) const {
    (*this)(method, url, std::move(data), 0, std::move(s), std::move(f), std::move(r));
}
template <Kind K, class Callback>
void RequestManager::Fetch<K, Callback>::operator()(Method method, const std::string& url, Form data, int32_t retry,
                                                    Callback s, Failure f, Confirm r) const {
    // These kinds pass no headers and leave secure mode off. The pointer from Make is dropped, so
    // callers cannot adjust the request afterwards.
    Make({K, method, url, std::move(data), std::nullopt, false, retry}, std::move(r), std::move(f), std::move(s));
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind needs its own line as well as a constant in the class.
template struct RequestManager::Fetch<Kind::Byte, Request::ByteCallback>;
template struct RequestManager::Fetch<Kind::Texture, Request::TextureCallback>;
template struct RequestManager::Fetch<Kind::Text, Request::TextCallback>;

// JSON calls default to Post even without a form, unlike the Fetch kinds, which default to Get.
// Only the widest overload lets the caller choose the method and the retry limit.
void RequestManager::GetJson(const std::string& url, Request::JsonCallback s, Failure f, Confirm r) {
    GetJson(M::Post, url, nullptr, std::nullopt, false, 0, std::move(s), std::move(f), std::move(r));
}
void RequestManager::GetJson(const std::string& url, Form data, Request::JsonCallback s, Failure f, Confirm r) {
    GetJson(M::Post, url, std::move(data), std::nullopt, false, 0, std::move(s), std::move(f), std::move(r));
}
void RequestManager::GetJson(const std::string& url, Form data, bool secure, Request::JsonCallback s, Failure f,
                             Confirm r) {
    GetJson(M::Post, url, std::move(data), std::nullopt, secure, 0, std::move(s), std::move(f), std::move(r));
}
void RequestManager::GetJson(const std::string& url, Form data, std::optional<Request::Headers> headers, bool secure,
                             Request::JsonCallback s, Failure f, Confirm r) {
    GetJson(M::Post, url, std::move(data), std::move(headers), secure, 0, std::move(s), std::move(f), std::move(r));
}
void RequestManager::GetJson(Method method, const std::string& url, Form data,
                             std::optional<Request::Headers> headers, bool secure, int32_t retry,
                             Request::JsonCallback s, Failure f, Confirm r) {
    Make({Kind::Json, method, url, std::move(data), std::move(headers), secure, retry}, std::move(r), std::move(f),
         std::move(s));
}

void RequestManager::AddLatency(const std::string& url, int32_t reqTimeUTC, float latencySeconds,
                                int32_t reqTimeServerUTC) {
    if (!useRecordRTT) return;
    // The braces put the server time before the duration, although it is the last parameter.
    // Milliseconds are rounded down: 0.2579 s gives 257.9 and is stored as 257.
    latencyList().push_back(
        {url, reqTimeUTC, reqTimeServerUTC, static_cast<int32_t>(std::floor(static_cast<double>(latencySeconds) * 1000.0))});
}

std::string RequestManager::GetLatency() {
    std::string out;
    for (const auto& info : latencyList()) {
        // The separator goes in only once there is text before it, so records A, B and C give
        // A@B@C, and an empty list gives an empty string.
        if (!out.empty()) out += "@";
        out += info.ToString();
    }
    // Cleared after the text is built, so the next call reports just what was added since.
    latencyList().clear();
    return out;
}

}  // namespace Tavix
