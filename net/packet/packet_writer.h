#pragma once

#include <cstddef>
#include <cstdint>

// Writes little-endian values into a fixed buffer; a write that does not fit marks the
// writer failed and writes nothing.
class PacketWriter {
  public:
    PacketWriter(uint8_t* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}

    void U8(uint8_t value) {
        if (Room(1)) buffer_[at_++] = value;
    }
    void U16(uint16_t value) {
        if (!Room(2)) return;
        buffer_[at_++] = static_cast<uint8_t>(value);
        buffer_[at_++] = static_cast<uint8_t>(value >> 8);
    }
    void U32(uint32_t value) {
        if (!Room(4)) return;
        for (int i = 0; i < 4; ++i) buffer_[at_++] = static_cast<uint8_t>(value >> (8 * i));
    }

    // The length written, 0 after any failed write.
    int Result() const { return failed_ ? 0 : static_cast<int>(at_); }

  private:
    bool Room(size_t n) {
        if (failed_ || !buffer_ || capacity_ - at_ < n) failed_ = true;
        return !failed_;
    }

    uint8_t* buffer_;
    size_t capacity_;
    size_t at_ = 0;
    bool failed_ = false;
};
