#pragma once

#include <cstdint>

#include "engine/io/file_reader.h"

// Reads one archive entry as if it were a file of its own: positions count from the
// entry's first byte, reads and seeks stop at its end, and the bytes are unscrambled
// with the entry's key.
class CPackageFileReader : public CFileReader {
  public:
    // Takes ownership of a file positioned at the entry's first byte.
    CPackageFileReader(platform::FileHandle fd, uint32_t entry_size, uint32_t entry_offset,
                       uint8_t key);

    // Reads at most up to the end of the entry; false when nothing was read.
    bool Read(void* buffer, uint32_t n) override;
    // Method 0 sets the position to distance, 1 moves it by distance, 2 sets it to the
    // size minus distance; the result is clamped to the entry. Any other method changes
    // nothing and returns 0.
    uint32_t Seek(int32_t distance, int method) override;
    uint32_t GetSize() override { return entry_size_; }

  private:
    uint32_t entry_size_;
    uint32_t entry_offset_;
    uint32_t position_ = 0;
    uint8_t key_;
};
