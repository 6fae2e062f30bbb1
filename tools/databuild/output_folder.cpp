#include "tools/databuild/output_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/io/file_reader.h"
#include "engine/io/file_writer.h"
#include "platform/file_system.h"

namespace fs = std::filesystem;

namespace {

constexpr char kManifestHeader[] = "velmora-databuild output";

// Only names that stay below the folder are taken from the list (it is a file on disk).
bool IsNameBelowFolder(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const fs::path& part : fs::path(name)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

// A temporary file that an interrupted run's writer left beside one of our files (or the
// list) is ours to remove.
bool IsOurLeftover(const std::string& name, const std::set<std::string>& ours) {
    const fs::path path(name);
    const std::string target = StaleTemporaryTarget(path.filename().string());
    if (target.empty()) return false;
    const std::string target_name = (path.parent_path() / target).generic_string();
    return target_name == OutputFolder::kManifestName || ours.count(target_name) != 0;
}

}  // namespace

bool OutputFolder::Claim(std::string* error) {
    std::error_code code;
    const fs::file_status status = fs::status(path_, code);
    if (!fs::exists(status)) return true;  // made on the first write
    if (!fs::is_directory(status)) {
        *error = path_ + ": not a folder";
        return false;
    }
    std::vector<uint8_t> bytes;
    std::string ignored;
    if (ReadWholeFile((fs::path(path_) / kManifestName).string(), &bytes, &ignored)) {
        std::istringstream manifest(std::string(bytes.begin(), bytes.end()));
        std::string line;
        if (std::getline(manifest, line) && line == kManifestHeader) {
            while (std::getline(manifest, line)) {
                if (IsNameBelowFolder(line)) previous_.push_back(line);
            }
        }
    }
    const std::set<std::string> ours(previous_.begin(), previous_.end());
    // Links are not followed: the builder makes only folders and regular files, so a link (to
    // a folder or not), a pipe or a device is someone else's, whatever the list names.
    for (fs::recursive_directory_iterator it(path_, code), end; !code && it != end;
         it.increment(code)) {
        const fs::file_type type = it->symlink_status(code).type();
        if (code) break;
        if (type == fs::file_type::directory) continue;
        const std::string name = it->path().lexically_relative(path_).generic_string();
        const bool regular = type == fs::file_type::regular;
        // Removed only once every check has passed (Store).
        if (regular && IsOurLeftover(name, ours)) {
            leftovers_.push_back(name);
            continue;
        }
        if (!regular || (name != kManifestName && !ours.count(name))) {
            *error = path_ + " holds " + name +
                     ", which velmora-databuild did not make; give it a new or empty folder";
            return false;
        }
        if (name != kManifestName) present_.push_back(it->path().string());
    }
    if (code) {
        *error = path_ + ": " + code.message();
        return false;
    }
    return true;
}

bool OutputFolder::Store(const std::vector<BuiltFile>& files, std::string* error) {
    // Every file goes down through a temporary and a rename, so a failed write (a full
    // disk) keeps the last good file; but only the list is flushed to disk. The files are
    // the packer's input and every run writes all of them again before it packs; the
    // archives, the only lasting result, are flushed by the packer. A flush per file cost
    // more than the drawing itself. The list decides whether the next run takes the folder
    // as its own, so a crash must not leave it empty.
    for (const std::string& leftover : leftovers_) {
        if (!RemoveBelow(leftover, error)) return false;
    }
    leftovers_.clear();
    std::vector<std::string> names;
    for (const BuiltFile& file : files) names.push_back(file.name);
    // Until the last file is down the list claims both runs' files, so a run that fails
    // half way leaves a folder the next run still recognises.
    std::vector<std::string> both = names;
    both.insert(both.end(), previous_.begin(), previous_.end());
    if (!WriteManifest(both, error)) return false;
    for (const BuiltFile& file : files) {
        const fs::path target = fs::path(path_) / file.name;
        std::error_code code;
        fs::create_directories(target.parent_path(), code);
        if (code) {
            *error =
                "cannot make the folder " + target.parent_path().string() + ": " + code.message();
            return false;
        }
        if (!WriteWholeFile(target.string(), file.bytes.data(), file.bytes.size(), error,
                            FileSync::kNone)) {
            return false;
        }
    }
    const std::set<std::string> made(names.begin(), names.end());
    for (const std::string& old : previous_) {
        if (!made.count(old) && !RemoveBelow(old, error)) return false;
    }
    previous_ = names;
    return WriteManifest(names, error);
}

bool OutputFolder::RemoveBelow(const std::string& name, std::string* error) const {
    if (platform::RemoveFileBelow(path_, name)) return true;
    const int reason = errno;
    *error = "cannot remove " + (fs::path(path_) / name).string() + ": " +
             (reason == ELOOP || reason == ENOTDIR ? "a folder on its way is a link or no folder"
                                                   : std::strerror(reason));
    return false;
}

bool OutputFolder::WriteManifest(const std::vector<std::string>& names, std::string* error) const {
    std::error_code code;
    fs::create_directories(path_, code);
    if (code) {
        *error = "cannot make the folder " + path_ + ": " + code.message();
        return false;
    }
    std::set<std::string> sorted(names.begin(), names.end());
    std::string text = std::string(kManifestHeader) + "\n";
    for (const std::string& name : sorted) text += name + "\n";
    return WriteWholeFile((fs::path(path_) / kManifestName).string(), text.data(), text.size(),
                          error);
}
