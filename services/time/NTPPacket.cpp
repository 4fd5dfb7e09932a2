/*
 * Builds a time request and judges and decodes the reply, working on raw bytes with the most
 * significant byte first. A caller runs Check before TransmitTime, because the readers index the
 * span without testing its length.
 */
#include "services/time/NTPPacket.h"

namespace Tavix {

std::string_view NTPPacket::VerdictName(Verdict v) {
    switch (v) {
        case Verdict::Good: return "good";
        case Verdict::TooShort: return "shorter than a packet";
        case Verdict::AlarmLeap: return "server not synchronised (leap alarm)";
        case Verdict::WrongMode: return "not a server reply";
        case Verdict::NoStratum: return "stratum 0 (kiss of death)";
        case Verdict::WrongOriginate: return "does not answer our request";
        case Verdict::ZeroTime: return "no transmit time";
    }
    return "unknown";
}

std::array<uint8_t, NTPPacket::Size> NTPPacket::MakeRequest(uint64_t nonce) {
    std::array<uint8_t, Size> request{};
    request[0] = 0x1B;
    // The first byte takes the nonce's top bits (shift 56) and the eighth its lowest (shift 0),
    // the order ReadStamp reads back, so the echoed value compares equal.
    for (int i = 0; i < 8; ++i) request[TransmitOffset + i] = static_cast<uint8_t>(nonce >> (56 - 8 * i));
    return request;
}

uint32_t NTPPacket::ReadUInt32(std::span<const uint8_t> b, size_t offset) {
    return (uint32_t{b[offset]} << 24) | (uint32_t{b[offset + 1]} << 16) | (uint32_t{b[offset + 2]} << 8) |
           uint32_t{b[offset + 3]};
}

uint64_t NTPPacket::ReadStamp(std::span<const uint8_t> b, size_t offset) {
    return (uint64_t{ReadUInt32(b, offset)} << 32) | ReadUInt32(b, offset + 4);
}

NTPPacket::Verdict NTPPacket::Check(std::span<const uint8_t> reply, uint64_t nonce) {
    // Must come first: the reads below reach byte 47. A longer reply passes and its tail is
    // ignored.
    if (reply.size() < Size) return Verdict::TooShort;
    // For example 0x24 is 00 100 100 in bits: leap 0, version 4, mode 4, which passes; the version
    // is not checked.
    const uint8_t leap = reply[0] >> 6;
    const uint8_t mode = reply[0] & 0x07;
    if (leap == 3) return Verdict::AlarmLeap;
    if (mode != 4) return Verdict::WrongMode;
    if (reply[1] == 0) return Verdict::NoStratum;
    if (ReadStamp(reply, OriginateOffset) != nonce) return Verdict::WrongOriginate;
    if (ReadStamp(reply, TransmitOffset) == 0) return Verdict::ZeroTime;
    return Verdict::Good;
}

uint64_t NTPPacket::StampMilliseconds(uint32_t seconds, uint32_t fraction) {
    const uint64_t era = (seconds & 0x80000000u) ? 0 : (uint64_t{1} << 32);
    // The fraction counts 2^-32 seconds, so 0x80000000 gives 500 ms. Widening to 64 bits before
    // multiplying keeps the product from overflowing.
    return (era + seconds) * 1000 + (uint64_t{fraction} * 1000) / (uint64_t{1} << 32);
}

NTPPacket::TimePoint NTPPacket::StampTime(uint32_t seconds, uint32_t fraction) {
    // Subtracted as signed numbers because a stamp with only its top bit set lies in 1968, before
    // the Unix epoch, and gives a negative count.
    const auto sinceUnix =
        static_cast<int64_t>(StampMilliseconds(seconds, fraction)) - static_cast<int64_t>(UnixEpochSeconds * 1000);
    return TimePoint{} + std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(sinceUnix));
}

NTPPacket::TimePoint NTPPacket::TransmitTime(std::span<const uint8_t> reply) {
    return StampTime(ReadUInt32(reply, TransmitOffset), ReadUInt32(reply, TransmitOffset + 4));
}

}  // namespace Tavix
