/*
 * Drives UdpSocket and Dns against the real network stack on loopback, with ports the system picks
 * so that no fixed number can be taken already. A test binds a socket to port 0, reads the
 * assigned port from LocalEndpoint() and hands that endpoint to a peer to connect or send to.
 * Failures come back as false or an empty result, with the reason in lastError() or the error
 * string. Time-outs and sleeps run in real time, so their lengths decide how long the tests take.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/Dns.h"
#include "engine/net/UdpSocket.h"

using namespace std::chrono_literals;
using Engine::Dns;
using Engine::UdpEndpoint;
using Engine::UdpSocket;

namespace {

// A socket bound to an ephemeral loopback port.
UdpSocket BoundLoopback() {
    UdpSocket s = UdpSocket::Open();
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a socket. After a failure the caller still gets the socket.
    EXPECT_TRUE(s.isOpen()) << s.lastError();
    EXPECT_TRUE(s.Bind(UdpEndpoint::Loopback(0))) << s.lastError();
    return s;
}

}  // namespace

TEST(UdpSocketTest, ConnectedPairExchangesDatagramsAndReportsPeer) {
    UdpSocket server = BoundLoopback();
    auto serverEnd = server.LocalEndpoint();
    ASSERT_TRUE(serverEnd);
    // Bind asked for port 0; the endpoint must show the port that was assigned instead.
    EXPECT_NE(serverEnd->port, 0);
    EXPECT_EQ(serverEnd->address, (std::array<uint8_t, 4>{127, 0, 0, 1}));

    UdpSocket client = UdpSocket::Open();
    // The client was never bound, so connecting is what gives it the local endpoint later compared
    // with the sender address the server sees.
    ASSERT_TRUE(client.Connect(*serverEnd)) << client.lastError();
    ASSERT_TRUE(client.SetReceiveTimeout(2000ms));
    const std::vector<uint8_t> ping{1, 2, 3, 4, 5};
    ASSERT_TRUE(client.Send(ping)) << client.lastError();

    std::array<uint8_t, 16> buf{};
    UdpEndpoint from;
    auto n = server.ReceiveFrom(buf, from);
    ASSERT_TRUE(n) << server.lastError();
    EXPECT_EQ(*n, 5u);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 5), ping);
    EXPECT_EQ(from, *client.LocalEndpoint());

    // A reply larger than the buffer is cut to it.
    std::vector<uint8_t> big(64, 7);
    ASSERT_TRUE(server.SendTo(big, from));
    std::array<uint8_t, 8> small{};
    auto got = client.Receive(small);
    ASSERT_TRUE(got) << client.lastError();
    // The count is the bytes stored, 8, not the 64 sent.
    EXPECT_EQ(*got, 8u);
    EXPECT_EQ(small[7], 7);
}

TEST(UdpSocketTest, ConnectedSocketDropsDatagramsFromOtherPeers) {
    UdpSocket server = BoundLoopback();
    UdpSocket stranger = BoundLoopback();
    UdpSocket client = UdpSocket::Open();
    ASSERT_TRUE(client.Bind(UdpEndpoint::Loopback(0)));
    ASSERT_TRUE(client.Connect(*server.LocalEndpoint()));
    ASSERT_TRUE(client.SetReceiveTimeout(300ms));
    const std::vector<uint8_t> spoof{9};
    // Sent after Connect, since the peer filter applies to datagrams as they arrive.
    ASSERT_TRUE(stranger.SendTo(spoof, *client.LocalEndpoint()));
    std::array<uint8_t, 4> buf{};
    EXPECT_FALSE(client.Receive(buf));
    // A dropped datagram leaves no trace but the time-out; the text tells it from another failure.
    EXPECT_NE(client.lastError().find("timed out"), std::string::npos) << client.lastError();
}

TEST(UdpSocketTest, ReceiveTimesOutAndShutdownFromAnotherThreadWakesIt) {
    UdpSocket server = BoundLoopback();
    UdpSocket client = UdpSocket::Open();
    ASSERT_TRUE(client.Connect(*server.LocalEndpoint()));
    ASSERT_TRUE(client.SetReceiveTimeout(200ms));
    std::array<uint8_t, 4> buf{};
    EXPECT_FALSE(client.Receive(buf));
    EXPECT_NE(client.lastError().find("timed out"), std::string::npos);

    // With no time-out the receive would wait for ever; the shutdown must end it.
    ASSERT_TRUE(client.SetReceiveTimeout(0ms));
    // Starts with a value, so an empty result at the end proves that Receive returned and assigned
    // it.
    std::optional<size_t> result{42};
    std::thread waiter([&] { result = client.Receive(buf); });
    // Gives the waiter time to block inside Receive before the shutdown.
    std::this_thread::sleep_for(50ms);
    client.Shutdown();
    // Joining first makes it safe to read result, which the other thread writes.
    waiter.join();
    EXPECT_FALSE(result);
    EXPECT_TRUE(client.isOpen());  // the descriptor stays with its owner
}

TEST(UdpSocketTest, ClosedAndMovedSocketsFailCleanly) {
    UdpSocket a = UdpSocket::Open();
    UdpSocket b = std::move(a);
    EXPECT_FALSE(a.isOpen());  // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_TRUE(b.isOpen());
    const std::vector<uint8_t> one{1};
    EXPECT_FALSE(a.Send(one));
    EXPECT_NE(a.lastError().find("closed"), std::string::npos);
    std::array<uint8_t, 1> buf{};
    EXPECT_FALSE(a.Receive(buf));
    b.Close();
    EXPECT_FALSE(b.isOpen());
    EXPECT_FALSE(b.LocalEndpoint());
    // Sending to an unconnected socket without a peer fails with the system's reason.
    UdpSocket c = UdpSocket::Open();
    EXPECT_FALSE(c.Send(one));
    EXPECT_FALSE(c.lastError().empty());
}

TEST(UdpSocketTest, DnsResolvesAddressTextsAndLocalNamesAndRejectsBadOnes) {
    std::string error;
    auto dotted = Dns::ResolveIPv4("127.0.0.1", &error);
    ASSERT_EQ(dotted.size(), 1u) << error;
    EXPECT_EQ(dotted[0], (std::array<uint8_t, 4>{127, 0, 0, 1}));

    auto local = Dns::ResolveIPv4("localhost", &error);
    ASSERT_FALSE(local.empty()) << error;
    // Checks the first octet alone, as the whole 127 block is loopback.
    EXPECT_EQ(local[0][0], 127);

    struct Bad {
        const char* host;
    };
    // Names under .invalid are reserved and never resolve; ::1 is a valid address, but an IPv6
    // one.
    for (Bad bad : {Bad{""}, Bad{"no-such-host.invalid"}, Bad{"::1"}}) {
        error.clear();
        EXPECT_TRUE(Dns::ResolveIPv4(bad.host, &error).empty()) << bad.host;
        EXPECT_FALSE(error.empty()) << bad.host;
    }
}
