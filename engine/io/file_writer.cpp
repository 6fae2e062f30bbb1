#include "engine/io/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/file_reader.h"

CFileWriter::~CFileWriter() {
    Close();
}

bool CFileWriter::Create(const std::string& path) {
    Close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

bool CFileWriter::Write(const void* buffer, uint32_t n) {
    transferred_ = 0;
    if (fd_ < 0) return false;
    const auto* in = static_cast<const char*>(buffer);
    while (transferred_ < n) {
        ssize_t put = ::write(fd_, in + transferred_, n - transferred_);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        transferred_ += static_cast<uint32_t>(put);
    }
    return true;
}

uint32_t CFileWriter::Seek(int32_t distance, int method) {
    if (fd_ < 0 || method < kSeekBegin || method > kSeekEnd) return 0xFFFFFFFFu;
    int whence = method == kSeekBegin ? SEEK_SET : method == kSeekCurrent ? SEEK_CUR : SEEK_END;
    off_t position = ::lseek(fd_, distance, whence);
    if (position < 0 || position > 0xFFFFFFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(position);
}

bool CFileWriter::Close() {
    if (fd_ < 0) return true;
    bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
}
