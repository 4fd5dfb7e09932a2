#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "runtime/singletons/SingletonMB.h"
#include "services/requests/LatencyInfo.h"
#include "services/requests/Request.h"

namespace Tavix {

// Makes requests on one long-lived object and keeps the optional latency records.
class RequestManager : public SingletonMB<RequestManager> {
public:
    using Form = std::shared_ptr<Engine::HttpForm>;
    using Method = Request::HttpMethod;
    using Failure = Request::FailureCallback;
    using Confirm = Request::RetryConfirmCallback;

    static inline bool useRecordRTT = false;
    static std::vector<LatencyInfo>& latencyList();

    // A new request on the manager's object; it starts by itself before its first frame, so
    // set-up calls made right after take effect.
    static Request* CreateRequest();

    static Request* GetBundle(const std::string& url, int32_t version, Request::ByteCallback s = {}, Failure f = {},
                              Confirm r = {});

    // The byte, texture and text requests take the same four forms and differ only in the kind of
    // reply. A call without a method is a Get, one without a form sends none, and one without a
    // retry limit has a limit of 0.
    template <Request::ResponseType K, class Callback>
    struct Fetch {
        void operator()(const std::string& url, Callback s = {}, Failure f = {}, Confirm r = {}) const;
        void operator()(Method method, const std::string& url, Callback s = {}, Failure f = {}, Confirm r = {}) const;
        void operator()(Method method, const std::string& url, Form data, Callback s = {}, Failure f = {},
                        Confirm r = {}) const;
        void operator()(Method method, const std::string& url, Form data, int32_t retry, Callback s = {},
                        Failure f = {}, Confirm r = {}) const;
    };
    static constexpr Fetch<Request::ResponseType::Byte, Request::ByteCallback> GetByte{};
    static constexpr Fetch<Request::ResponseType::Texture, Request::TextureCallback> GetTexture{};
    static constexpr Fetch<Request::ResponseType::Text, Request::TextCallback> GetText{};

    static void GetJson(const std::string& url, Request::JsonCallback s = {}, Failure f = {}, Confirm r = {});
    static void GetJson(const std::string& url, Form data, Request::JsonCallback s = {}, Failure f = {},
                        Confirm r = {});
    static void GetJson(const std::string& url, Form data, bool secure, Request::JsonCallback s = {}, Failure f = {},
                        Confirm r = {});
    static void GetJson(const std::string& url, Form data, std::optional<Request::Headers> headers, bool secure,
                        Request::JsonCallback s = {}, Failure f = {}, Confirm r = {});
    static void GetJson(Method method, const std::string& url, Form data, std::optional<Request::Headers> headers,
                        bool secure, int32_t retry, Request::JsonCallback s = {}, Failure f = {}, Confirm r = {});

    // Records one round trip while useRecordRTT is set; latencySeconds becomes whole milliseconds.
    static void AddLatency(const std::string& url, int32_t reqTimeUTC, float latencySeconds, int32_t reqTimeServerUTC);
    // Every record's text joined by "@", oldest first; the list is emptied.
    static std::string GetLatency();

private:
    struct Spec {
        Request::ResponseType kind;
        Method method;
        std::string url;
        Form data;
        std::optional<Request::Headers> headers;
        bool secure;
        int32_t retry;
    };
    static Request* Make(Spec spec, Confirm r, Failure f, Request::SuccessCallback s);
};

}  // namespace Tavix
