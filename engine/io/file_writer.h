#pragma once

#include <cstdint>
#include <string>

// Writes one file on disk: the savers create a new file (replacing any old one) and
// write it front to back.
class CFileWriter {
  public:
    CFileWriter() = default;
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    // Creates the file, or truncates an existing one. False when that fails.
    bool Create(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    // Writes all n bytes; false on any error.
    bool Write(const void* buffer, uint32_t n);
    uint32_t GetTransferred() const { return transferred_; }
    // As CFileReader::Seek.
    uint32_t Seek(int32_t distance, int method);
    // Closes the file; false when the last buffered bytes could not be written.
    bool Close();

  private:
    int fd_ = -1;
    uint32_t transferred_ = 0;
};
