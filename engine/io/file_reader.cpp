/*
 * Reads disk files through the platform layer, with sizes and positions narrowed to 32 bits. A
 * CFileReader owns one handle, which Open replaces and the destructor closes, and each Read
 * records its byte count for GetTransferred. ReadWholeFile needs no reader object: it opens,
 * measures, reads and closes within one call.
 */
#include "engine/io/file_reader.h"

#include <cerrno>
#include <cstring>

CFileReader::~CFileReader() {
    platform::CloseFile(fd_);
}

bool CFileReader::Open(const std::string& path) {
    platform::CloseFile(fd_);
    // Only regular files: a directory or a pipe under a data name must not hang or fail
    // later in odd ways.
    fd_ = platform::OpenFileForReading(path);
    return fd_ != platform::kNoFile;
}

bool CFileReader::Read(void* buffer, uint32_t n) {
    // Cleared first, so that after a failed read the count is 0 and not that of the read before.
    transferred_ = 0;
    if (fd_ < 0) return false;
    long got = platform::ReadFile(fd_, buffer, n);
    if (got < 0) return false;
    transferred_ = static_cast<uint32_t>(got);
    return true;
}

uint32_t SeekDiskFile(platform::FileHandle fd, int32_t distance, int method) {
    if (fd < 0 || method < kSeekBegin || method > kSeekEnd) return 0xFFFFFFFFu;
    const platform::SeekOrigin origin = method == kSeekBegin     ? platform::SeekOrigin::kBegin
                                        : method == kSeekCurrent ? platform::SeekOrigin::kCurrent
                                                                 : platform::SeekOrigin::kEnd;
    const int64_t position = platform::SeekFile(fd, distance, origin);
    // Checked at 64 bits before the cast: a position of 5 GB would otherwise come back as 1 GB.
    if (position < 0 || position > 0xFFFFFFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(position);
}

uint32_t CFileReader::Seek(int32_t distance, int method) {
    return SeekDiskFile(fd_, distance, method);
}

uint32_t CFileReader::GetSize() {
    if (fd_ < 0) return 0;
    const platform::FileStatus status = platform::GetFileStatus(fd_);
    if (status.kind == platform::FileKind::kMissing) return 0;
    // A larger file reports the highest 32-bit value instead of a wrapped, small size.
    if (status.size > 0xFFFFFFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(status.size);
}

std::string WhyNotOpened(platform::FileKind kind, int error) {
    // The kind is tested before the error number, which need not say that the path names a folder
    // or a device.
    if (kind == platform::FileKind::kFolder) return "a folder where a file should be";
    if (kind == platform::FileKind::kOther) return "not a regular file";
    return std::strerror(error);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error,
                   size_t max_size) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    platform::FileStatus status;
    const platform::FileHandle fd = platform::OpenFileForReading(path, &status);
    if (fd == platform::kNoFile) return fail(WhyNotOpened(status.kind, errno));
    // Tested before the resize, so an oversized file costs no allocation and leaves *bytes as it
    // was.
    if (status.size > max_size) {
        platform::CloseFile(fd);
        return fail("larger than " + std::to_string(max_size) + " bytes");
    }
    bytes->resize(static_cast<size_t>(status.size));
    const long got = platform::ReadFile(fd, bytes->data(), bytes->size());
    // Saved at once, because closing the file may change errno before the message is built.
    const int read_error = errno;
    platform::CloseFile(fd);
    if (got < 0) return fail(std::strerror(read_error));
    // Trims the block to what was really read: 100 bytes expected and 80 delivered leave 80, with
    // no zero bytes at the end.
    bytes->resize(static_cast<size_t>(got));  // the file may have shrunk meanwhile
    return true;
}
