#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads little-endian values from a byte block without ever passing its end: a read
// that does not fit fails, leaves the value 0 and marks the reader as failed.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool U8(uint8_t* value) { return Fixed(value, 1); }
    bool U16(uint16_t* value) {
        uint8_t b[2] = {};
        bool ok = Fixed(b, 2);
        *value = static_cast<uint16_t>(b[0] | b[1] << 8);
        return ok;
    }
    bool U32(uint32_t* value) {
        uint8_t b[4] = {};
        bool ok = Fixed(b, 4);
        *value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                 static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        return ok;
    }
    bool Bytes(void* out, size_t n) { return Fixed(out, n); }
    bool Skip(size_t n) {
        if (failed_ || n > Remaining()) return Fail();
        at_ += n;
        return true;
    }
    // The next n bytes, or null when fewer remain.
    const uint8_t* Take(size_t n) {
        if (failed_ || n > Remaining()) {
            Fail();
            return nullptr;
        }
        const uint8_t* p = data_ + at_;
        at_ += n;
        return p;
    }

    size_t Remaining() const { return size_ - at_; }
    size_t Position() const { return at_; }
    bool Failed() const { return failed_; }

  private:
    bool Fixed(void* out, size_t n) {
        if (failed_ || n > Remaining()) {
            std::memset(out, 0, n);
            return Fail();
        }
        std::memcpy(out, data_ + at_, n);
        at_ += n;
        return true;
    }
    bool Fail() {
        failed_ = true;
        return false;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool failed_ = false;
};
