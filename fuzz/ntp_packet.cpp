// Time-server replies: any datagram gets a verdict, and a good one gives a transmit time.
#include <cstddef>
#include <cstdint>
#include <span>

#include "services/time/NTPPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tavix::NTPPacket;
    const std::span<const std::uint8_t> reply(data, size);
    // The request's nonce sits where the reply echoes it, so some inputs pass the origin check.
    const std::uint64_t nonce = size >= NTPPacket::Size ? NTPPacket::ReadStamp(reply, NTPPacket::OriginateOffset) : 0;
    const auto verdict = NTPPacket::Check(reply, nonce);
    (void)NTPPacket::VerdictName(verdict);
    if (verdict == NTPPacket::Verdict::Good) (void)NTPPacket::TransmitTime(reply);
    return 0;
}
