#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace platform {

// An IPv4 endpoint in host byte order.
struct Ipv4Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const Ipv4Endpoint&) const = default;
};

constexpr uint32_t kIpv4Any = 0;
constexpr uint32_t kIpv4Loopback = 0x7F000001u;

// One IPv4 datagram socket. Receive blocks until a datagram arrives, the time-out runs
// out or Interrupt is called from another thread; after Interrupt every blocked and later
// Receive returns at once. The owner joins its receiving threads before Close.
class UdpSocket {
  public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Creates the socket; false (LastError set) when the system refused.
    bool Create();
    // Binds the created socket (port 0 lets the system choose); false (LastError set) when
    // the address is taken or not local.
    bool Bind(uint32_t address, uint16_t port);
    // Create and Bind in one.
    bool Open(uint32_t address, uint16_t port) { return Create() && Bind(address, port); }
    // Wakes blocked receivers and stops sending and receiving; the descriptor stays
    // reserved until Close, so a thread still inside Receive never reads another socket.
    void Interrupt();
    // Interrupts and releases the socket; safe to call more than once.
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // Sends one datagram; false when the system refused it (never retried).
    bool SendTo(const void* data, size_t size, const Ipv4Endpoint& to);
    // Receives one datagram into the buffer. Returns its length (truncated to the
    // capacity), 0 when the time-out ran out, -1 when the socket is interrupted, closed or
    // failed. Empty datagrams are skipped. A time-out below 0 waits without limit.
    int Receive(void* buffer, size_t capacity, Ipv4Endpoint* from, int timeoutMs = -1);

    // The bound port (host order), 0 while closed.
    uint16_t LocalPort() const { return port_; }
    // The system's error number of the last failed call.
    int LastError() const { return error_; }

  private:
    int fd_ = -1;
    int wake_fd_ = -1;  // an event descriptor that Close signals
    uint16_t port_ = 0;
    std::atomic<int> error_ = 0;
};

// A dotted IPv4 address ("a.b.c.d") in host order; false for anything else.
bool ParseDottedIpv4(const char* text, uint32_t* address);
// The first IPv4 address the system's resolver gives for a host name; false when none.
bool ResolveIpv4(const char* name, uint32_t* address);

}  // namespace platform
