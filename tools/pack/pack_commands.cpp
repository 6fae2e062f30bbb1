#include "tools/pack/pack_commands.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "devtools/io/archive_writer.h"
#include "engine/io/archive_table.h"
#include "engine/io/file_reader.h"
#include "engine/io/file_writer.h"
#include "engine/io/scrambler.h"
#include "platform/file_system.h"
#include "tools/pack/packed_variant.h"

namespace fs = std::filesystem;

namespace {

// An entry name that stays below the folder it is extracted into.
bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    for (const fs::path& part : fs::path(name)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

std::string FoldAsciiCase(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// Opens the archive and reads its whole entry table; a damaged table is an error here.
bool OpenArchive(const std::string& archive, CFileReader* file, ArchiveTable* table,
                 std::string* error) {
    if (!file->Open(archive)) {
        const int reason = errno;
        *error = "cannot open " + archive + ": " +
                 WhyNotOpened(platform::GetFileStatus(archive).kind, reason);
        return false;
    }
    if (!ReadArchiveTable(*file, table) || !table->complete) {
        *error = archive + ": not an archive, or its entry table is damaged";
        return false;
    }
    return true;
}

// Whether every plain file can be written below the folder: no two come back under one name,
// none lies below another's file ("a.txt" from "a.cv0" beside "a.txt/b"), none meets a folder
// where it goes or a file where its folder goes in what the folder already holds, and none
// goes through a symbolic link there, nor is one: extraction writes only through folders of its
// own below the folder, as the data-set builder's removal does, so a link to a folder outside
// cannot take an entry out of it.
bool EachPlainFileHasAPlace(const std::string& archive, const std::string& folder,
                            const std::vector<NamedBytes>& plains, std::string* error) {
    std::set<std::string> names;
    for (const NamedBytes& plain : plains) {
        if (!names.insert(plain.name).second) {
            *error = archive + ": two entries come back as " + plain.name;
            return false;
        }
    }
    for (const NamedBytes& plain : plains) {
        // The entry's own name too: the writer writes through a link there, out of the folder.
        for (fs::path above = fs::path(plain.name); !above.empty(); above = above.parent_path()) {
            std::error_code ignored;
            const fs::path there = fs::path(folder) / above;
            if (fs::is_symlink(fs::symlink_status(there, ignored))) {
                *error = archive + ": " + plain.name + " would be written through the link " +
                         there.string() + "; extract writes only through folders below DIR";
                return false;
            }
            if (above == fs::path(plain.name)) continue;
            if (names.count(above.generic_string()) ||
                (fs::exists(there, ignored) && !fs::is_directory(there, ignored))) {
                *error = archive + ": " + plain.name + " would lie below the file " +
                         above.generic_string();
                return false;
            }
        }
        std::error_code ignored;
        if (fs::is_directory(fs::path(folder) / plain.name, ignored)) {
            *error = archive + ": " + plain.name + " would be written over a folder";
            return false;
        }
    }
    return true;
}

// Whether the file holds an archive whose whole table reads.
bool IsArchive(const std::string& path) {
    CFileReader file;
    ArchiveTable table;
    std::string ignored;
    return OpenArchive(path, &file, &table, &ignored);
}

}  // namespace

bool ListFilesToPack(const std::string& folder, const std::string& archive,
                     std::vector<std::string>* files, std::string* error) {
    const platform::PathLookup target = platform::LookUpPath(archive);
    std::error_code failure;
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (!it->is_regular_file(failure)) continue;
        const std::string file = it->path().string();
        if (target.kind == platform::FileKind::kRegular &&
            platform::LookUpPath(file).identity == target.identity && IsArchive(file)) {
            continue;
        }
        files->push_back(file);
    }
    if (failure) {
        *error = folder + ": " + failure.message();
        return false;
    }
    return true;
}

bool PackFiles(const std::string& folder, const std::vector<std::string>& files,
               const std::string& archive, std::string* error) {
    std::error_code failure;
    std::map<std::string, ArchiveSource> entries;  // by entry name: sorted, no duplicates
    std::map<std::string, std::string> folded;     // the game looks names up ignoring case
    for (const std::string& file : files) {
        NamedBytes plain{fs::relative(file, folder, failure).generic_string(), {}};
        if (failure) {
            *error = file + ": " + failure.message();
            return false;
        }
        if (!ReadWholeFile(file, &plain.bytes, error)) return false;
        NamedBytes packed;
        if (!ToPackedVariant(plain, &packed, error)) return false;
        auto [it, added] = entries.emplace(packed.name, ArchiveSource{packed.name, {}});
        if (!added) {
            *error = "two files give the entry name " + packed.name;
            return false;
        }
        auto [same, unique] = folded.emplace(FoldAsciiCase(packed.name), packed.name);
        if (!unique) {
            *error = same->second + " and " + packed.name +
                     " differ only in case; the game could reach only one of them";
            return false;
        }
        it->second.bytes = std::move(packed.bytes);
    }
    std::vector<ArchiveSource> ordered;
    ordered.reserve(entries.size());
    for (auto& [name, entry] : entries) ordered.push_back(std::move(entry));
    return WriteArchive(archive, ordered, error);
}

bool ListArchive(const std::string& archive, std::FILE* out, std::string* error) {
    CFileReader file;
    ArchiveTable table;
    if (!OpenArchive(archive, &file, &table, error)) return false;
    for (const ArchiveRecord& record : table.records)
        std::fprintf(out, "%.*s\n", static_cast<int>(record.name.size()), record.name.data());
    return true;
}

bool ReadPlainFiles(const std::string& archive, const std::string& folder,
                    std::vector<NamedBytes>* plains, std::string* error) {
    CFileReader file;
    ArchiveTable table;
    if (!OpenArchive(archive, &file, &table, error)) return false;
    for (const ArchiveRecord& record : table.records) {
        if (!IsSafeEntryName(std::string(record.name))) {
            *error = archive + ": entry name leaves the folder: " + std::string(record.name);
            return false;
        }
    }
    std::ifstream in(archive, std::ios::binary);
    plains->reserve(table.records.size());
    for (const ArchiveRecord& record : table.records) {
        NamedBytes entry{std::string(record.name), std::vector<uint8_t>(record.size)};
        in.seekg(static_cast<std::streamoff>(record.offset));
        in.read(reinterpret_cast<char*>(entry.bytes.data()), record.size);
        if (!in) {
            *error = archive + ": cannot read entry " + entry.name;
            return false;
        }
        XorWithKey(entry.bytes.data(), entry.bytes.size(), ArchiveEntryKey(record.offset));
        plains->push_back(ToPlainFile(entry));
    }
    return EachPlainFileHasAPlace(archive, folder, *plains, error);
}

bool WritePlainFiles(const std::string& folder, const std::vector<NamedBytes>& plains,
                     std::string* error) {
    for (const NamedBytes& plain : plains) {
        const fs::path target = fs::path(folder) / plain.name;
        std::error_code failure;
        fs::create_directories(target.parent_path(), failure);
        if (failure) {
            *error =
                "cannot create folder " + target.parent_path().string() + ": " + failure.message();
            return false;
        }
        if (!WriteWholeFile(target.string(), plain.bytes.data(), plain.bytes.size(), error))
            return false;
    }
    return true;
}
