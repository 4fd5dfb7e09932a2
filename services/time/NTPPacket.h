#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tavix {

// The client side of the simple network time protocol: the 48-byte request, the checks a reply
// must pass, and the conversion of its transmit time stamp.
struct NTPPacket final {
    NTPPacket() = delete;
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr size_t Size = 48;
    static constexpr size_t OriginateOffset = 24;
    static constexpr size_t TransmitOffset = 40;
    // Seconds from 1900-01-01 (the protocol's epoch) to 1970-01-01.
    static constexpr uint64_t UnixEpochSeconds = 2208988800ull;

    enum class Verdict { Good, TooShort, AlarmLeap, WrongMode, NoStratum, WrongOriginate, ZeroTime };
    static std::string_view VerdictName(Verdict v);

    // Leap indicator 0, version 3, mode 3 (client); the transmit stamp carries the nonce, which a
    // server copies into the reply's originate stamp.
    static std::array<uint8_t, Size> MakeRequest(uint64_t nonce);

    // A reply is taken only when it is a whole packet from a synchronised server (mode 4, stratum
    // not 0, leap indicator not 3) that answers our request (originate stamp equal to the nonce)
    // and carries a time.
    static Verdict Check(std::span<const uint8_t> reply, uint64_t nonce);

    static uint32_t ReadUInt32(std::span<const uint8_t> bytes, size_t offset);
    static uint64_t ReadStamp(std::span<const uint8_t> bytes, size_t offset);
    // Milliseconds since 1900-01-01 00:00 UTC of a stamp's seconds and fraction, the fraction
    // rounded down. A seconds field with its top bit clear lies in the era that began on
    // 2036-02-07 06:28:16 UTC (when the 32-bit count wraps), so the result stays right until 2104.
    static uint64_t StampMilliseconds(uint32_t seconds, uint32_t fraction);
    static TimePoint StampTime(uint32_t seconds, uint32_t fraction);
    // The time of a reply's transmit stamp.
    static TimePoint TransmitTime(std::span<const uint8_t> reply);
};

}  // namespace Tavix
