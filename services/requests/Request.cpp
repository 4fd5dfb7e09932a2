/*
 * Carries a request from its form to its end. Start numbers it, completes the form and runs
 * ProcRequest, which sends, waits and sorts the outcome. A usable reply goes through TakeReply or
 * DeliverJson and ends in Finish; a failure goes through ProcError to another send, a confirmation
 * callback or FinalFailure. ended_ marks a request that is over, and ProcRequest tests it after
 * waiting for the reply, since Kill may come in between. The form must be set before Start, which
 * completes it once for all attempts.
 */
#include "services/requests/Request.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/text/Culture.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/device/DeviceUtil.h"
#include "services/requests/JsonExtensions.h"
#include "services/requests/RequestManager.h"

namespace Tavix {
namespace {

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// The UTC date and time in the invariant general form, "MM/dd/yyyy HH:mm:ss".
std::string NowText() {
    using namespace std::chrono;
    auto now = floor<seconds>(TimeUtil::Now());
    auto day = floor<days>(now);
    year_month_day ymd{day};
    hh_mm_ss hms{now - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return buf;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http", 0) == 0; }

}  // namespace

Request& Request::SetRetryLimit(int32_t limit) { retryLimit = limit; return *this; }
Request& Request::SetHttpMethod(HttpMethod m) { method = m; return *this; }
Request& Request::SetSecureMode(bool on) { secure = on; return *this; }
Request& Request::SetResponseType(ResponseType type) { responseType = type; return *this; }
Request& Request::SetUrl(std::string address) { url = std::move(address); return *this; }
Request& Request::SetFormData(std::shared_ptr<Engine::HttpForm> form) {
    formData = std::move(form);
    if (formData) method = HttpMethod::Post;
    return *this;
}
Request& Request::SetHeaders(std::optional<Headers> h) { headers = std::move(h); return *this; }
Request& Request::SetCacheVersion(int32_t version) { cache = version; return *this; }
Request& Request::SetRetryConfirmCallback(RetryConfirmCallback cb) { onRetryConfirm = std::move(cb); return *this; }
Request& Request::SetFailureCallback(FailureCallback cb) { onFailure = std::move(cb); return *this; }
Request& Request::SetSuccessCallback(SuccessCallback cb) { onSuccess = std::move(cb); return *this; }

void Request::Start() {
    REQ_ID += 1;
    // After 1000 comes 0, so a number can repeat in a long session.
    if (REQ_ID > 1000) REQ_ID = 0;
    reqId = REQ_ID;
    retryCount_ = 0;
    CheckFormData();
    StartRoutine("ProcRequest", ProcRequest(false));
}

void Request::OnDestroy() {
    // Set before Release, so a routine that resumes later stops instead of handling the aborted
    // send.
    ended_ = true;
    Release();
}

void Request::Release() {
    if (www) www->Abort();
    www.reset();
    onRetryConfirm = nullptr;
    onFailure = nullptr;
    onSuccess = {};
}

void Request::CheckFormData() {
    // A Post without a form gets one, so that it can carry the request number; a Get without a
    // form carries none.
    if (method == HttpMethod::Post && !formData) {
        formData = std::make_shared<Engine::HttpForm>();
        formData->AddField("_now", NowText());
    }
    if (!formData) return;
    formData->AddField("ZRI", std::to_string(REQ_ID));
    if (!secure) return;
    // The number is added before this point so that it lies inside the encrypted body. The inner
    // content type travels in _H, because the envelope is encoded with a type of its own.
    auto encoded = formData->Encode();
    auto envelope = std::make_shared<Engine::HttpForm>();
    envelope->AddField("_E", "1");
    envelope->AddField("_H", encoded.contentType);
    envelope->AddField("_P", ConvertUtil::EncryptData(std::string(encoded.body.begin(), encoded.body.end()), {}, false));
    formData = std::move(envelope);
}

double Request::TimeOut() const {
    if (timeOutOverride) return *timeOutOverride;
    if (responseType == ResponseType::Bundle) return isFontBundle ? TIME_OUT_FONT_BUNDLE : TIME_OUT_BUNDLE;
    return TIME_OUT;
}

Engine::Routine Request::ProcRequest(bool waitFrame) {
    // A re-send starts on a later frame, so a request that keeps failing at once never loops
    // within one frame.
    if (waitFrame) co_await Engine::NextFrame{};
    if (!DeviceUtil::CanUseInternet()) {
        ++unsentFailures_;
        ProcError("1");
        co_return;
    }
    // An empty url, for example, is refused here and reported as code 0, Unknown.
    if (!IsWebAddress(url) && url.size() <= 9) {
        ++unsentFailures_;
        ProcError("0");
        co_return;
    }
    // Must be set before TimeOut() reads it. ProcError also reads it and then gives up without a
    // re-send.
    isFontBundle = url.find("/font/") != std::string::npos;
    ++retryCount_;
    reqTimeUTC = TimeUtil::GetTimeStamp();
    reqTime = Engine::Time::realtimeSinceStartup();

    Engine::HttpRequest req;
    req.url = url;
    // The presence of a form, not the method field, makes the send a Post. Texture and Bundle
    // requests leave the form out, even one built by CheckFormData.
    bool sendsForm = formData && responseType != ResponseType::Texture && responseType != ResponseType::Bundle;
    if (sendsForm) {
        auto encoded = formData->Encode();
        req.method = Engine::HttpMethod::Post;
        req.body = std::move(encoded.body);
        req.contentType = std::move(encoded.contentType);
    }
    if (headers)
        for (const auto& [name, value] : *headers) req.SetHeader(name, value);
    req.timeoutSeconds = TimeOut();
    auto attempt = Engine::HttpClient::Shared().Send(std::move(req));
    www = attempt;
    Engine::HttpOperation* inFlight = attempt.get();
    Engine::WaitUntil wait([inFlight] { return inFlight->isDone(); });
    co_await wait;
    if (ended_ || isDestroyed()) co_return;

    const Engine::HttpResponse& resp = attempt->response();
    if (resp.isNetworkError() || resp.isHttpError() || !resp.errorText.empty()) {
        std::string code;
        // The connection is tested first, so a time-out while offline is reported as Offline and
        // not as RequestTimeout.
        if (!DeviceUtil::CanUseInternet()) code = "1";
        else if (resp.result == Engine::HttpResult::TimedOut || resp.status == 408) code = "408";
        else code = resp.errorText;
        ProcError(code);
    } else if (responseType == ResponseType::Json) {
        std::string text = Trim(resp.text());
        if (text.empty()) {
            // errorText is empty on this path, so a blank reply becomes code 0, Unknown. Unlike an
            // unreadable reply, it may be sent again.
            ProcError(resp.errorText);
        } else {
            bool readable = true;
            if (secure) {
                try {
                    text = ConvertUtil::DecryptData(text, {}, false);
                } catch (const std::exception&) {
                    readable = false;
                }
            }
            nlohmann::json object;
            if (readable && (text.rfind('{', 0) == 0 || text.rfind('[', 0) == 0))
                object = nlohmann::json::parse(text, nullptr, false);
            // A list or a text that is not JSON ends the request like any unreadable reply.
            if (!object.is_object()) {
                ProcParseError();
            } else {
                co_await Engine::EndOfFrame{};
                // The request may have been killed while it waited for the end of the frame.
                if (ended_ || isDestroyed()) co_return;
                DeliverJson(object);
            }
        }
    } else {
        TakeReply(resp);
    }
    // A callback run above may have killed the request, or a failure may have ended it.
    if (ended_ || isDestroyed()) co_return;
    if (www == attempt) www.reset();
    // After a failure success is still false, so the component stays for a re-send, an answer
    // through Retry, or LazyDestroy.
    if (success) Finish();
}

bool Request::TakeReply(const Engine::HttpResponse& resp) {
    switch (responseType) {
        case ResponseType::Bundle:
        case ResponseType::Byte:
            Deliver(resp.body);
            return true;
        case ResponseType::Texture: {
            std::shared_ptr<Engine::Texture> texture;
            try {
                texture = std::make_shared<Engine::Texture>(Engine::Png::Decode(resp.body));
            } catch (const std::exception&) {
                ProcParseError();
                return false;
            }
            Deliver(texture);
            return true;
        }
        case ResponseType::Text: {
            std::string text = Trim(resp.text());
            if (text.empty()) {
                ProcError(resp.errorText);
                return false;
            }
            Deliver(text);
            return true;
        }
        case ResponseType::Json: break;
    }
    return false;
}

void Request::Deliver(const std::variant<Bytes, std::shared_ptr<Engine::Texture>, std::string>& reply) {
    // Set before the callback is looked at, so a reply with no callback, or one of another kind,
    // still ends the request.
    success = true;
    RequestManager::AddLatency(url, reqTimeUTC, Engine::Time::realtimeSinceStartup() - reqTime, 0);
    // The copy keeps the function alive while it runs, since a callback that calls Kill clears
    // onSuccess.
    auto cb = onSuccess;
    if (std::holds_alternative<std::monostate>(cb)) return;
    if (auto* bytes = std::get_if<Bytes>(&reply)) {
        if (auto* f = std::get_if<ByteCallback>(&cb)) return (*f)(*bytes);
    } else if (auto* tex = std::get_if<std::shared_ptr<Engine::Texture>>(&reply)) {
        if (auto* f = std::get_if<TextureCallback>(&cb)) return (*f)(*tex);
    } else if (auto* text = std::get_if<std::string>(&reply)) {
        if (auto* f = std::get_if<TextCallback>(&cb)) return (*f)(*text);
    }
    Engine::Log::Error("[TAVIX::Request] success callback does not take this reply kind: url = " + url);
}

void Request::DeliverJson(const nlohmann::json& object) {
    int32_t serverTime = 0;
    try {
        // Read before success is set, so a "_tm" that does not parse ends the request as a
        // failure.
        serverTime = JsonExtensions::GetInt(object, "_tm", 0);
    } catch (const std::exception&) {
        ProcParseError();
        return;
    }
    success = true;
    RequestManager::AddLatency(url, reqTimeUTC, Engine::Time::realtimeSinceStartup() - reqTime, serverTime);
    std::string err = JsonExtensions::GetString(object, "error", "");
    // The server's own error still counts as a finished exchange: onFailure is called, success
    // stays true and nothing is sent again. An error of 1, as number or string, gives
    // Unauthorized; 7 gives InternalServerError.
    if (!err.empty()) {
        auto cb = onFailure;
        if (cb) cb(err == "1" ? HttpError::Unauthorized : HttpError::InternalServerError);
        return;
    }
    auto cb = onSuccess;
    if (auto* f = std::get_if<JsonCallback>(&cb)) (*f)(object);
    else if (!std::holds_alternative<std::monostate>(cb))
        Engine::Log::Error("[TAVIX::Request] success callback does not take this reply kind: url = " + url);
}

void Request::LogStep(const char* step) const {
    Engine::Log::Warning("[TAVIX::Request] " + std::string(step) + "(id=" + std::to_string(reqId) +
                         "):: url = " + url);
}

void Request::ProcError(const std::string& errorCode) {
    LogStep("ProcError");
    // Stops the current run before a new one can start under the same name.
    StopRoutine("ProcRequest");
    std::string text = Trim(errorCode.empty() ? std::string("0") : errorCode);
    errorDescription_ = text;
    // "503 Service Unavailable" is cut to "503" and gives ServiceUnavailable. "404" matches no
    // code and text such as "Con" is no number, so both give InternalServerError.
    // errorDescription_ keeps the uncut text.
    if (text.size() > 3) text = text.substr(0, 3);
    int value = 0;
    std::optional<HttpError> code;
    if (Culture::TryParseInt(text, value)) code = HttpErrorFromValue(value);
    error_ = code.value_or(HttpError::InternalServerError);

    if (isFontBundle || error_ == HttpError::Unauthorized || error_ == HttpError::Forbidden)
        return FinalFailure(error_);
    // With a confirmation callback these two codes ask the caller whatever the retry limit is. The
    // request then stays idle until Retry or Kill is called.
    if ((error_ == HttpError::Offline || error_ == HttpError::RequestTimeout) && onRetryConfirm) {
        auto cb = onRetryConfirm;
        cb(*this);
        return;
    }
    // A limit of 3 means three attempts in all: counts 1 and 2 lead to another, and 3 ends the
    // request. -1 sets no limit.
    if (retryLimit == -1 || retryCount_ + unsentFailures_ < retryLimit) {
        if (onRetryConfirm) {
            auto cb = onRetryConfirm;
            cb(*this);
        } else {
            StartRoutine("ProcRequest", ProcRequest(true));
        }
        return;
    }
    FinalFailure(error_);
}

void Request::ProcParseError() {
    LogStep("ProcParseError");
    FinalFailure(HttpError::InternalServerError);
}

void Request::FinalFailure(HttpError code) {
    auto cb = onFailure;
    if (cb) cb(code);
    // The callback may already have killed the request, which leaves nothing to clean up.
    if (ended_ || isDestroyed()) return;
    ended_ = true;
    // Cleanup waits for the end of the frame, so the callers still running above finish with the
    // request intact.
    StartRoutine("LazyDestroy", LazyDestroy());
}

Engine::Routine Request::LazyDestroy() {
    co_await Engine::EndOfFrame{};
    if (isDestroyed()) co_return;
    Release();
    Engine::Destroy(this);
}

// Runs as the last step of ProcRequest, so unlike Kill it stops no routine.
void Request::Finish() {
    ended_ = true;
    Release();
    Engine::Destroy(this);
}

void Request::Retry(bool forceRetry) {
    if (ended_ || isDestroyed()) return;
    // error_ still holds the code ProcError stored before it asked for confirmation.
    if (!forceRetry) return FinalFailure(error_);
    // When the first send timed out, the next one reports when that send began. The check for FZE
    // keeps a second Retry from adding the fields twice.
    if (formData && error_ == HttpError::RequestTimeout && retryCount_ == 1 && !formData->Find("FZE")) {
        formData->AddField("FZE", "1");
        formData->AddField("FZERT", Culture::FormatFloat(reqTime));
        formData->AddField("FZEUT", std::to_string(reqTimeUTC));
    }
    // Two Retry calls in a row thus leave one pending send, not two.
    StopRoutine("ProcRequest");
    StartRoutine("ProcRequest", ProcRequest(true));
}

void Request::Kill() {
    if (isDestroyed()) return;
    ended_ = true;
    // Routines stop before Release aborts the send, so the abort is not handled as a failed
    // attempt.
    StopAllRoutines();
    Release();
    Engine::Destroy(this);
}

}  // namespace Tavix
