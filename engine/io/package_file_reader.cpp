/*
 * Presents one slice of an archive as a file, turning entry positions into archive offsets and
 * undoing the XOR on the bytes just read. A read and a seek both move position_, which stays
 * within 0 to entry_size_.
 */
#include "engine/io/package_file_reader.h"

#include <algorithm>

#include "engine/io/scrambler.h"

CPackageFileReader::CPackageFileReader(platform::FileHandle fd, uint32_t entry_size,
                                       uint32_t entry_offset, uint8_t key)
    : CFileReader(fd), entry_size_(entry_size), entry_offset_(entry_offset), key_(key) {}

bool CPackageFileReader::Read(void* buffer, uint32_t n) {
    transferred_ = 0;
    // position_ never passes entry_size_, so the unsigned subtraction can't wrap. At the entry's
    // end n becomes 0 and the read fails.
    n = std::min(n, entry_size_ - position_);
    if (fd_ < 0 || n == 0) return false;
    long got = platform::ReadFile(fd_, buffer, n);
    if (got <= 0) return false;
    transferred_ = static_cast<uint32_t>(got);
    position_ += transferred_;
    XorWithKey(static_cast<uint8_t*>(buffer), transferred_, key_);
    return true;
}

uint32_t CPackageFileReader::Seek(int32_t distance, int method) {
    int64_t target;
    switch (method) {
        case kSeekBegin:
            target = distance;
            break;
        case kSeekCurrent:
            target = static_cast<int64_t>(position_) + distance;
            break;
        case kSeekEnd:
            target = static_cast<int64_t>(entry_size_) - distance;
            break;
        default:
            return 0;
    }
    target = std::clamp<int64_t>(target, 0, entry_size_);
    // position_ changes after the file has moved, so a failed seek reports the old position.
    if (fd_ < 0 || platform::SeekFile(fd_, static_cast<int64_t>(entry_offset_) + target,
                                      platform::SeekOrigin::kBegin) < 0) {
        return position_;
    }
    position_ = static_cast<uint32_t>(target);
    return position_;
}
