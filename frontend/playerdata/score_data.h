#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/io/program_files.h"
#include "frontend/playerdata/player_file_load.h"
#include "frontend/playerdata/player_file_saves.h"

// The plain content and the stored stream each stay below this; larger ones are refused.
constexpr size_t kScoreFileMaxSize = 512 * 1024;
constexpr int kScoreCharacterCount = 20;
// Owner of a common (system) card in a pending value.
constexpr uint32_t kCommonCardOwner = 20;

// One story card of an opponent that a player character meets in story mode.
struct StoryCardRecord {
    int32_t owner = 0;       // the opponent's character id
    int32_t difficulty = 0;  // first difficulty (0-3) that lists the card
    int32_t cardId = 0;
    int32_t timesFaced = 0;
    int32_t timesCleared = 0;
    int32_t bestTime = 0;
};

// The player's progress, kept in "score482.dat": story clears, what can be chosen, the
// cards owned, the cards won and not yet added, and the story-card statistics.
class ScoreData {
  public:
    ScoreData() = default;

    // A fresh progress: default-deck cards owned, story records from every "story.csv",
    // the predecessor's progress merged in, then the unlock defaults.
    void InitNew();
    // The unlocks every progress has, then both character lists rebuilt.
    void ApplyUnlockDefaults();
    // Every card of the card tables that the counts lack joins them with 0 copies; owned
    // counts stay. A progress written before a table gained cards then knows them as cards
    // the player lacks, which is what a related card's award looks for.
    void AddUnlistedTableCards();

    void UnlockCharacter(int character);
    void UnlockStage(int stage);
    void MarkMusicHeard(const std::string& path);
    bool IsStageAvailable(int stage) const { return availableStages.count(stage) != 0; }
    bool IsMusicHeard(const std::string& path) const;

    // Merges the predecessor game's progress named in "configex482.ini", if any.
    void ImportPredecessorScore();

    // A story cleared at a difficulty (0-3): the clear bits, the unlocks they bring, the
    // cards won on the way added to the collection (the end menu after the ending still
    // lists them), and the progress file written at once.
    void SetStoryCleared(int character, int difficulty);

    // Card awards. Each queues pending cards, (owner << 16) | id with owner 20 for a
    // common card, that CollectPendingCards adds to the collection. They draw from the
    // awards' own generator, and each draws the same number of words whatever the
    // progress holds, so the battle's generator and replays never depend on them.
    void ClearPendingCards() {
        pendingCards.clear();
        unlistedCards_.clear();
        unlistedCardCount_ = 0;
    }
    // One card of a rarity drawn by chance, among the common cards and the cards of every
    // versus-available character. False when no card has that rarity.
    bool AwardRandomCard();
    // The first common card (by id) whose key is the character; false when none.
    bool AwardCharacterCard(int character);
    // For each used card of the character's table: the card itself one time in two, then
    // the first of its related cards whose chance comes up and that the player lacks.
    bool AwardCardsFromList(int character, const std::deque<uint16_t>& usedCards);
    // For each used card the player owns c copies of: the card with chance 1 in c + 3.
    bool AwardCardCopies(int character, const std::deque<uint16_t>& usedCards);
    // True with the chance of the class: 33, 20, 16, 13 or 10 in 100; false for others.
    bool RollCardChance(int chanceClass);
    // Adds the pending cards to the collection and lists their names in *text ("NAME",
    // "<color FF8080> new</color>" when not owned before, then "<br>"); empties them.
    // The cards a story's clear added before are listed first, once. The result is the
    // number of values listed, dropped ones included.
    size_t CollectPendingCards(std::string* text);
    void SeedAwards(uint32_t seed) { awardRandom_.Seed(seed); }

    // Story statistics (story mode only, not in playback): in the list character's
    // records, the card of that owner was faced, or cleared in `time`.
    void CountCardFaced(int listCharacter, int owner, int card);
    void CountCardCleared(int listCharacter, int owner, int card, int32_t time);

    uint8_t loaded = 0;
    // The progress file stays as it is in this run: it could not be read (another user's),
    // or it is damaged and could not be kept aside. Nothing of this record is written then.
    bool fileLeftAlone = false;
    uint32_t storyClearMask = 0;
    uint8_t storyClearBits[kScoreCharacterCount] = {};
    uint8_t storyAvailable[kScoreCharacterCount] = {};
    uint8_t versusAvailable[kScoreCharacterCount] = {};
    std::set<uint32_t> heardMusic;
    std::set<int32_t> availableStages;
    std::vector<int32_t> storyCharacters;
    std::vector<int32_t> versusCharacters;
    std::map<int32_t, int32_t> commonCardCounts;
    std::map<int32_t, int32_t> characterCardCounts[kScoreCharacterCount];
    std::set<uint32_t> pendingCards;
    std::vector<StoryCardRecord> storyCards[kScoreCharacterCount];

  private:
    uint32_t AwardRandom(uint32_t n) { return ScaleRandomWord(awardRandom_.Next(), n); }
    // The pending cards into the collection, named in *text; their number.
    size_t AddPendingCards(std::string* text);
    StoryCardRecord* FindStoryRecord(int listCharacter, int owner, int card);

    MersenneTwister awardRandom_;
    // What a story's clear added to the collection (so that its write keeps them) and the
    // end menu after the ending has not listed yet.
    std::string unlistedCards_;
    size_t unlistedCardCount_ = 0;
};

// The one progress record of the game.
ScoreData* GetScoreData();

// The plain content of the progress file.
std::vector<uint8_t> EncodeScorePlain(const ScoreData& score, uint32_t stamp);
// Reads plain content into the record (loaded is not touched). False, with one line in
// *problem and the record possibly half filled, when the content is damaged.
bool DecodeScorePlain(const uint8_t* data, size_t size, ScoreData* score, std::string* problem);

// The stored form: compressed, then reversed and scrambled. Empty when compression fails.
std::vector<uint8_t> PackScoreFile(const std::vector<uint8_t>& plain);
// The plain content of a stored file; false when the file is too large or does not
// inflate to a complete stream within the cap.
bool UnpackScoreFile(const uint8_t* data, size_t size, std::vector<uint8_t>* plain);

// Reads the progress file at path into the record. A missing, damaged or unreadable file
// gives a fresh progress (InitNew) and false; *outcome says what became of a file that was
// there (LoadPlayerFileOrSettle): a damaged one is kept aside, one that cannot be read or a
// damaged one that cannot be moved stays as it is and the record's fileLeftAlone is set.
// Either way the record is loaded afterwards.
bool ReadScoreFileFrom(const std::string& path, ScoreData* score,
                       PlayerFileOutcome* outcome = nullptr);
// Writes the record to path atomically; false (the old file kept) when the record is
// not loaded, its file is left alone, or the file cannot be written.
bool WriteScoreFileTo(const std::string& path, const ScoreData& score);
// The same file encoded now and written on the saving thread (player_file_saves.h); a
// record that is not loaded or whose file is left alone saves nothing, and its ticket reads
// as failed.
SaveTicket SaveScoreFileLater(const std::string& path, const ScoreData& score);
