#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/io/file_reader.h"

// Opens a game data file by name: from the archives once any archive is mounted (never
// from the disk then), otherwise from the disk relative to the current folder.
class CDataFile {
  public:
    CDataFile() = default;
    ~CDataFile();
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    // Drops any reader held before. False when the name is not found or, on disk, is
    // absolute or climbs with "..".
    bool Open(std::string_view name);
    void Close();
    bool IsOpen() const { return reader_ != nullptr; }
    // The reader of the open file, or null.
    CFileReader* GetReader() const { return reader_.get(); }

  private:
    std::unique_ptr<CFileReader> reader_;
};

// Reads the rest of an open file from its current position into bytes. False when
// the file is larger than max_size or a read fails.
bool ReadRemainingBytes(CFileReader& reader, size_t max_size, std::vector<uint8_t>* bytes);

// Writes one line about a data file that was refused (bad name or bad contents).
void ReportRejectedFile(std::string_view name, std::string_view why);
