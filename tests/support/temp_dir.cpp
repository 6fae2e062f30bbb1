/*
 * Gives tests scratch folders on disk, a temporary switch of the process-wide current folder, and
 * whole-file reads; both classes undo their change on destruction.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable buffer, and path_ is taken only
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

std::string TempDir::File(std::string_view relative) const {
    // An absolute argument would replace path_ instead of extending it.
    return (fs::path(path_) / relative).string();
}

void TempDir::Write(std::string_view relative, const std::vector<uint8_t>& bytes) const {
    fs::path target = fs::path(path_) / relative;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void TempDir::Write(std::string_view relative, std::string_view text) const {
    Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& path)
    : previous_(fs::current_path().string()) {
    // previous_ is already saved here; nested objects must end in reverse order to restore
    // correctly.
    fs::current_path(path);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}
