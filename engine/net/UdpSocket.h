#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/UdpEndpoint.h"

namespace Engine {

// An IPv4 datagram socket, closed when the object goes. Every call returns whether it worked and
// keeps the reason of the last failure in lastError(). Shutdown may be called from another thread
// while a Receive blocks there: the receive wakes and fails, the descriptor stays open until
// Close or destruction by the owning thread.
class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Opens a new socket; check isOpen() and lastError().
    static UdpSocket Open();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& lastError() const { return lastError_; }

    bool Bind(const UdpEndpoint& local);
    // Fixes the peer: Send and Receive then talk to it alone, and datagrams from others are dropped.
    bool Connect(const UdpEndpoint& peer);
    // Zero waits for ever.
    bool SetReceiveTimeout(std::chrono::milliseconds timeout);
    std::optional<UdpEndpoint> LocalEndpoint() const;

    bool Send(std::span<const uint8_t> bytes);
    bool SendTo(std::span<const uint8_t> bytes, const UdpEndpoint& peer);
    // The size of the datagram received into buffer (cut to the buffer's size); nullopt on a
    // time-out, a shutdown or an error.
    std::optional<size_t> Receive(std::span<uint8_t> buffer);
    std::optional<size_t> ReceiveFrom(std::span<uint8_t> buffer, UdpEndpoint& from);

    void Shutdown();
    void Close();

private:
    explicit UdpSocket(int fd) : fd_(fd) {}
    bool Fail(const char* what);  // from errno
    bool Closed(const char* what);
    std::optional<size_t> Received(long result, const char* what);

    int fd_ = -1;
    std::string lastError_;
};

}  // namespace Engine
