#pragma once

#include <cstdint>

// A UDP port on 127.0.0.1 for a process the test starts to bind on its own (a game that
// hosts from its menu, a host told its port). It comes from below the ports the system
// hands out for port 0, so no other program's socket takes it while the process starts, and
// it is held against every other test's reservation (a lock on the port's byte of one shared
// file, gone with the object or the process) until the object goes.
class ReservedPort {
  public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    // 0 when no port of the range was free.
    uint16_t Port() const { return port_; }

  private:
    int lock_ = -1;
    uint16_t port_ = 0;
};
