#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends little-endian values to a growing byte block (the writers of our file formats).
class ByteWriter {
  public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void I8(int8_t value) { U8(static_cast<uint8_t>(value)); }
    void U16(uint16_t value) {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(const void* data, size_t size) {
        const auto* in = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), in, in + size);
    }
    // Room for size bytes in all, so a writer that knows its length appends without copying.
    void Reserve(size_t size) { bytes_.reserve(size); }
    size_t Size() const { return bytes_.size(); }
    uint8_t* At(size_t index) { return bytes_.data() + index; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};
