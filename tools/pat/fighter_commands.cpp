#include "tools/pat/fighter_commands.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_dump.h"
#include "effects/pattern_store.h"
#include "engine/io/file_reader.h"
#include "tools/pat/fighter_render.h"

namespace {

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
        std::fprintf(stderr, "velmora-pat: %s\n", readError.c_str());
        return false;
    }
    auto collect = [&file](const std::string& image) -> TextureHandle {
        file.texturePaths.push_back(image);
        return static_cast<TextureHandle>(file.texturePaths.size());
    };
    std::string error;
    if (!ReadCharacterPattern(bytes.data(), bytes.size(), PatternDirectory(path), collect,
                              {&file.map, &file.store, &file.textures}, &error)) {
        std::fprintf(stderr, "velmora-pat: %s: rejected: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool ParseId(const char* text, std::int32_t* id) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (*text == '\0' || *end != '\0' || errno == ERANGE || value < INT32_MIN ||
        value > INT32_MAX) {
        return false;
    }
    *id = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

int RunFighterCommand(int argc, char** argv) {
    if (argc < 2) return -1;
    const std::string command = argv[1];
    if (command == "fdump" && argc == 3) {
        FighterFile file;
        if (!LoadFighterFile(argv[2], file)) return 1;
        DumpCharacterSequences(file.map, std::cout);
        return 0;
    }
    if (command == "frender" && argc == 5) {
        std::int32_t id = 0;
        if (!ParseId(argv[3], &id)) {
            std::fprintf(stderr,
                         "velmora-pat: %s: not an action id (a whole number that fits 32 bits)\n",
                         argv[3]);
            return 2;
        }
        FighterFile file;
        if (!LoadFighterFile(argv[2], file)) return 1;
        return RenderFighterSequence(file.map, file.textures, file.texturePaths, id, argv[4]) ? 0
                                                                                              : 1;
    }
    return -1;
}
