/*
 * Builds the rows of one character's card records, with the opponent, difficulty and card of each
 * row in parallel deques under the same index. SetCharacter chooses the records and Refresh
 * rebuilds everything from them; until Refresh runs, the rows are still those of the earlier
 * character. The row getters do not check their index, so callers compare it with GetRowCount
 * first.
 */
#include "frontend/title_menus/result_list.h"

#include <cstdio>

#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/title_menus/grey_unknown_row.h"

namespace {

constexpr int kResultDifficultyCount = 4;
constexpr const char* kResultDifficultyLetters[kResultDifficultyCount] = {"E", "N", "H", "L"};
constexpr int kResultUnknownMarks = 16;
constexpr int32_t kResultFramesPerSecond = 60;
// After the name, padded to 46 bytes.
constexpr size_t kResultNameWidth = 46;
constexpr char kResultRowFormat[] = " %s  %03d/%03d  Time %02d.%02d";

}  // namespace

std::string FormatResultRow(const std::string& cardName, int difficulty, int32_t timesCleared,
                            int32_t timesFaced, int32_t bestTime) {
    const char* letter = difficulty >= 0 && difficulty < kResultDifficultyCount
                             ? kResultDifficultyLetters[difficulty]
                             : "?";
    // Widened before multiplying: a damaged record's time must not overflow.
    const int64_t hundredths = static_cast<int64_t>(bestTime) * 100 / kResultFramesPerSecond % 100;
    // A longer name pushes the rest of the row right; it is never cut.
    std::string row = cardName;
    // Padding counts bytes, so a double-byte character takes two of the 46.
    if (row.size() < kResultNameWidth) row.append(kResultNameWidth - row.size(), ' ');
    char rest[96];
    std::snprintf(rest, sizeof(rest), kResultRowFormat, letter, timesCleared, timesFaced,
                  bestTime / kResultFramesPerSecond, static_cast<int>(hundredths));
    return row + rest;
}

ResultList::ResultList() {
    extensionLength = 0;  // rows are texts, not file names
}

ResultList::~ResultList() = default;

void ResultList::Refresh() {
    entries.clear();
    folderFlags.clear();
    displayRows_.clear();
    opponents_.clear();
    difficulties_.clear();
    cards_.clear();
    const ScoreData& score = *GetScoreData();
    if (character_ >= 0 && character_ < kScoreCharacterCount) {
        CardList cards;
        int loadedOwner = -1;
        for (const StoryCardRecord& record : score.storyCards[character_]) {
            // The card table is reloaded only when the owner differs from the previous record's,
            // so a run of records with one owner loads it once.
            if (record.owner != loadedOwner) {
                cards.Clear();
                cards.Load(record.owner, true, false);
                loadedOwner = record.owner;
            }
            const auto found = cards.cards.find(record.cardId);
            if (found == cards.cards.end()) continue;
            // A damaged record's difficulty would become the CPU level of the card's battle.
            if (record.difficulty < 0 || record.difficulty >= kResultDifficultyCount) continue;
            std::string text;
            // Stays kNoCard for a card never faced, which keeps the results menu from starting a
            // battle on that row.
            int16_t card = kNoCard;
            if (record.timesFaced > 0) {
                text = FormatResultRow(found->second.name, record.difficulty, record.timesCleared,
                                       record.timesFaced, record.bestTime);
                card = static_cast<int16_t>(record.cardId);
            } else {
                text = GreyUnknownRow(kResultUnknownMarks);
            }
            // The text is copied here and moved on the next line, so these two must keep their
            // order. Skipped records reach none of the pushes, which keeps the deques aligned.
            entries.push_back(text);
            displayRows_.push_back(std::move(text));
            opponents_.push_back(record.owner);
            difficulties_.push_back(record.difficulty);
            cards_.push_back(card);
        }
        cards.Clear();
    }
    // Also runs when the character is out of range, so the textures follow the emptied entries.
    BuildTextures();
}
