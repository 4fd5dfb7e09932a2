/*
 * Checks the 48-byte time packet without any network: how a request is built, how its stamps
 * become Unix time, and which replies are refused. Reply builds a valid answer, and the refusal
 * test damages one property at a time to see the matching verdict. Stamps are 64 bits in
 * big-endian order, with whole seconds in the upper half and the fraction in the lower.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "services/time/NTPPacket.h"

using Tavix::NTPPacket;
using Verdict = NTPPacket::Verdict;

namespace {

int64_t UnixMs(NTPPacket::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// A well-formed server reply to the nonce with the given transmit stamp.
std::array<uint8_t, 48> Reply(uint64_t nonce, uint64_t transmit) {
    std::array<uint8_t, 48> r{};
    // In bits this is 00 100 100: leap 0, version 4, mode 4 for a server.
    r[0] = 0x24;
    r[1] = 1;
    for (int i = 0; i < 8; ++i) {
        // The highest byte goes first: i = 0 shifts by 56 and i = 7 by 0. The nonce fills the
        // originate stamp at byte 24, where a server echoes the request's transmit stamp.
        r[24 + i] = static_cast<uint8_t>(nonce >> (56 - 8 * i));
        r[40 + i] = static_cast<uint8_t>(transmit >> (56 - 8 * i));
    }
    return r;
}

}  // namespace

TEST(NTPPacketTest, RequestIsClientModeWithTheNonceAsTransmitStamp) {
    const uint64_t nonce = 0x0123456789ABCDEFull;
    auto req = NTPPacket::MakeRequest(nonce);
    // In bits 00 011 011: leap 0, version 3, mode 3 for a client.
    EXPECT_EQ(req[0], 0x1B);
    EXPECT_EQ(NTPPacket::ReadStamp(req, 40), nonce);
    for (size_t i = 1; i < 40; ++i) EXPECT_EQ(req[i], 0) << i;
}

TEST(NTPPacketTest, StampsConvertWithFractionRoundedDownAndTheEraRule) {
    struct Case {
        uint32_t seconds, fraction;
        int64_t unixMs;
    };
    // Stamps count from 1900, which is 2208988800 seconds before 1970. With the top bit clear,
    // 2^32 seconds are added first: 123010304 + 4294967296 - 2208988800 = 2208988800.
    const Case cases[] = {
        // 2023-11-14 22:13:20 UTC, whole and half a second, and a fraction just short of one.
        {1700000000u + 2208988800u, 0, 1700000000000},
        {1700000000u + 2208988800u, 0x80000000u, 1700000000500},
        {1700000000u + 2208988800u, 0xFFFFFFFFu, 1700000000999},
        // The first second with the top bit set: 1968-01-20 03:14:08 UTC.
        {0x80000000u, 0, (2147483648ll - 2208988800ll) * 1000},
        // Top bit clear: the era after the 2036 wrap. 2040-01-01 00:00 UTC is 2208988800 Unix.
        {123010304u, 0, 2208988800000},
        // One day into the counter is 2036-02-08 06:28:16 UTC, not a day after 1900.
        {86400u, 0, (4294967296ll + 86400 - 2208988800ll) * 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnixMs(NTPPacket::StampTime(c.seconds, c.fraction)), c.unixMs) << c.seconds << "/" << c.fraction;
    }
    // A fraction of 0x40000000 is a quarter of 2^32, hence the 250 milliseconds.
    auto reply = Reply(1, (uint64_t{123010304u} << 32) | 0x40000000u);
    EXPECT_EQ(UnixMs(NTPPacket::TransmitTime(reply)), 2208988800250);
}

TEST(NTPPacketTest, OnlyAWholeSynchronisedAnswerToOurRequestPasses) {
    const uint64_t nonce = 0xFEEDFACECAFEBEEFull;
    // The same moment as 1700000000 in Unix time, moved into the upper half with a zero fraction.
    const uint64_t stamp = uint64_t{3908988800u} << 32;
    struct Case {
        const char* name;
        void (*spoil)(std::array<uint8_t, 48>&);
        Verdict expected;
    };
    // The first byte holds leap, version and mode. 0x64 has leap 1 and 0xE4 leap 3, both with mode
    // 4, while 0x23 and 0x25 keep leap 0 and change the mode to 3 and 5.
    const Case cases[] = {
        {"good", [](std::array<uint8_t, 48>&) {}, Verdict::Good},
        {"leap 1 is still good", [](std::array<uint8_t, 48>& r) { r[0] = 0x64; }, Verdict::Good},
        {"client mode", [](std::array<uint8_t, 48>& r) { r[0] = 0x23; }, Verdict::WrongMode},
        {"broadcast mode", [](std::array<uint8_t, 48>& r) { r[0] = 0x25; }, Verdict::WrongMode},
        {"stratum 0", [](std::array<uint8_t, 48>& r) { r[1] = 0; }, Verdict::NoStratum},
        {"leap alarm", [](std::array<uint8_t, 48>& r) { r[0] = 0xE4; }, Verdict::AlarmLeap},
        {"other originate", [](std::array<uint8_t, 48>& r) { r[24] ^= 0x80; }, Verdict::WrongOriginate},
        {"zero transmit", [](std::array<uint8_t, 48>& r) { std::fill(r.begin() + 40, r.end(), 0); },
         Verdict::ZeroTime},
    };
    for (const Case& c : cases) {
        // A fresh reply for each case keeps one case's damage out of the next.
        auto r = Reply(nonce, stamp);
        c.spoil(r);
        EXPECT_EQ(NTPPacket::Check(r, nonce), c.expected) << c.name;
    }
    auto good = Reply(nonce, stamp);
    // One byte short of the header is already refused, and so is an empty span.
    EXPECT_EQ(NTPPacket::Check(std::span<const uint8_t>(good.data(), 47), nonce), Verdict::TooShort);
    EXPECT_EQ(NTPPacket::Check(std::span<const uint8_t>(), nonce), Verdict::TooShort);
    // Extension fields after the header do not spoil a reply.
    std::array<uint8_t, 68> longer{};
    // The 20 bytes after the copied header stay zero.
    std::copy(good.begin(), good.end(), longer.begin());
    EXPECT_EQ(NTPPacket::Check(longer, nonce), Verdict::Good);
}
