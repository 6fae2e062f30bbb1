#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder below the system's temporary folder, removed with its contents when
// the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file below the folder.
    std::string File(std::string_view relative) const;
    // Writes a file below the folder, creating its parent folders.
    void Write(std::string_view relative, const std::vector<uint8_t>& bytes) const;
    void Write(std::string_view relative, std::string_view text) const;

  private:
    std::string path_;
};

// Makes a folder the current one for the object's life (data files on disk are opened
// relative to the current folder).
class ScopedCurrentDir {
  public:
    explicit ScopedCurrentDir(const std::string& path);
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

  private:
    std::string previous_;
};

// The bytes of a file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
