/*
 * Owns one IPv4 UDP socket descriptor and wraps the POSIX calls on it. Sending, receiving and
 * setup calls check that the socket is open, make the system call, and on failure leave a text in
 * lastError_ through Closed, Fail or Received. Success does not clear that text, so it means
 * something only right after a failed call. Moving hands the descriptor over, and the last owner
 * closes it.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

sockaddr_in ToSockaddr(const UdpEndpoint& e) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(e.port);
    // The four octets already lie in network order, first octet first, so they are copied as they
    // are; only the port is a host number that needs htons.
    std::memcpy(&sa.sin_addr.s_addr, e.address.data(), 4);
    return sa;
}

UdpEndpoint FromSockaddr(const sockaddr_in& sa) {
    UdpEndpoint e;
    std::memcpy(e.address.data(), &sa.sin_addr.s_addr, 4);
    e.port = ntohs(sa.sin_port);
    return e;
}

}  // namespace

UdpSocket::~UdpSocket() { Close(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), lastError_(std::move(other.lastError_)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this check a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        lastError_ = std::move(other.lastError_);
    }
    return *this;
}

// Returns an object even when the system refuses a socket; the reason is then in lastError_.
// SOCK_CLOEXEC keeps the descriptor from leaking into programs started by exec.
UdpSocket UdpSocket::Open() {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    UdpSocket s(fd);
    if (fd < 0) s.Fail("socket");
    return s;
}

bool UdpSocket::Fail(const char* what) {
    // errno is saved first because building the string may change it. The constant false result
    // lets callers write "call succeeded || Fail(...)".
    int err = errno;
    lastError_ = std::string(what) + ": " + (err ? std::strerror(err) : "unknown error");
    return false;
}

bool UdpSocket::Closed(const char* what) {
    lastError_ = std::string(what) + ": socket is closed";
    return false;
}

bool UdpSocket::Bind(const UdpEndpoint& local) {
    if (!isOpen()) return Closed("bind");
    sockaddr_in sa = ToSockaddr(local);
    return ::bind(fd_, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0 || Fail("bind");
}

// Connecting a UDP socket exchanges no packets: it sets the peer that Send uses and makes the
// system drop datagrams from other senders.
bool UdpSocket::Connect(const UdpEndpoint& peer) {
    if (!isOpen()) return Closed("connect");
    sockaddr_in sa = ToSockaddr(peer);
    return ::connect(fd_, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0 || Fail("connect");
}

bool UdpSocket::SetReceiveTimeout(std::chrono::milliseconds timeout) {
    if (!isOpen()) return Closed("setsockopt");
    // A zero SO_RCVTIMEO means no time-out, so zero and negative values both make receives wait
    // indefinitely.
    if (timeout.count() < 0) timeout = std::chrono::milliseconds(0);
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    // The remainder goes in as microseconds: 1500 ms becomes 1 s and 500000 us.
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    return ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0 || Fail("setsockopt");
}

// After binding to port 0 this tells which port the system picked. A failure here leaves
// lastError_ untouched.
std::optional<UdpEndpoint> UdpSocket::LocalEndpoint() const {
    if (!isOpen()) return std::nullopt;
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return std::nullopt;
    return FromSockaddr(sa);
}

bool UdpSocket::Send(std::span<const uint8_t> bytes) {
    if (!isOpen()) return Closed("send");
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return n == static_cast<ssize_t>(bytes.size()) || Fail("send");
}

bool UdpSocket::SendTo(std::span<const uint8_t> bytes, const UdpEndpoint& peer) {
    if (!isOpen()) return Closed("sendto");
    sockaddr_in sa = ToSockaddr(peer);
    ssize_t n = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&sa),
                         sizeof sa);
    return n == static_cast<ssize_t>(bytes.size()) || Fail("sendto");
}

// Shared ending of both receive calls. It reads errno, so nothing may run between the system call
// and this that could change it.
std::optional<size_t> UdpSocket::Received(long result, const char* what) {
    if (result < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) lastError_ = std::string(what) + ": timed out";
        else Fail(what);
        return std::nullopt;
    }
    // A shut-down socket reads as an empty datagram; an empty datagram from a peer is no answer either.
    if (result == 0) {
        lastError_ = std::string(what) + ": no data (socket shut down or empty datagram)";
        return std::nullopt;
    }
    return static_cast<size_t>(result);
}

std::optional<size_t> UdpSocket::Receive(std::span<uint8_t> buffer) {
    if (!isOpen()) {
        Closed("recv");
        return std::nullopt;
    }
    errno = 0;
    return Received(::recv(fd_, buffer.data(), buffer.size(), 0), "recv");
}

std::optional<size_t> UdpSocket::ReceiveFrom(std::span<uint8_t> buffer, UdpEndpoint& from) {
    if (!isOpen()) {
        Closed("recvfrom");
        return std::nullopt;
    }
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    errno = 0;
    auto got = Received(::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sa), &len),
                        "recvfrom");
    // The sender is written only on success; after a time-out or an empty datagram the caller's
    // endpoint keeps its old value.
    if (got) from = FromSockaddr(sa);
    return got;
}

// Stops traffic but keeps the descriptor; Close still has to release it.
void UdpSocket::Shutdown() {
    if (isOpen()) ::shutdown(fd_, SHUT_RDWR);
}

void UdpSocket::Close() {
    // fd_ becomes -1 before close runs, so the destructor after an explicit Close does not close
    // the same number twice.
    if (isOpen()) ::close(std::exchange(fd_, -1));
}

}  // namespace Engine
