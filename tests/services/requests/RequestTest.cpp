/*
 * Runs the request service against a loopback HTTP server and checks what a request sends, how its
 * reply or failure is reported and when it is sent again. Most tests build a request with Make,
 * which points its callbacks at an Outcome, then step the world until an answer has come and no
 * request object is left. Callbacks and limits have to be set before that stepping, since it
 * carries the request forward. The server's record shows what went over the wire, while the
 * captured log also shows failures that never reached it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/text/Culture.h"
#include "engine/core/Time.h"
#include "engine/net/UrlEscape.h"
#include "runtime/cipher/ConvertUtil.h"
#include "services/requests/RequestFixture.h"

using namespace Tavix;
using Kind = Request::ResponseType;

namespace {

// Keeps what the callbacks deliver, split by kind. The callbacks set in Make hold a reference to
// it, so it has to outlive the request.
struct Outcome {
    std::vector<HttpError> failures;
    std::vector<std::string> texts;
    std::vector<nlohmann::json> objects;
    // Adds up all three lists, so a request that reports twice, or both succeeds and fails, shows
    // as 2.
    int answers() const { return static_cast<int>(failures.size() + texts.size() + objects.size()); }
};

class RequestServiceTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        auto& s = server.server();
        // The padding is there to be trimmed: the text callback is expected to get just "hello
        // world".
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("  hello world \r\n\t", "text/plain");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
        // Answers with the text of its "b" query value, so each case names its own reply.
        s.Post("/json", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.has_param("b") ? req.get_param_value("b") : "{\"ok\":1}", "application/json");
        });
        // The font/ group captures nothing, so matches[1] is the status number for both address
        // forms, such as 500 for /font/status/500.
        s.Get(R"(/(?:font/)?status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("no", "text/plain");
        });
        // Half a second outlasts the 0.15 s time-out one test sets, and leaves another test time
        // to kill the request in flight.
        s.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            res.set_content("{}", "application/json");
        });
        // The body on the wire is cipher text, so the request has to decipher it before it can
        // parse the Json.
        s.Post("/secure", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ConvertUtil::EncryptData("{\"v\":2}", {}, false), "text/plain");
        });
        server.Start();
    }

    // The returned reference is good only while the request lives, and a request goes away once it
    // is answered or killed. Tests that look at it later hold an Engine::Ref or keep what they
    // need.
    Request& Make(Kind kind, const std::string& path, Outcome& out) {
        Request* r = RequestManager::CreateRequest();
        // A path with a leading slash gets the server's address in front. Anything else is used as
        // it stands, which lets a test pass a closed port, another scheme or a malformed address.
        r->SetResponseType(kind).SetUrl(path.rfind("/", 0) == 0 ? server.Url(path) : path);
        r->SetFailureCallback([&out](HttpError e) { out.failures.push_back(e); });
        // Json requests are posts, as the manager's factories make them.
        if (kind == Kind::Json) r->SetHttpMethod(Request::HttpMethod::Post);
        if (kind == Kind::Json) r->SetSuccessCallback(Request::JsonCallback([&out](const nlohmann::json& j) { out.objects.push_back(j); }));
        else r->SetSuccessCallback(Request::TextCallback([&out](const std::string& t) { out.texts.push_back(t); }));
        return *r;
    }
    // Waits for the request object to go as well as for the answer, so that one test row can't
    // leave a request behind for the next. ASSERT_TRUE needs a function that returns void.
    void RunToEnd(Outcome& out) {
        ASSERT_TRUE(Pump([&] { return out.answers() > 0 && LiveRequests() == 0; }));
        Settle();
    }
};

TEST_F(RequestServiceTest, RequestNumbersRunToAThousandThenRestartAtZero) {
    // REQ_ID is the last number given out, so 998 makes the next one 999. After 1000 comes 0, not
    // 1001.
    Request::REQ_ID = 998;
    // Each request writes its number into the caller's own form, so keeping the forms lets the
    // test read the numbers after the requests are gone.
    std::vector<std::shared_ptr<Engine::HttpForm>> forms;
    int replies = 0;
    for (int i = 0; i < 4; ++i) {
        forms.push_back(std::make_shared<Engine::HttpForm>());
        RequestManager::GetJson(server.Url("/json"), forms.back(), [&replies](const nlohmann::json&) { ++replies; });
    }
    ASSERT_TRUE(Pump([&] { return replies == 4; }));
    std::vector<std::string> numbers;
    for (const auto& f : forms) numbers.push_back(*f->Find("ZRI"));
    EXPECT_EQ(numbers, (std::vector<std::string>{"999", "1000", "0", "1"}));
    EXPECT_EQ(Request::getLastRequestID(), 1);
}

TEST_F(RequestServiceTest, FormlessJsonPostsNowAndNumberWhileFormlessGetSendsNothing) {
    Outcome json, text;
    Make(Kind::Json, "/json", json);
    // Ends the first request before the second is made, so seen[0] is surely the post and seen[1]
    // the get.
    RunToEnd(json);
    Make(Kind::Text, "/text", text);
    RunToEnd(text);
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    std::vector<std::string> names;
    for (const auto& [k, v] : seen[0].params) names.push_back(k);
    // An exact comparison, so any further field sent with a formless post would fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"ZRI", "_now"}));
    // Only the length, 19 characters, is compared, because the time itself differs from run to
    // run.
    EXPECT_EQ(seen[0].params.find("_now")->second.size(), std::string("01/31/2024 13:05:09").size());
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_TRUE(seen[1].params.empty());
    EXPECT_TRUE(seen[1].body.empty());
    EXPECT_EQ(text.texts, std::vector<std::string>{"hello world"});
}

TEST_F(RequestServiceTest, SecureRequestSendsOnlyTheEnvelopeAndDeciphersTheReply) {
    Outcome out;
    auto form = std::make_shared<Engine::HttpForm>();
    // Spaces and an ampersand in the value show whether the form is URL-encoded before it is
    // enciphered.
    form->AddField("score", "12 & more");
    Make(Kind::Json, "/secure", out).SetFormData(form).SetSecureMode(true);
    RunToEnd(out);
    ASSERT_EQ(out.objects.size(), 1u);
    EXPECT_EQ(out.objects[0]["v"], 2);
    auto seen = server.seen().back();
    std::vector<std::string> names;
    for (const auto& [k, v] : seen.params) names.push_back(k);
    // Nothing but the envelope may be visible: neither the score field nor the request number
    // appears among the outer names.
    EXPECT_EQ(names, (std::vector<std::string>{"_E", "_H", "_P"}));
    EXPECT_EQ(seen.params.find("_E")->second, "1");
    EXPECT_EQ(seen.params.find("_H")->second, "application/x-www-form-urlencoded");
    std::string cipher = seen.params.find("_P")->second;
    EXPECT_NE(cipher.find('|'), std::string::npos);  // a random vector travels in front
    // Deciphered, the payload is an ordinary form body again, with each space as + and the
    // ampersand as %26, and the request number travels inside it.
    std::string inner = ConvertUtil::DecryptData(cipher, {}, false);
    EXPECT_NE(inner.find("score=12+%26+more"), std::string::npos);
    EXPECT_NE(inner.find("ZRI="), std::string::npos);
}

TEST_F(RequestServiceTest, JsonRepliesMapToSuccessOrCodes) {
    struct Case {
        std::string body;
        std::optional<HttpError> failure;  // nothing: the object reaches the success callback
    };
    // An error of 1, as text or number, means Unauthorized. Other non-empty errors, "0" included,
    // become InternalServerError, while an empty or null error counts as none. A body that isn't a
    // Json object, or a _tm of "soon", is InternalServerError too, but an empty body is Unknown.
    const std::vector<Case> cases = {
        {"{\"error\":\"1\"}", HttpError::Unauthorized},
        {"{\"error\":1}", HttpError::Unauthorized},
        {"{\"error\":\"0\"}", HttpError::InternalServerError},
        {"{\"error\":\"banned\"}", HttpError::InternalServerError},
        {"{\"error\":\"\",\"a\":1}", std::nullopt},
        {"{\"error\":null,\"a\":1}", std::nullopt},
        {"  \n{\"a\":1,\"_tm\":1700000000}  ", std::nullopt},
        {"<html>oops</html>", HttpError::InternalServerError},
        {"[1,2]", HttpError::InternalServerError},
        {"{\"a\":", HttpError::InternalServerError},
        {"{\"_tm\":\"soon\"}", HttpError::InternalServerError},
        {"", HttpError::Unknown},
    };
    for (const auto& c : cases) {
        Outcome out;
        // The body travels in the query, so its quotes, braces and line breaks have to be escaped
        // to come back unchanged.
        Make(Kind::Json, "/json?b=" + Engine::UrlEscape::Escape(c.body), out);
        RunToEnd(out);
        EXPECT_EQ(out.answers(), 1) << c.body;
        if (c.failure) {
            EXPECT_EQ(out.failures, std::vector<HttpError>{*c.failure}) << c.body;
        } else {
            ASSERT_EQ(out.objects.size(), 1u) << c.body;
            // Each row that succeeds carries "a" with the value 1, so this one check serves them
            // all.
            EXPECT_EQ(out.objects[0]["a"], 1) << c.body;
        }
    }
}

TEST_F(RequestServiceTest, FailureCodesAndTheirResends) {
    // retryLimit bounds the attempts in total, not the extra ones: a limit of 3 gives three sends
    // for a 500, while limits of 0 and 1 both give one.
    struct Case {
        std::string address;
        int retryLimit;
        HttpError code;
        int attemptsSent;
    };
    // Nothing listens on this port, so the attempt ends without an HTTP status. It is still
    // resent, up to its limit of 2.
    const std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackClosedPort()) + "/x";
    // The code decides on a resend as well as the limit: 401 and 403 go out once in spite of a
    // limit of 3. So does a 500 from the /font/ address, unlike the same status from the plain
    // one.
    const std::vector<Case> cases = {
        {"/status/503", 0, HttpError::ServiceUnavailable, 1},
        {"/status/404", 0, HttpError::InternalServerError, 1},
        {"/status/401", 3, HttpError::Unauthorized, 1},
        {"/status/403", 3, HttpError::Forbidden, 1},
        {"/status/500", 3, HttpError::InternalServerError, 3},
        {"/status/408", 1, HttpError::RequestTimeout, 1},
        {"/font/status/500", 3, HttpError::InternalServerError, 1},
        {dead, 2, HttpError::InternalServerError, 2},
        {"/empty", 0, HttpError::Unknown, 1},
        {"short", 3, HttpError::Unknown, 0},             // fails the address check: nothing sent
        {"ftp://127.0.0.1/list", 0, HttpError::InternalServerError, 1},  // passes it, the client refuses
    };
    for (const auto& c : cases) {
        Outcome out;
        Request& r = Make(Kind::Text, c.address, out).SetRetryLimit(c.retryLimit);
        Engine::Ref<Request> ref(&r);
        // Starts at -1 so that a callback that never ran can't be taken for the 0 attempts of the
        // "short" row.
        int sent = -1;
        // Replaces the callback from Make, so it has to fill the Outcome itself or RunToEnd would
        // wait in vain. The attempt count is read here because the request is gone once RunToEnd
        // returns.
        r.SetFailureCallback([&out, &sent, ref](HttpError e) {
            out.failures.push_back(e);
            sent = ref->retryCount();
        });
        RunToEnd(out);
        EXPECT_EQ(out.failures, std::vector<HttpError>{c.code}) << c.address;
        EXPECT_TRUE(out.texts.empty()) << c.address;
        EXPECT_EQ(sent, c.attemptsSent) << c.address;
    }
    // The server's own counts confirm that retryCount stands for requests that really arrived.
    EXPECT_EQ(server.Count("/status/500"), 3);
    EXPECT_EQ(server.Count("/font/status/500"), 1);
    EXPECT_EQ(server.Count("/status/401"), 1);
    EXPECT_TRUE(log.Has("[TAVIX::Request] ProcError(id="));
}

TEST_F(RequestServiceTest, OfflineFailuresAreBoundedByTheLimitAndResentOnLaterFrames) {
    Engine::Network::OverrideReachable(false);
    Outcome out;
    std::vector<int> frames;
    Request& r = Make(Kind::Text, "/text", out).SetRetryLimit(3);
    r.SetFailureCallback([&](HttpError e) {
        out.failures.push_back(e);
        frames.push_back(Engine::Time::frameCount());
    });
    int first = -1;
    // Steps by hand instead of with Pump, because the frame of the first failure has to be noted
    // right after the step that logs it.
    for (int i = 0; i < 30 && out.answers() == 0; ++i) {
        world.Step(1.0f / 60.0f);
        if (first < 0 && log.Has("ProcError")) first = Engine::Time::frameCount();
    }
    Settle();
    EXPECT_EQ(out.failures, std::vector<HttpError>{HttpError::Offline});
    // Each of the three tries logs an error, yet the failure callback runs once, after the last.
    EXPECT_EQ(log.Count("ProcError"), 3);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0] - first, 2);  // one frame between each of the three tries
    EXPECT_TRUE(server.seen().empty());
    EXPECT_EQ(LiveRequests(), 0);
}

TEST_F(RequestServiceTest, ClientTimeOutIs408AndAConfirmedResendCarriesTheFirstAttemptsTimes) {
    // Shorter than the route's 500 ms, so every attempt times out on the client's side.
    Request::timeOutOverride = 0.15;
    Outcome out;
    auto form = std::make_shared<Engine::HttpForm>();
    form->AddField("k", "v");
    std::vector<Request*> confirms;
    std::vector<int32_t> sentAt;
    Request& r = Make(Kind::Json, "/slow", out).SetFormData(form).SetRetryLimit(0);
    // With this callback set, a failed attempt is handed over here and the failure callback holds
    // back until Retry(false). The request stays alive meanwhile, so the stored pointers can be
    // used.
    r.SetRetryConfirmCallback([&](Request& req) {
        confirms.push_back(&req);
        sentAt.push_back(req.reqTimeUTC);
    });
    ASSERT_TRUE(Pump([&] { return confirms.size() == 1; }));
    EXPECT_EQ(confirms[0]->error(), HttpError::RequestTimeout);
    EXPECT_TRUE(out.failures.empty());
    // Copied before the resend, since both later attempts must report the first attempt's time and
    // not that of the attempt before them.
    float firstReqTime = confirms[0]->reqTime;
    confirms[0]->Retry(true);
    ASSERT_TRUE(Pump([&] { return confirms.size() == 2; }));
    confirms[1]->Retry(true);
    ASSERT_TRUE(Pump([&] { return confirms.size() == 3; }));
    // Declining ends the request, and only now is the last error reported, once.
    confirms[2]->Retry(false);
    Settle();
    EXPECT_EQ(out.failures, std::vector<HttpError>{HttpError::RequestTimeout});
    EXPECT_EQ(LiveRequests(), 0);

    // The client gives up on an attempt before the server has answered it, so the server's record
    // is waited for separately.
    ASSERT_TRUE(Pump([&] { return server.Count("/slow") == 3; }));
    auto seen = server.seen();
    EXPECT_EQ(seen[0].params.count("FZE"), 0u);
    for (size_t i : {1u, 2u}) {
        // A count of 1 on the third attempt too shows that the fields are replaced on a resend and
        // don't pile up in the form.
        EXPECT_EQ(seen[i].params.count("FZE"), 1u) << i;
        EXPECT_EQ(seen[i].params.find("FZE")->second, "1");
        EXPECT_EQ(seen[i].params.find("FZEUT")->second, std::to_string(sentAt[0]));
        EXPECT_EQ(seen[i].params.find("FZERT")->second, Culture::FormatFloat(firstReqTime));
        EXPECT_EQ(seen[i].params.find("k")->second, "v");
    }
}

TEST_F(RequestServiceTest, KillEndsARequestInFlightWithoutCallbacks) {
    Outcome out;
    Engine::Ref<Request> r(&Make(Kind::Json, "/slow", out));
    // Waits until an attempt exists, so that Kill meets a running exchange and not a request still
    // waiting to start.
    ASSERT_TRUE(Pump([&] { return r && r->www != nullptr; }));
    // Keeps the attempt alive past the request, whose own pointer can't be read after Kill.
    auto attempt = r->www;
    r->Kill();
    Settle();
    EXPECT_EQ(out.answers(), 0);
    EXPECT_EQ(LiveRequests(), 0);
    // The exchange itself was stopped; its reply wasn't merely ignored.
    EXPECT_EQ(attempt->response().result, Engine::HttpResult::Aborted);
}

// The byte, texture and text forms share one definition: each form fills in what it leaves out
// (a Get, no form, a retry limit of 0), a form makes a Post, and the reply is of the form's kind.
TEST_F(RequestTest, ByteTextureAndTextFormsFillInWhatTheyLeaveOut) {
    using M = Request::HttpMethod;
    // The address is never contacted: no frame is stepped here, and each request is killed once
    // its fields are checked.
    const std::string url = "http://127.0.0.1:9/none";
    auto form = std::make_shared<Engine::HttpForm>();
    struct Row {
        const char* what;
        std::function<void()> call;
        Kind kind;
        M method;
        bool withForm;
        int32_t retry;
    };
    // The lambdas refer to url and form, so both are declared before the rows and outlive them.
    const Row rows[] = {
        {"byte, address only", [&] { RequestManager::GetByte(url); }, Kind::Byte, M::Get, false, 0},
        {"byte, method", [&] { RequestManager::GetByte(M::Post, url); }, Kind::Byte, M::Post, false, 0},
        {"texture, form", [&] { RequestManager::GetTexture(M::Get, url, form); }, Kind::Texture, M::Post, true, 0},
        {"texture, retry", [&] { RequestManager::GetTexture(M::Get, url, nullptr, 4); }, Kind::Texture, M::Get, false, 4},
        {"text, address only", [&] { RequestManager::GetText(url); }, Kind::Text, M::Get, false, 0},
        {"text, form and retry", [&] { RequestManager::GetText(M::Get, url, form, 2); }, Kind::Text, M::Post, true, 2},
    };
    std::set<uint64_t> earlier;  // by id: an address may come round again
    for (const Row& row : rows) {
        row.call();
        // Picks out the requests this row made. insert reports true only for an id not met before,
        // so a killed request that is still listed is passed over.
        std::vector<Request*> made;
        for (Request* r : world.FindObjectsOfType<Request>(true))
            if (earlier.insert(r->instanceId()).second) made.push_back(r);
        ASSERT_EQ(made.size(), 1u) << row.what;
        const Request& r = *made[0];
        EXPECT_EQ(r.responseType, row.kind) << row.what;
        EXPECT_EQ(r.method, row.method) << row.what;
        EXPECT_EQ(r.formData != nullptr, row.withForm) << row.what;
        EXPECT_EQ(r.retryLimit, row.retry) << row.what;
        EXPECT_EQ(r.url, url) << row.what;
        // The success callback holds the alternative for the row's kind, 1 for bytes, 2 for
        // textures and 3 for text, even though no row passes a callback.
        EXPECT_EQ(r.onSuccess.index(), static_cast<size_t>(row.kind == Kind::Byte      ? 1
                                                           : row.kind == Kind::Texture ? 2
                                                                                       : 3))
            << row.what;
        made[0]->Kill();
    }
}

TEST_F(RequestServiceTest, LatencyRecordsJoinWithAtAndEmptyTheList) {
    RequestManager::useRecordRTT = true;
    Outcome a, b;
    Make(Kind::Json, "/json?b=" + Engine::UrlEscape::Escape("{\"_tm\":1700000001}"), a);
    RunToEnd(a);
    Make(Kind::Text, "/text", b);
    RunToEnd(b);
    // Takes a copy, because GetLatency below empties the list and the records are still needed to
    // build the expected text.
    auto records = RequestManager::latencyList();
    ASSERT_EQ(records.size(), 2u);
    // The server time comes from the reply's _tm; a text reply has none and records 0.
    EXPECT_EQ(records[0].requestTimeServer, 1700000001);
    EXPECT_EQ(records[1].requestTimeServer, 0);
    EXPECT_GE(records[0].latency, 0);
    std::string text = RequestManager::GetLatency();
    EXPECT_EQ(text, records[0].ToString() + "@" + records[1].ToString());
    EXPECT_NE(text.find(",http%3A%2F%2F127.0.0.1%3A"), std::string::npos);
    EXPECT_EQ(RequestManager::GetLatency(), "");

    // With recording off, AddLatency drops the record instead of storing it.
    RequestManager::useRecordRTT = false;
    RequestManager::AddLatency("u", 1, 0.5f, 2);
    EXPECT_TRUE(RequestManager::latencyList().empty());
}

}  // namespace
