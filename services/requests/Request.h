#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpOperation.h"
#include "services/requests/HttpError.h"

namespace Engine {
class Texture;
}

namespace Tavix {

// One request from its first attempt to its end: the form with its request number (inside
// the secure envelope when asked), the attempts, the failure codes and re-sends, and the
// reply in the caller's kind. It lives on the request manager's object and removes itself.
class Request : public Engine::Component {
public:
    enum class HttpMethod : int32_t { Get = 0, Post = 1 };
    enum class ResponseType : int32_t { Bundle = 0, Byte = 1, Texture = 2, Text = 3, Json = 4 };

    using Bytes = std::vector<uint8_t>;
    using Headers = std::map<std::string, std::string>;
    using ByteCallback = std::function<void(const Bytes&)>;
    using TextureCallback = std::function<void(std::shared_ptr<Engine::Texture>)>;
    using TextCallback = std::function<void(const std::string&)>;
    using JsonCallback = std::function<void(const nlohmann::json&)>;
    // Bundle and Byte replies both arrive as bytes; the other kinds as the matching type.
    using SuccessCallback = std::variant<std::monostate, ByteCallback, TextureCallback, TextCallback, JsonCallback>;
    using FailureCallback = std::function<void(HttpError)>;
    using RetryConfirmCallback = std::function<void(Request&)>;

    static inline int32_t REQ_ID = 0;
    static constexpr int TIME_OUT = 37;
    static constexpr int TIME_OUT_BUNDLE = 87;
    static constexpr int TIME_OUT_FONT_BUNDLE = 120;
    // Replaces every attempt's time-out (seconds); for tests and tools that cannot wait the
    // real time-outs. Nothing in the game sets it.
    static inline std::optional<double> timeOutOverride;

    int32_t reqId = 0;
    int32_t retryLimit = 3;
    int32_t reqTimeUTC = 0;
    float reqTime = 0.0f;
    HttpMethod method = HttpMethod::Get;
    bool secure = false;
    ResponseType responseType = ResponseType::Byte;
    std::string url;
    std::shared_ptr<Engine::HttpForm> formData;
    std::optional<Headers> headers;
    int32_t cache = 0;
    bool isFontBundle = false;
    std::shared_ptr<Engine::HttpOperation> www;
    RetryConfirmCallback onRetryConfirm;
    FailureCallback onFailure;
    SuccessCallback onSuccess;
    bool success = false;

    int32_t retryCount() const { return retryCount_; }
    void retryCount(int32_t v) { retryCount_ = v; }
    HttpError error() const { return error_; }
    void error(HttpError e) { error_ = e; }
    const std::string& errorDescription() const { return errorDescription_; }
    void errorDescription(std::string d) { errorDescription_ = std::move(d); }

    Request& SetRetryLimit(int32_t limit);
    Request& SetHttpMethod(HttpMethod m);
    Request& SetSecureMode(bool on);
    Request& SetResponseType(ResponseType type);
    Request& SetUrl(std::string address);
    // A given form also makes the method Post.
    Request& SetFormData(std::shared_ptr<Engine::HttpForm> form);
    Request& SetHeaders(std::optional<Headers> h);
    Request& SetCacheVersion(int32_t version);
    Request& SetRetryConfirmCallback(RetryConfirmCallback cb);
    Request& SetFailureCallback(FailureCallback cb);
    Request& SetSuccessCallback(SuccessCallback cb);

    // The answer to a retry confirmation: true sends again (on a later frame), false reports
    // the failure.
    void Retry(bool forceRetry);
    // Ends the request at once from any state; no callback is called.
    void Kill();
    static int32_t getLastRequestID() { return REQ_ID; }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ProcRequest(bool waitFrame);
    Engine::Routine LazyDestroy();
    void CheckFormData();
    void ProcError(const std::string& errorCode);
    void ProcParseError();
    void FinalFailure(HttpError code);
    void ResendLater();
    bool TakeReply(const Engine::HttpResponse& response);
    void DeliverJson(const nlohmann::json& object);
    void Deliver(const std::variant<Bytes, std::shared_ptr<Engine::Texture>, std::string>& reply);
    void Finish();
    // Drops the web request (aborting it when still in flight) and the three callbacks.
    void Release();
    void LogStep(const char* step) const;
    double TimeOut() const;

    int32_t retryCount_ = 0;
    // Failures before a send (offline, bad address) raise no attempt count, yet count toward
    // the retry limit so the re-sends stay bounded.
    int32_t unsentFailures_ = 0;
    HttpError error_ = HttpError::Unknown;
    std::string errorDescription_;
    bool ended_ = false;
};

}  // namespace Tavix
