/*
 * Runs two commands on one fighter pattern file: printing its actions to standard output, or
 * drawing one action's frames into a folder. Both first load the file through LoadFighterFile,
 * which prints its own error line, so the commands just return 1 when it fails. Loading only
 * collects the image paths; the pictures themselves are left to the rendering step.
 */
#include "tools/pat/fighter_commands.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_dump.h"
#include "devtools/io/argument_refusal.h"
#include "effects/pattern_store.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "tools/pat/fighter_render.h"

namespace {

// Filled by one LoadFighterFile call, and to be used only when that call returned true, since a
// rejected file may leave it partly filled.
struct FighterFile {
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures;
    std::vector<std::string> texturePaths;  // handle n names texturePaths[n - 1]
};

// Reads FILE from disk with the game's reader; images are looked for beside it. On failure
// prints one line and returns false.
bool LoadFighterFile(const std::string& path, FighterFile& file) {
    std::vector<std::uint8_t> bytes;
    std::string readError;
    if (!ReadWholeFile(path, &bytes, &readError)) {
        std::fprintf(stderr, "velmora-pat: %s\n", OneLine(readError).c_str());
        return false;
    }
    // Takes the place of a texture loader: it records the path and returns its position counted
    // from 1, so the first image gets handle 1 and zero is never handed out.
    auto collect = [&file](const std::string& image) -> TextureHandle {
        file.texturePaths.push_back(image);
        return static_cast<TextureHandle>(file.texturePaths.size());
    };
    std::string error;
    if (!ReadCharacterPattern(bytes.data(), bytes.size(), PatternDirectory(path), collect,
                              {&file.map, &file.store, &file.textures}, &error)) {
        std::fprintf(stderr, "velmora-pat: %s: rejected: %s\n", OneLine(path).c_str(),
                     OneLine(error).c_str());
        return false;
    }
    return true;
}

}  // namespace

int DumpFighterFile(const std::string& path) {
    FighterFile file;
    if (!LoadFighterFile(path, file)) return 1;
    DumpCharacterSequences(file.map, std::cout);
    return 0;
}

int RenderFighterFile(const std::string& path, std::int32_t id, const std::string& folder) {
    FighterFile file;
    if (!LoadFighterFile(path, file)) return 1;
    // Checked here because RenderFighterSequence returns 1 without a message when the id is
    // missing.
    if (!file.map.count(id)) {
        return RefuseValue("velmora-pat", "ID", std::to_string(id),
                           "no action of that id in " + path);
    }
    return RenderFighterSequence(file.map, file.textures, file.texturePaths, id, folder);
}
