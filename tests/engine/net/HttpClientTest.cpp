/*
 * Tests the HTTP client against real sockets on loopback: replies, forms, redirects, limits,
 * failures, aborts, proxies and TLS. The fixture registers its routes and then starts a local
 * server, and Exchange sends a request and polls the client until it is done. DroppingPeer is a
 * hand-written server that breaks kept-alive connections on purpose, with a thread for each
 * connection and one mutex over what they share. The tests of the shared client poll nothing
 * themselves: stepping a World moves their transfers along.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/UrlEscape.h"
#include "engine/storage/files_temp_dir.h"
#include "engine/net/LoopbackHttpServer.h"

using namespace Engine;

namespace {

// Drives one exchange to its end by blocking polls; the guard only keeps a broken client from
// hanging the suite.
HttpResponse Exchange(HttpClient& client, HttpRequest request) {
    // Send only hands back an operation. The transfer moves on while the client is polled, which
    // here is the job of the Wait loop below.
    auto op = client.Send(std::move(request));
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!op->isDone() && std::chrono::steady_clock::now() < give_up) client.Wait(20);
    // Running into the time limit is recorded as a failure of the calling test, so a stuck
    // exchange is not mistaken for an ordinary error response.
    EXPECT_TRUE(op->isDone());
    return op->response();
}

// A peer on loopback that counts every request and answers only the first one on each
// connection, keeping the connection open; a second request on the same connection is read and
// never answered, the connection closed instead: a kept-alive connection that dies just as a
// request goes out on it.
class DroppingPeer {
public:
    DroppingPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system to pick a free one. The
        // getsockname call below reads back the port chosen, so runs side by side do not clash.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("the dropping peer could not listen");
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is listening. As this is the constructor's body, the mutex
        // and the vectors that the thread uses are already built, although they are declared after
        // it.
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~DroppingPeer() {
        ::shutdown(listen_, SHUT_RDWR);
        // Shutting the listening socket down makes the blocked accept fail, which ends the thread.
        // It is joined first so that no connection can be added while the rest is taken down.
        acceptor_.join();
        {
            std::lock_guard lock(mutex_);
            // Wakes the threads that wait in recv. The descriptors are only shut down here; each
            // Serve closes its own.
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        }
        // Joined without the lock, since Serve takes the mutex on its way out and would otherwise
        // wait for it for good.
        for (auto& t : connections_) t.join();
        ::close(listen_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> requests() const {
        // Returns a copy made under the lock, so the caller can walk through it while the
        // connection threads still add lines.
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Accept() {
        for (;;) {
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) return;
            // Taken after accept returns, so the lock is not held while waiting for a client. It
            // covers both vectors, so a descriptor is in open_ before its Serve can try to remove
            // it.
            std::lock_guard lock(mutex_);
            open_.push_back(fd);
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    void Serve(int fd) {
        // Lives as long as the connection, because one recv may bring the end of one request
        // together with the start of the next.
        std::string buffer;
        for (int n = 0;; ++n) {
            std::string line = ReadRequest(fd, buffer);
            if (line.empty()) break;
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(line);
            }
            // The second request is already recorded at this point, so a test can count it
            // although it gets no reply.
            if (n > 0) break;
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
            // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it
            // the SIGPIPE signal would by default end the whole test program.
            if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(reply.size())) break;
        }
        ::shutdown(fd, SHUT_RDWR);
        std::lock_guard lock(mutex_);
        // Removal and close happen under one lock. Once closed, the number can be given to another
        // socket, and the destructor must not find it in the list and shut down a stranger.
        std::erase(open_, fd);
        ::close(fd);
    }
    // The request line of the next whole request (head and body), or "" once the connection ends.
    static std::string ReadRequest(int fd, std::string& buffer) {
        size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(fd, buffer)) return "";
        // The head stops before the blank line that ends it, whose four bytes are added back as
        // end + 4 wherever the body is located.
        std::string head = buffer.substr(0, end);
        size_t length = 0;
        // Only these two spellings are looked for, and a request with neither counts as having no
        // body.
        for (const char* name : {"Content-Length: ", "content-length: "})
            if (size_t at = head.find(name); at != std::string::npos) length = std::stoul(head.substr(at + std::strlen(name)));
        // Waits for the body too. For the form body k=v the length is 3, so the request is whole
        // at end + 7 bytes.
        while (buffer.size() < end + 4 + length)
            if (!ReadMore(fd, buffer)) return "";
        // Cuts off exactly this request and leaves what follows for the next call.
        buffer.erase(0, end + 4 + length);
        return head.substr(0, head.find("\r\n"));
    }
    static bool ReadMore(int fd, std::string& buffer) {
        char chunk[4096];
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero means that the other side closed and a negative value is an error; both end the
        // connection for the caller.
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    // Guards open_, connections_ and requests_. It is mutable so that the const requests() can
    // lock it.
    mutable std::mutex mutex_;
    std::vector<int> open_;
    std::vector<std::thread> connections_;
    std::vector<std::string> requests_;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Routes are registered before Start, so no request can meet a half-filled table.
    void SetUp() override {
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Kind", "greeting");
            res.set_content("hi there", "text/plain");
        });
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        // Each hop leads to the next lower number, so /hop/3 takes three redirects to land. The
        // address is built while the request is being answered, when the server's port is known.
        s.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            int n = std::stoi(req.matches[1]);
            if (n == 0) res.set_content("landed", "text/plain");
            else res.set_redirect(server.Url("/hop/" + std::to_string(n - 1)));
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 0.15 s limit used by the time-out test, so the client's limit is
            // reached first.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(10000, 'x'), "application/octet-stream");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // Sends 10 pieces of 1000 bytes, as much as /big, but chunked and so without a length
            // announced. The client can only find the size by counting.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                std::string piece(1000, 'y');
                for (int i = 0; i < 10; ++i) sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
        });
        server.Start();
    }

    // Declared before the client and therefore destroyed after it, so the client is gone before
    // its server.
    LoopbackHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeaders) {
    auto r = Exchange(client, HttpRequest::Get(server.Url("/hello")));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text(), "hi there");
    // Header names are matched without regard to case. The lookup gives a pointer that is null
    // when the header is absent, hence the ASSERT before it is read.
    ASSERT_NE(r.Header("x-KIND"), nullptr);
    EXPECT_EQ(*r.Header("X-Kind"), "greeting");
    EXPECT_TRUE(r.errorText.empty());
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(HttpClientTest, ErrorStatusesAreRepliesWithStatusAndReasonAsErrorText) {
    struct Case {
        int status;
        const char* errorText;
    };
    for (Case c : std::vector<Case>{{404, "404 Not Found"}, {401, "401 Unauthorized"},
                                    {503, "503 Service Unavailable"}, {500, "500 Internal Server Error"}}) {
        auto r = Exchange(client, HttpRequest::Get(server.Url("/status/" + std::to_string(c.status))));
        // Ok here says only that a reply arrived. Whether the status was a good one is told by
        // ok() and isHttpError(), and the body of an error reply is kept as well.
        EXPECT_EQ(r.result, HttpResult::Ok) << c.status;
        EXPECT_TRUE(r.isHttpError()) << c.status;
        EXPECT_FALSE(r.ok()) << c.status;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.errorText, c.errorText);
        EXPECT_EQ(r.text(), "body of " + std::to_string(c.status));
    }
}

TEST_F(HttpClientTest, PostSendsUrlEncodedFieldsAndHeadersWithoutContinueHandshake) {
    HttpForm form;
    form.AddField("plain", "abc");
    // Holds the characters that have a meaning in a form body, plus one letter of three UTF-8
    // bytes.
    form.AddField("tricky", "a b&c=d+e%/\xED\x95\x9C");
    form.AddField("empty", "");
    auto req = HttpRequest::Post(server.Url("/echo"), form);
    req.SetHeader("X-Token", "t1");
    req.SetHeader("X-Token", "t2");  // replaces, not repeats
    // The value tries to smuggle in a second header line. The whole header is left out, so neither
    // name reaches the server.
    req.SetHeader("X-Evil", "v\r\nX-Injected: 1");
    auto r = Exchange(client, req);
    ASSERT_TRUE(r.ok());
    // A space becomes +, so a real + has to go out as %2B. Each byte of the UTF-8 letter is
    // escaped by itself, and the empty field keeps its name and equals sign.
    EXPECT_EQ(r.text(), "plain=abc&tricky=a+b%26c%3Dd%2Be%25%2F%ED%95%9C&empty=");
    auto seen = server.seen().back();
    EXPECT_EQ(seen.method, "POST");
    ASSERT_EQ(seen.params.count("tricky"), 1u);
    // The server decodes the body back to the exact text, which shows that the escaping loses
    // nothing.
    EXPECT_EQ(seen.params.find("tricky")->second, "a b&c=d+e%/\xED\x95\x9C");
    EXPECT_EQ(seen.params.count("empty"), 1u);
    EXPECT_EQ(seen.headers.count("Expect"), 0u);
    EXPECT_EQ(seen.headers.count("X-Injected"), 0u);
    EXPECT_EQ(seen.headers.count("X-Evil"), 0u);
    ASSERT_EQ(seen.headers.count("X-Token"), 1u);
    EXPECT_EQ(seen.headers.find("X-Token")->second, "t2");
    EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, MultipartCarriesFieldsAndExactFileBytes) {
    // Picked to upset careless handling: a zero byte that would end a C string, line breaks, the
    // two dashes that also begin a boundary line, and 0xFF.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x00, 0x1A, '\n', '-', '-', 0xFF};
    HttpForm form;
    form.AddField("game", "crates");
    // A quote and a line break in a field name could end the part's header early. They arrive
    // escaped as %22 and %0D%0A, and the rest of the name stays as it was.
    form.AddField("say\"x\r\nX: y", "quoted name");
    form.AddBinaryData("screen", png, "screen_1.png", "image/png");
    auto r = Exchange(client, HttpRequest::Post(server.Url("/echo"), form));
    ASSERT_TRUE(r.ok());
    auto seen = server.seen().back();
    ASSERT_EQ(seen.files.count("game"), 1u);
    EXPECT_EQ(seen.files.find("game")->second.content, "crates");
    EXPECT_EQ(seen.files.count("say%22x%0D%0AX: y"), 1u);
    auto screen = seen.files.find("screen");
    ASSERT_NE(screen, seen.files.end());
    EXPECT_EQ(screen->second.filename, "screen_1.png");
    EXPECT_EQ(screen->second.content_type, "image/png");
    EXPECT_EQ(screen->second.content, std::string(png.begin(), png.end()));
    // rfind with position 0 returns 0 only when the text begins with the prefix. The boundary
    // after it is left unchecked.
    EXPECT_EQ(seen.headers.find("Content-Type")->second.rfind("multipart/form-data; boundary=", 0), 0u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimitAndOnlyToWebAddresses) {
    auto near = HttpRequest::Get(server.Url("/hop/3"));
    // The limit is inclusive: three hops with a limit of 3 land, while the four hops of the next
    // request are one too many.
    near.maxRedirects = 3;
    auto r = Exchange(client, near);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.text(), "landed");
    EXPECT_EQ(r.effectiveUrl, server.Url("/hop/0"));

    auto far = HttpRequest::Get(server.Url("/hop/4"));
    far.maxRedirects = 3;
    EXPECT_EQ(Exchange(client, far).result, HttpResult::NetworkError);

    // The redirect comes from a web server but points at a local file, so the scheme has to be
    // checked again at each hop and not just for the first address.
    auto toFile = Exchange(client, HttpRequest::Get(server.Url("/to-file")));
    EXPECT_EQ(toFile.result, HttpResult::NetworkError);
    EXPECT_TRUE(toFile.body.empty());
}

TEST_F(HttpClientTest, NonWebSchemesAndDeadPortsFailWithoutAReply) {
    FilesTempDir dir;
    // The file really exists, so a client that followed the file address would come back with a
    // body and fail the test.
    FilesWrite(dir / "secret.txt", "do not read");
    for (const std::string& url : {"file://" + (dir / "secret.txt").string(), std::string("ftp://127.0.0.1/x"),
                                   std::string("promo.example.invalid/list.json"),
                                   std::string("https://promo.example.INVALID./list.json"),
                                   std::string("http://user@cdn.invalid:8080/a?b"),
                                   "http://127.0.0.1:" + std::to_string(LoopbackClosedPort()) + "/"}) {
        auto r = Exchange(client, HttpRequest::Get(url));
        // With no reply at all the status stays 0, which sets these apart from error statuses sent
        // by a server; the reason is found in errorText alone.
        EXPECT_EQ(r.result, HttpResult::NetworkError) << url;
        EXPECT_EQ(r.status, 0) << url;
        EXPECT_TRUE(r.body.empty()) << url;
        EXPECT_FALSE(r.errorText.empty()) << url;
        // Reserved names are refused before any lookup, naming the host.
        if (url.find("nvalid") != std::string::npos && url.find("://") != std::string::npos) {
            EXPECT_NE(r.errorText.find("Could not resolve host: "), std::string::npos) << r.errorText;
        }
    }
}

TEST_F(HttpClientTest, ClientTimeOutEndsTheExchangeAsTimedOut) {
    auto req = HttpRequest::Get(server.Url("/slow"));
    req.timeoutSeconds = 0.15;
    auto r = Exchange(client, req);
    EXPECT_EQ(r.result, HttpResult::TimedOut);
    EXPECT_FALSE(r.errorText.empty());
}

TEST_F(HttpClientTest, BodiesOverTheCapAreRefusedWithOrWithoutALength) {
    for (const char* path : {"/big", "/big-chunked"}) {
        auto capped = HttpRequest::Get(server.Url(path));
        capped.maxBodyBytes = 4096;
        auto r = Exchange(client, capped);
        EXPECT_EQ(r.result, HttpResult::TooLarge) << path;
        EXPECT_TRUE(r.body.empty()) << path;

        // The body is exactly this long, so a body as large as the cap still passes. Above the cap
        // nothing is delivered, not even the first 4096 bytes.
        capped.maxBodyBytes = 10000;
        EXPECT_EQ(Exchange(client, capped).body.size(), 10000u) << path;
    }
}

TEST_F(HttpClientTest, AbortEndsAnExchangeInFlight) {
    auto op = client.Send(HttpRequest::Get(server.Url("/slow")));
    // Polled a single time, so the exchange is under way but cannot have its answer, which the
    // server holds back for 800 ms.
    client.Poll();
    EXPECT_EQ(client.inFlight(), 1);
    op->Abort();
    // The abort is complete when the call returns; no further poll is needed for the result or for
    // the count.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->response().result, HttpResult::Aborted);
    EXPECT_EQ(client.inFlight(), 0);
    op->Abort();  // a second abort is harmless
    EXPECT_EQ(op->response().result, HttpResult::Aborted);
}

TEST_F(HttpClientTest, APostGoesOutOnceWhenAKeptAliveConnectionDies) {
    DroppingPeer peer;
    HttpForm form;
    form.AddField("k", "v");
    for (int round = 0; round < 2; ++round) {
        // The GET leaves a kept-alive connection behind, which the peer drops on its next request.
        ASSERT_TRUE(Exchange(client, HttpRequest::Get(peer.Url("/warm"))).ok());
        // On the connection of the GET this would be the peer's second request, read but not
        // answered. A good reply therefore means that the POST was the first request on its
        // connection.
        auto r = Exchange(client, HttpRequest::Post(peer.Url("/once"), form));
        EXPECT_TRUE(r.ok()) << r.errorText;
    }
    int posts = 0;
    // Matches at the start of the line only, and the space after the path keeps longer paths out.
    // Two rounds give two lines, so a POST silently sent again would show as a third.
    for (const auto& line : peer.requests()) posts += line.rfind("POST /once ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(posts, 2);
}

TEST_F(HttpClientTest, ProxyComesFromTheEnvironment) {
    // With the fixture's own server stopped, the reply can only come from the proxy.
    server.Stop();
    LoopbackHttpServer proxy;
    // A client sends a proxy the full address as the request target, so the pattern accepts
    // anything.
    proxy.server().Get(".*", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("via proxy for " + req.get_header_value("Host"), "text/plain");
    });
    proxy.Start();
    FilesScopedEnv httpProxy("http_proxy", proxy.Url("").c_str());
    // A no_proxy list inherited from the shell could exempt the host, so both spellings are
    // overridden.
    FilesScopedEnv noProxy("no_proxy", nullptr);
    FilesScopedEnv noProxyUpper("NO_PROXY", nullptr);
    // Sent directly, this reserved name would be refused. Through a proxy the client does not look
    // it up, and the Host header shows that the name was passed on.
    auto r = Exchange(client, HttpRequest::Get("http://promo.example.invalid/list.json"));
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.text(), "via proxy for promo.example.invalid");
}

TEST(HttpClientShared, FetchIsPolledByTheFrameLoopAndCancelledByItsToken) {
    LoopbackHttpServer server;
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        res.set_content("late", "text/plain");
    });
    server.Start();
    World world;
    auto& shared = HttpClient::Shared();
    auto task = shared.Fetch(HttpRequest::Get(server.Url("/hello")));
    auto token = CancelToken::Make();
    auto slow = shared.Fetch(HttpRequest::Get(server.Url("/slow")), token);
    // A step only advances the world's own clock, so the sleep gives the network real time. The
    // bound of 1000 rounds, at least 2 s, keeps a stuck task from looping forever.
    for (int i = 0; i < 1000 && !task.isDone(); ++i) {
        world.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result().text(), "hi");
    EXPECT_FALSE(slow.isDone());
    token.Cancel();
    // The cancel is checked after one more step, by which time the transfer must be gone from the
    // client as well.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(slow.isCanceled());
    EXPECT_EQ(shared.inFlight(), 0);
}

TEST(HttpClientShared, AnExchangeStillRunningWhenTheWorldEndsIsAborted) {
    LoopbackHttpServer server;
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto& shared = HttpClient::Shared();
    // Declared outside the block so that its state can be read once the world is gone.
    Task<HttpResponse> slow;
    {
        World world;
        slow = shared.Fetch(HttpRequest::Get(server.Url("/slow")));
        // One step gets the request going; the 500 ms of the server then keep it open past the end
        // of the world.
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(shared.inFlight(), 1);
    }
    EXPECT_TRUE(slow.isCanceled());
    EXPECT_EQ(shared.inFlight(), 0);
}

TEST(HttpClientTls, ServerWithAnUntrustedCertificateIsRefused) {
    FilesTempDir dir;
    auto key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                       "-days 1 -keyout " + key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "the openssl command is not installed";
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Get("/secret", [](const httplib::Request&, httplib::Response& res) { res.set_content("leaked", "text/plain"); });
    // Binding comes before the thread, so the port is known when the address is put together.
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    HttpClient client;
    auto r = Exchange(client, HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/secret"));
    EXPECT_EQ(r.result, HttpResult::NetworkError);
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.errorText.find("certificate"), std::string::npos) << r.errorText;
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above matters: a stop that came before the server was running could be lost, and
    // the join would then hang.
    tls.stop();
    serving.join();
}

TEST(UrlEscape, KeepsOnlyUnreservedCharacters) {
    // Everything but letters, digits and - . _ ~ is escaped, and a space becomes %20. The form
    // variant on the next line writes + for it and so escapes a real plus.
    EXPECT_EQ(UrlEscape::Escape("https://a.b/c?d=e f&g~h_i-j.k"), "https%3A%2F%2Fa.b%2Fc%3Fd%3De%20f%26g~h_i-j.k");
    EXPECT_EQ(UrlEscape::EscapeForm("a b+c"), "a+b%2Bc");
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty and the test would check nothing.
    EXPECT_EQ(UrlEscape::Escape(std::string("\x00\xFF", 2)), "%00%FF");
    EXPECT_EQ(UrlEscape::Escape(""), "");
}

}  // namespace
