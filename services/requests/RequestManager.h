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

    static void GetByte(const std::string& url, Request::ByteCallback s = {}, Failure f = {}, Confirm r = {});
    static void GetByte(Method method, const std::string& url, Request::ByteCallback s = {}, Failure f = {},
                        Confirm r = {});
    static void GetByte(Method method, const std::string& url, Form data, Request::ByteCallback s = {},
                        Failure f = {}, Confirm r = {});
    static void GetByte(Method method, const std::string& url, Form data, int32_t retry, Request::ByteCallback s = {},
                        Failure f = {}, Confirm r = {});

    static void GetTexture(const std::string& url, Request::TextureCallback s = {}, Failure f = {}, Confirm r = {});
    static void GetTexture(Method method, const std::string& url, Request::TextureCallback s = {}, Failure f = {},
                           Confirm r = {});
    static void GetTexture(Method method, const std::string& url, Form data, Request::TextureCallback s = {},
                           Failure f = {}, Confirm r = {});
    static void GetTexture(Method method, const std::string& url, Form data, int32_t retry,
                           Request::TextureCallback s = {}, Failure f = {}, Confirm r = {});

    static void GetText(const std::string& url, Request::TextCallback s = {}, Failure f = {}, Confirm r = {});
    static void GetText(Method method, const std::string& url, Request::TextCallback s = {}, Failure f = {},
                        Confirm r = {});
    static void GetText(Method method, const std::string& url, Form data, Request::TextCallback s = {},
                        Failure f = {}, Confirm r = {});
    static void GetText(Method method, const std::string& url, Form data, int32_t retry, Request::TextCallback s = {},
                        Failure f = {}, Confirm r = {});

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
