/*
 * Answers a settings lookup by loading the file into memory and scanning it once, line by line,
 * until the key turns up. Both getters share that scan in FindValue, whose empty optional stands
 * for an unreadable file, a missing section or a missing key, and each turns it into its own
 * default. The path they use is an argument, so IniPath has no effect until a caller passes it.
 */
#include "engine/io/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/clamped_int.h"
#include "platform/file_system.h"

namespace {

// A settings file is a few hundred bytes; anything this large is not one.
constexpr std::uint64_t kMaxIniBytes = 1 << 20;

bool ReadWholeFile(const std::string& path, std::string* text) {
    const platform::FileStatus status = platform::GetFileStatus(path);
    if (status.kind != platform::FileKind::kRegular) return false;
    if (status.size > kMaxIniBytes) {
        std::fprintf(stderr, "settings file too large, ignored: %s\n", path.c_str());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    text->resize(static_cast<size_t>(status.size));
    size_t got = std::fread(text->data(), 1, text->size(), file);
    std::fclose(file);
    // A short read, as when the file shrank after the size lookup, keeps just the bytes that
    // arrived and still counts as success.
    text->resize(got);
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::optional<std::string> FindValue(const std::string& ini_path, std::string_view section,
                                     std::string_view key) {
    std::string text;
    if (!ReadWholeFile(ini_path, &text)) return std::nullopt;
    section = Trim(section);
    key = Trim(key);
    // The first matching header moves kBefore to kInside; the next header, whatever its name,
    // moves it to kAfter, which ends the loop without a value.
    enum class Where { kBefore, kInside, kAfter } where = Where::kBefore;
    std::string_view rest = text;
    while (!rest.empty() && where != Where::kAfter) {
        size_t end = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, end));
        // A last line without a newline gives npos, and npos + 1 wraps to 0, which would repeat
        // that line forever.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        // The last bracket closes the name, so "[a]b]" gives "a]b"; a line with no "]" is read as
        // a key line instead.
        size_t close = line.rfind(']');
        if (line.front() == '[' && close != std::string_view::npos) {
            bool match = EqualsIgnoringCase(Trim(line.substr(1, close - 1)), section);
            if (where == Where::kInside)
                where = Where::kAfter;
            else if (match)
                where = Where::kInside;
            continue;
        }
        if (where != Where::kInside) continue;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (!EqualsIgnoringCase(Trim(line.substr(0, equals)), key)) continue;
        std::string_view value = Trim(line.substr(equals + 1));
        // The length check keeps a lone quote, which is its own front and back. Blanks inside the
        // quotes survive, since trimming came first.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return std::nullopt;
}

}  // namespace

std::string& IniPath() {
    static std::string path;
    return path;
}

bool FileExistsInCurrentDir(std::string* out_path, std::string_view name) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    *out_path = folder.string() + "/" + std::string(name);
    if (error) return false;
    const platform::FileKind kind = platform::GetFileStatus(*out_path).kind;
    return kind != platform::FileKind::kMissing && kind != platform::FileKind::kFolder;
}

int32_t GetIniInt(const std::string& ini_path, std::string_view section, std::string_view key) {
    std::optional<std::string> value = FindValue(ini_path, section, key);
    // A stored -1 therefore looks the same as a missing key.
    if (!value || value->empty()) return -1;
    return ParseClampedInt(*value, 0);
}

std::string GetIniString(const std::string& ini_path, std::string_view section,
                         std::string_view key) {
    return FindValue(ini_path, section, key).value_or(std::string());
}
