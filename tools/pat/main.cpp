// velmora-pat: inspects effect pattern files with the game's own loader.
//   velmora-pat dump FILE          one line per sequence id
//   velmora-pat render FILE ID DIR the frames of one sequence as PNG files in DIR (made
//                                  when missing); exits 1 when a texture is missing
//   velmora-pat fdump FILE, velmora-pat frender FILE ID DIR: the same for fighter files
//                                  (frender too exits 1 when a picture is missing)
//   velmora-pat --help             the usage, exit 0; a bad argument is named in one line,
//                                  exit 2
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "devtools/effects/pattern_dump.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/io/write_fault_from_environment.h"
#include "effects/pattern_store.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "platform/file_system.h"
#include "tools/pat/fighter_commands.h"
#include "tools/pat/pat_render.h"

namespace {

constexpr const char* kTool = "velmora-pat";
constexpr const char* kCommands = "dump, render, fdump or frender";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-pat dump FILE\n"
        "       velmora-pat render FILE ID DIR\n"
        "       velmora-pat fdump FILE\n"
        "       velmora-pat frender FILE ID DIR\n");
    return 0;
}

// Loads FILE from disk with the game's parser; on failure prints one line and returns false.
// The texture paths are collected in file order and the store's handles count them from 1.
bool LoadFromDisk(const std::string& path, PatternStore& store,
                  std::vector<std::string>* texturePaths = nullptr) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, &bytes, &error)) {
        std::fprintf(stderr, "velmora-pat: %s\n", OneLine(error).c_str());
        return false;
    }
    auto collect = [texturePaths](const std::string& texture) -> TextureHandle {
        if (!texturePaths) return 0;
        texturePaths->push_back(texture);
        return static_cast<TextureHandle>(texturePaths->size());
    };
    if (!store.LoadPatternBuffer(bytes.data(), bytes.size(), PatternDirectory(path), collect,
                                 &error)) {
        std::fprintf(stderr, "velmora-pat: %s: rejected: %s\n", OneLine(path).c_str(),
                     OneLine(error).c_str());
        return false;
    }
    return true;
}

int DumpEffectFile(const std::string& path) {
    PatternStore store;
    if (!LoadFromDisk(path, store)) return 1;
    DumpPatternStore(store, std::cout);
    return 0;
}

// An id the file does not hold is refused before DIR is made.
int RenderEffectFile(const std::string& path, std::int32_t id, const std::string& folder) {
    PatternStore store;
    std::vector<std::string> texturePaths;
    if (!LoadFromDisk(path, store, &texturePaths)) return 1;
    if (!store.sequences.count(id)) {
        return RefuseValue(kTool, "ID", std::to_string(id), "no sequence of that id in " + path);
    }
    return RenderSequence(store, texturePaths, id, folder);
}

// ID: a whole number that fits 32 bits, in decimal digits after an optional minus sign.
bool ParseId(const std::string& text, std::int32_t* id) {
    const bool negative = !text.empty() && text[0] == '-';
    long long magnitude = 0;
    if (!ParseNumberArgument(text.substr(negative ? 1 : 0), 0,
                             negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX,
                             &magnitude)) {
        return false;
    }
    *id = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

int RunPat(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    if (argc < 2)
        return RefuseArguments(
            kTool, std::string("no command: ") + kCommands + " (--help prints the usage)");
    const std::string command = argv[1];
    const std::vector<std::string> given(argv + 2, argv + argc);
    const bool dumps = command == "dump" || command == "fdump";
    const bool fighter = command == "fdump" || command == "frender";
    if (!dumps && command != "render" && command != "frender")
        return RefuseArguments(kTool, ShownArgument(command) + ": not a command: " + kCommands);
    if (given.size() != (dumps ? 1u : 3u))
        return RefuseOperands(kTool, command, dumps ? "FILE" : "FILE ID DIR", given);
    // Every argument is looked at before the file is read or DIR made.
    std::int32_t id = 0;
    if (!dumps && !ParseId(given[1], &id)) {
        return RefuseValue(kTool, "ID", given[1],
                           std::string("not ") + (fighter ? "an action" : "a sequence") +
                               " id (a whole number that fits 32 bits)");
    }
    if (int refused = CheckInputFile(kTool, "FILE", given[0])) return refused;
    if (!dumps) {
        ProtectProgramFiles();
        if (int refused = CheckOutputFolder(kTool, "DIR", given[2])) return refused;
    }
    if (dumps) return fighter ? DumpFighterFile(given[0]) : DumpEffectFile(given[0]);
    return fighter ? RenderFighterFile(given[0], id, given[2])
                   : RenderEffectFile(given[0], id, given[2]);
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-pat");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput("velmora-pat", RunPat(argc, argv));
}
