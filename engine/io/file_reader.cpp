#include "engine/io/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CFileReader::~CFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool CFileReader::Open(const std::string& path) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Only regular files: a directory or a pipe under a data name must not hang or
    // fail later in odd ways.
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

long ReadFully(int fd, void* buffer, size_t n) {
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < n) {
        ssize_t got = ::read(fd, out + done, n - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
}

bool CFileReader::Read(void* buffer, uint32_t n) {
    transferred_ = 0;
    if (fd_ < 0) return false;
    long got = ReadFully(fd_, buffer, n);
    if (got < 0) return false;
    transferred_ = static_cast<uint32_t>(got);
    return true;
}

uint32_t CFileReader::Seek(int32_t distance, int method) {
    int whence = method == kSeekBegin ? SEEK_SET : method == kSeekCurrent ? SEEK_CUR : SEEK_END;
    if (fd_ < 0 || method < kSeekBegin || method > kSeekEnd) return 0xFFFFFFFFu;
    off_t position = ::lseek(fd_, distance, whence);
    if (position < 0 || position > 0xFFFFFFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(position);
}

uint32_t CFileReader::GetSize() {
    struct stat info;
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
    if (info.st_size > 0xFFFFFFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(info.st_size);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error,
                   size_t max_size) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return fail(folder ? "a folder where a file should be" : "not a regular file");
    }
    if (static_cast<uint64_t>(info.st_size) > max_size) {
        ::close(fd);
        return fail("larger than " + std::to_string(max_size) + " bytes");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes->resize(static_cast<size_t>(info.st_size));
    const long got = ReadFully(fd, bytes->data(), bytes->size());
    const int read_error = errno;
    ::close(fd);
    if (got < 0) return fail(std::strerror(read_error));
    bytes->resize(static_cast<size_t>(got));  // the file may have shrunk meanwhile
    return true;
}
