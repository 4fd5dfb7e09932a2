#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/UdpSocket.h"

// A time server on a loopback address, answering in its own thread the way it is told to.
class TimeResponder {
public:
    enum class Kind { Good, Short, WrongMode, StratumZero, LeapAlarm, WrongOriginate, ZeroTime, Silent, Late };

    // How it answers: the kind of reply, the transmit stamp's seconds and fraction, and how long
    // a late reply waits.
    struct Reply {
        Kind kind = Kind::Good;
        uint32_t seconds = 0;
        uint32_t fraction = 0;
        std::chrono::milliseconds lateBy{1500};
    };

    // Binds to 127.0.0.<lastOctet>:port (0: any free port).
    TimeResponder(uint8_t lastOctet, uint16_t port, Reply reply) : reply_(reply) {
        sock_ = Engine::UdpSocket::Open();
        bound_ = sock_.Bind(Engine::UdpEndpoint{{127, 0, 0, lastOctet}, port}) &&
                 sock_.SetReceiveTimeout(std::chrono::milliseconds(50));
        if (auto e = sock_.LocalEndpoint()) endpoint_ = *e;
        thread_ = std::thread([this] { Serve(); });
    }
    ~TimeResponder() {
        stop_ = true;
        thread_.join();
    }
    TimeResponder(const TimeResponder&) = delete;
    TimeResponder& operator=(const TimeResponder&) = delete;

    bool bound() const { return bound_; }
    uint16_t port() const { return endpoint_.port; }
    std::string host() const {
        return std::to_string(endpoint_.address[0]) + "." + std::to_string(endpoint_.address[1]) + "." +
               std::to_string(endpoint_.address[2]) + "." + std::to_string(endpoint_.address[3]);
    }
    int requests() const { return requests_.load(); }
    // The first byte and the size of the last request.
    uint8_t lastFirstByte() const { return lastFirstByte_.load(); }
    int lastRequestSize() const { return lastRequestSize_.load(); }

    // A stamp of the protocol's clock for a Unix time in seconds (before 2036 only).
    static uint32_t SecondsOfUnix(int64_t unixSeconds) { return static_cast<uint32_t>(unixSeconds + 2208988800ll); }

private:
    void Serve() {
        std::array<uint8_t, 128> in{};
        while (!stop_) {
            Engine::UdpEndpoint from;
            auto n = sock_.ReceiveFrom(in, from);
            if (!n) continue;
            ++requests_;
            lastFirstByte_ = in[0];
            lastRequestSize_ = static_cast<int>(*n);
            if (reply_.kind == Kind::Silent) continue;
            std::array<uint8_t, 48> out{};
            out[0] = 0x24;  // leap 0, version 4, mode 4 (server)
            out[1] = 2;     // stratum
            for (int i = 0; i < 8; ++i) out[24 + i] = in[40 + i];  // originate = the request's transmit
            Put(out, 40, reply_.seconds);
            Put(out, 44, reply_.fraction);
            size_t size = out.size();
            switch (reply_.kind) {
                case Kind::Short: size = 47; break;
                case Kind::WrongMode: out[0] = 0x23; break;
                case Kind::StratumZero: out[1] = 0; break;
                case Kind::LeapAlarm: out[0] = 0xE4; break;
                case Kind::WrongOriginate: out[31] ^= 1; break;
                case Kind::ZeroTime: std::fill(out.begin() + 40, out.end(), 0); break;
                case Kind::Late: std::this_thread::sleep_for(reply_.lateBy); break;
                default: break;
            }
            sock_.SendTo(std::span<const uint8_t>(out.data(), size), from);
        }
    }
    static void Put(std::array<uint8_t, 48>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }

    const Reply reply_;
    Engine::UdpSocket sock_;
    Engine::UdpEndpoint endpoint_;
    bool bound_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<uint8_t> lastFirstByte_{0};
    std::atomic<int> lastRequestSize_{0};
    std::thread thread_;
};
