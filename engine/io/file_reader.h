#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

// Seek methods of CFileReader::Seek and CFileWriter::Seek.
enum SeekMethod : int { kSeekBegin = 0, kSeekCurrent = 1, kSeekEnd = 2 };

// Seeks an open disk file as CFileReader::Seek does: the new position, or 0xFFFFFFFF when
// the method is unknown or the move failed or went past 4 GB.
uint32_t SeekDiskFile(platform::FileHandle fd, int32_t distance, int method);

// Reads one file on disk. Archive entries are read through the derived
// CPackageFileReader with the same operations.
class CFileReader {
  public:
    CFileReader() = default;
    virtual ~CFileReader();
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // Opens an existing regular file for reading. False (nothing open, errno saying why) on
    // failure.
    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // Reads up to n bytes; GetTransferred then tells how many. True also when the end
    // of the file gave 0 bytes; false on a read error.
    virtual bool Read(void* buffer, uint32_t n);
    // Bytes moved by the last read (or write, for CFileWriter).
    uint32_t GetTransferred() const { return transferred_; }
    // Moves the position (method: kSeekBegin, kSeekCurrent, kSeekEnd) and returns the
    // new one; 0xFFFFFFFF when the move failed.
    virtual uint32_t Seek(int32_t distance, int method);
    virtual uint32_t GetSize();

  protected:
    // Takes ownership of an open file.
    explicit CFileReader(platform::FileHandle fd) : fd_(fd) {}

    platform::FileHandle fd_ = platform::kNoFile;
    uint32_t transferred_ = 0;
};

// Why a file could not be opened for reading, in one phrase: what the path names when it is
// no regular file ("a folder where a file should be", "not a regular file"), else the
// system's text for `error`.
std::string WhyNotOpened(platform::FileKind kind, int error);

// Reads a whole regular file on disk (the tools' sources and inputs). False with one line
// naming the file and the reason (a folder where a file should be, the system's text, or
// more than max_size bytes) in *error.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error,
                   size_t max_size = size_t{1} << 31);
