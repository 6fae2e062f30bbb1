#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/io/name_hash.h"
#include "frontend/playerdata/score_data.h"
#include "le_bytes.h"

// A progress file ("score482.dat") written field by field from the file layout, not by the
// game's encoder, so that tests of what reads progress see a file the game did not make
// itself. Only the envelope (compression and scrambling) is the game's own.
struct ProgressFileContents {
    std::vector<std::string> heardMusic;  // music file paths
    uint8_t storyAvailable[kScoreCharacterCount] = {};
    // The characters the versus select offers: the first alone unless a test says more.
    uint8_t versusAvailable[kScoreCharacterCount] = {1};
    // Story card records by the character whose list holds them.
    std::map<int, std::vector<StoryCardRecord>> storyCards;
};

inline std::vector<uint8_t> ProgressPlainBytes(const ProgressFileContents& contents) {
    LeBytes out;
    out.U32(210).U32(0);                                       // the stamp, the story clear mask
    for (int c = 0; c < kScoreCharacterCount; ++c) out.U8(0);  // story clear bits
    for (uint8_t available : contents.storyAvailable) out.U8(available);
    for (uint8_t available : contents.versusAvailable) out.U8(available);
    out.U32(static_cast<uint32_t>(contents.heardMusic.size()));
    for (const std::string& path : contents.heardMusic) out.U32(NameHashString(path));
    out.U32(0);  // stages
    out.U32(0);  // common card counts
    out.U32(kScoreCharacterCount);
    for (int c = 0; c < kScoreCharacterCount; ++c) {
        out.U32(0);  // the character's card counts
        const auto found = contents.storyCards.find(c);
        const std::vector<StoryCardRecord> none;
        const std::vector<StoryCardRecord>& records =
            found == contents.storyCards.end() ? none : found->second;
        out.U32(static_cast<uint32_t>(records.size()));
        for (const StoryCardRecord& r : records) {
            for (int32_t value :
                 {r.owner, r.difficulty, r.cardId, r.timesFaced, r.timesCleared, r.bestTime}) {
                out.U32(static_cast<uint32_t>(value));
            }
        }
    }
    return out.data;
}

// Writes the file; false when it could not be written.
inline bool WriteProgressFile(const std::string& path, const ProgressFileContents& contents) {
    const std::vector<uint8_t> stored = PackScoreFile(ProgressPlainBytes(contents));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
    return !stored.empty() && file.good();
}
