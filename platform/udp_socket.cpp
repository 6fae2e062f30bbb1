/*
 * Pairs an IPv4 datagram socket with an eventfd, so that a thread blocked in Receive can be woken
 * from another one. Receive polls both descriptors; Interrupt signals the event and nothing reads
 * it back, so the wake-up lasts until Close. Bind needs a successful Create first, and a failure
 * in either closes the socket again. Callers see host byte order; the conversion happens around
 * the system calls.
 */
#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

sockaddr_in ToSockaddr(const Ipv4Endpoint& endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    address.sin_addr.s_addr = htonl(endpoint.address);
    return address;
}

}  // namespace

UdpSocket::UdpSocket() = default;

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Create() {
    Close();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ >= 0) wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd_ < 0 || wake_fd_ < 0) {
        // Saved before Close, whose own system calls may overwrite errno.
        error_ = errno;
        Close();
        return false;
    }
    return true;
}

bool UdpSocket::Bind(uint32_t bindAddress, uint16_t port) {
    if (fd_ < 0) return false;
    sockaddr_in address = ToSockaddr({bindAddress, port});
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        error_ = errno;
        // A failed bind gives up the socket, so another try has to start with Create.
        Close();
        return false;
    }
    // Reads the port back from the socket, since for port 0 only the system knows which one it
    // chose.
    socklen_t length = sizeof(address);
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
    return true;
}

void UdpSocket::Interrupt() {
    if (wake_fd_ >= 0) {
        uint64_t one = 1;
        (void)!::write(wake_fd_, &one, sizeof(one));
    }
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void UdpSocket::Close() {
    // Runs while both descriptors are still open. Setting each to -1 afterwards keeps a second
    // Close from closing a number the system has since given to something else.
    Interrupt();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (wake_fd_ >= 0) {
        ::close(wake_fd_);
        wake_fd_ = -1;
    }
    port_ = 0;
}

bool UdpSocket::SendTo(const void* data, size_t size, const Ipv4Endpoint& to) {
    if (fd_ < 0) return false;
    sockaddr_in address = ToSockaddr(to);
    ssize_t sent = ::sendto(fd_, data, size, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address),
                            sizeof(address));
    if (sent < 0) {
        error_ = errno;
        return false;
    }
    return true;
}

int UdpSocket::Receive(void* buffer, size_t capacity, Ipv4Endpoint* from, int timeoutMs) {
    const int fd = fd_;
    const int wake = wake_fd_;
    if (fd < 0 || wake < 0) return -1;
    pollfd watched[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    for (;;) {
        int ready = ::poll(watched, 2, timeoutMs < 0 ? -1 : timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            error_ = errno;
            return -1;
        }
        if (ready == 0) return 0;
        // Checked before the socket, so an interrupted Receive returns -1 even when a datagram is
        // waiting.
        if (watched[1].revents != 0) return -1;
        if ((watched[0].revents & (POLLERR | POLLNVAL)) != 0 && !(watched[0].revents & POLLIN)) {
            return -1;
        }
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        // A datagram that poll reported can be gone by now, for instance taken by another
        // receiver. MSG_DONTWAIT then gives EAGAIN and the loop polls again, instead of blocking
        // here where the wake-up event goes unseen.
        ssize_t received = ::recvfrom(fd, buffer, capacity, MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&address), &length);
        if (received < 0) {
            // An ICMP error of an earlier send surfaces here; it says nothing about this
            // socket, so the wait goes on.
            if (errno == EAGAIN || errno == ECONNREFUSED || errno == EINTR) continue;
            error_ = errno;
            return -1;
        }
        // Returning 0 would look like a time-out to the caller.
        if (received == 0) continue;
        if (from) {
            from->address = ntohl(address.sin_addr.s_addr);
            from->port = ntohs(address.sin_port);
        }
        return static_cast<int>(received);
    }
}

bool ParseDottedIpv4(const char* text, uint32_t* address) {
    in_addr parsed{};
    if (!text || ::inet_pton(AF_INET, text, &parsed) != 1) return false;
    *address = ntohl(parsed.s_addr);
    return true;
}

bool ResolveIpv4(const char* name, uint32_t* address) {
    if (!name || !*name) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return false;
    bool ok = false;
    for (addrinfo* entry = found; entry; entry = entry->ai_next) {
        // The length check makes sure the entry really holds a sockaddr_in before the cast.
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
            *address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
            ok = true;
            break;
        }
    }
    ::freeaddrinfo(found);
    return ok;
}

}  // namespace platform
