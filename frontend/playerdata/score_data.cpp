/*
 * Keeps the player's progress (clears, unlocks, heard music, card counts, story records) and moves
 * it between memory and a packed file. Saving runs EncodeScorePlain, then PackScoreFile, then the
 * player-file writer; loading runs UnpackScoreFile and DecodeScorePlain on a copy, then adds new
 * table cards and the unlock defaults. A failed load builds a new progress with InitNew instead.
 * Saves are refused until one of these has set the loaded flag, and while the file on disk is to
 * be left alone. The unlocking methods do nothing during replay playback or a network session.
 */
#include "frontend/playerdata/score_data.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "engine/io/compression.h"
#include "engine/io/csv_table.h"
#include "engine/io/ini_file.h"
#include "engine/io/name_hash.h"
#include "engine/io/program_files.h"
#include "engine/io/scramble_constants.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/game_system.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/network_session.h"
#include "frontend/system/system_tables.h"

namespace {

// Story card ids from this one up are not recorded.
constexpr int32_t kFirstUnrecordedStoryCard = 200;
constexpr int32_t kDefaultDeckCommonCopies = 4;
constexpr int kStoryDifficulties = 4;
// Six 32-bit values, 6 * 4 bytes, as EncodeScorePlain writes them; a new field in the record has
// to change this too, or the count check in DecodeScorePlain goes wrong.
constexpr size_t kStoryRecordBytes = 24;
constexpr size_t kCardCountBytes = 8;

// The key depends on the low byte of the index, so it repeats after 256 bytes. It is applied with
// XOR, which lets the same key scramble and restore. The index counts from the start of the
// compressed stream, not of the stored file.
uint8_t ScrambleKey(size_t index) {
    return static_cast<uint8_t>((index & 0xFF) * kScoreFileScrambleFactor);
}

// Unlocks change nothing while a replay plays back or the game is networked.
bool UnlocksSuspended() {
    return GetReplayMode() == kReplayPlayback || GetNetworkSession() != nullptr;
}

// The ids of a card table, each with a count of 0.
void AddZeroCounts(const std::string& folder, const std::string& path,
                   std::map<int32_t, int32_t>* counts) {
    std::map<int32_t, CardData> cards;
    LoadCardTable(folder, path, nullptr, &cards);
    // emplace leaves an id that is already present alone, so a card held 3 times stays at 3 and
    // just the unlisted ids gain an entry.
    for (const auto& entry : cards) counts->emplace(entry.first, 0);
}

std::string CharacterCsvPath(int character, const char* file) {
    return std::string("data/csv/") + GetCharacterFolderName(character) + "/" + file;
}

// The first record of an owner and card pair wins. LoadStoryRecords goes through the difficulties
// upwards within a row, so a card found in columns 1 and 2 of one row is recorded once, with
// difficulty 1.
void AddStoryRecord(std::vector<StoryCardRecord>* records, int32_t owner, int32_t difficulty,
                    int32_t id) {
    for (const StoryCardRecord& record : *records) {
        if (record.owner == owner && record.cardId == id) return;
    }
    records->push_back(StoryCardRecord{owner, difficulty, id, 0, 0, 0});
}

// Reads a group count, then for each group a row with a skipped number, the opponent's name and a
// row count, followed by that many rows of four card ids, one per difficulty. A missing table
// gives an empty list; one that ends early keeps the records read so far.
void LoadStoryRecords(int character, std::vector<StoryCardRecord>* records) {
    records->clear();
    CCsvTable table;
    if (!table.Load(CharacterCsvPath(character, "story.csv"))) return;
    const int32_t groups = table.ReadInt();
    for (int32_t group = 0; group < groups; ++group) {
        if (!table.NextRow()) return;
        table.ReadInt();
        std::string opponent;
        table.ReadString(&opponent);
        const int32_t owner = FindCharacterId(opponent);
        const int32_t rows = table.ReadInt();
        for (int32_t row = 0; row < rows; ++row) {
            if (!table.NextRow()) return;
            for (int difficulty = 0; difficulty < kStoryDifficulties; ++difficulty) {
                const int32_t id = table.ReadInt();
                // The id has been consumed by now, so skipping it keeps the following columns
                // aligned.
                if (id >= kFirstUnrecordedStoryCard) continue;
                AddStoryRecord(records, owner, difficulty, id);
            }
        }
    }
}

// Writes the number of entries, then id and copies of each in ascending id order: a single card 5
// held twice becomes the words 1, 5, 2, which is 12 bytes.
void WriteCounts(ByteWriter* out, const std::map<int32_t, int32_t>& counts) {
    out->U32(static_cast<uint32_t>(counts.size()));
    for (const auto& [id, copies] : counts) {
        out->U32(static_cast<uint32_t>(id));
        out->U32(static_cast<uint32_t>(copies));
    }
}

// A count whose entries cannot all fit in what is left is damage, refused before any
// entry is read.
bool ReadCount(ByteReader* in, size_t entry_size, uint32_t* count) {
    // Dividing what remains, rather than multiplying the count, cannot overflow. With 20 bytes
    // left and entries of 8, 20 / 8 gives 2, so a count of 3 is refused.
    return in->U32(count) && *count <= in->Remaining() / entry_size;
}

bool ReadCounts(ByteReader* in, std::map<int32_t, int32_t>* counts) {
    uint32_t n = 0;
    if (!ReadCount(in, kCardCountBytes, &n)) return false;
    counts->clear();
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t id = 0, copies = 0;
        in->U32(&id);
        in->U32(&copies);
        // When an id is repeated in the file, its first count is kept.
        counts->emplace(static_cast<int32_t>(id), static_cast<int32_t>(copies));
    }
    return !in->Failed();
}

bool Refuse(std::string* problem, const char* what) {
    *problem = what;
    return false;
}

}  // namespace

ScoreData* GetScoreData() {
    static ScoreData score;
    return &score;
}

// The order of the fields is the file format: DecodeScorePlain reads them back in the same
// sequence without any tags, so a change here needs the matching change there.
std::vector<uint8_t> EncodeScorePlain(const ScoreData& score, uint32_t stamp) {
    ByteWriter out;
    out.U32(stamp);
    out.U32(score.storyClearMask);
    out.Bytes(score.storyClearBits, sizeof score.storyClearBits);
    out.Bytes(score.storyAvailable, sizeof score.storyAvailable);
    out.Bytes(score.versusAvailable, sizeof score.versusAvailable);
    out.U32(static_cast<uint32_t>(score.heardMusic.size()));
    for (uint32_t hash : score.heardMusic) out.U32(hash);
    out.U32(static_cast<uint32_t>(score.availableStages.size()));
    for (int32_t stage : score.availableStages) out.U32(static_cast<uint32_t>(stage));
    WriteCounts(&out, score.commonCardCounts);
    out.U32(kScoreCharacterCount);
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        WriteCounts(&out, score.characterCardCounts[character]);
        out.U32(static_cast<uint32_t>(score.storyCards[character].size()));
        for (const StoryCardRecord& r : score.storyCards[character]) {
            // The order of this list must match v[0] to v[5] in DecodeScorePlain.
            for (int32_t value :
                 {r.owner, r.difficulty, r.cardId, r.timesFaced, r.timesCleared, r.bestTime}) {
                out.U32(static_cast<uint32_t>(value));
            }
        }
    }
    return out.Take();
}

// Fills *score as it reads, so a refusal part of the way leaves it half changed; the callers here
// pass a copy or a temporary object and drop it on failure. The problem text is set on refusal
// only and must not be null. Bytes after the last character section are not looked at.
bool DecodeScorePlain(const uint8_t* data, size_t size, ScoreData* score, std::string* problem) {
    ByteReader in(data, size);
    uint32_t stamp = 0;
    in.U32(&stamp);  // written for the reader's information only
    in.U32(&score->storyClearMask);
    in.Bytes(score->storyClearBits, sizeof score->storyClearBits);
    in.Bytes(score->storyAvailable, sizeof score->storyAvailable);
    in.Bytes(score->versusAvailable, sizeof score->versusAvailable);
    // One test after the block covers the stamp, the mask and the three flag arrays.
    if (in.Failed()) return Refuse(problem, "the progress ends inside its flags");
    uint32_t n = 0;
    if (!ReadCount(&in, 4, &n)) return Refuse(problem, "the heard-music count runs past the end");
    score->heardMusic.clear();
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t hash = 0;
        in.U32(&hash);
        score->heardMusic.insert(hash);
    }
    if (!ReadCount(&in, 4, &n)) return Refuse(problem, "the stage count runs past the end");
    score->availableStages.clear();
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t stage = 0;
        in.U32(&stage);
        score->availableStages.insert(static_cast<int32_t>(stage));
    }
    if (!ReadCounts(&in, &score->commonCardCounts)) {
        return Refuse(problem, "the common card counts run past the end");
    }
    uint32_t sections = 0;
    if (!in.U32(&sections)) return Refuse(problem, "the progress ends before its characters");
    // The per-character arrays have kScoreCharacterCount elements, so a larger count would index
    // past them. A smaller one is accepted and leaves the remaining characters as they were in
    // *score.
    if (sections > kScoreCharacterCount) return Refuse(problem, "more than 20 character sections");
    for (uint32_t character = 0; character < sections; ++character) {
        if (!ReadCounts(&in, &score->characterCardCounts[character])) {
            return Refuse(problem, "a character's card counts run past the end");
        }
        if (!ReadCount(&in, kStoryRecordBytes, &n)) {
            return Refuse(problem, "a character's story records run past the end");
        }
        std::vector<StoryCardRecord>& records = score->storyCards[character];
        records.clear();
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t v[6] = {};
            for (uint32_t& value : v) in.U32(&value);
            StoryCardRecord r{static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]),
                              static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3]),
                              static_cast<int32_t>(v[4]), static_cast<int32_t>(v[5])};
            // Keeps one record per owner and card, the first, as AddStoryRecord does;
            // FindStoryRecord stops at the first match and would never reach a second.
            bool repeated = false;
            for (const StoryCardRecord& old : records) {
                repeated = repeated || (old.owner == r.owner && old.cardId == r.cardId);
            }
            if (!repeated) records.push_back(r);
        }
    }
    return true;
}

std::vector<uint8_t> PackScoreFile(const std::vector<uint8_t>& plain) {
    // UnpackScoreFile expands into a buffer of this size, so a larger progress could not be read
    // back.
    if (plain.size() > kScoreFileMaxSize) return {};
    std::vector<uint8_t> stream(kScoreFileMaxSize);
    const size_t length = CompressBuffer(plain.data(), plain.size(), stream.data(), stream.size());
    std::vector<uint8_t> stored(length);
    // The compressed bytes are stored last to first. With a length of 3, stream[0] goes to
    // stored[2] with key 0 and stream[2] to stored[0] with key 2; UnpackScoreFile mirrors this.
    for (size_t j = 0; j < length; ++j) stored[length - 1 - j] = stream[j] ^ ScrambleKey(j);
    return stored;
}

bool UnpackScoreFile(const uint8_t* data, size_t size, std::vector<uint8_t>* plain) {
    plain->clear();
    if (size == 0 || size > kScoreFileMaxSize) return false;
    std::vector<uint8_t> stream(size);
    for (size_t i = 0; i < size; ++i) stream[i] = data[size - 1 - i] ^ ScrambleKey(i);
    // The file does not carry its unpacked size, so the buffer starts at the maximum and is cut to
    // the length the decompressor reports. A length of 0 counts as failure.
    plain->resize(kScoreFileMaxSize);
    const size_t length = UncompressBuffer(stream.data(), size, plain->data(), plain->size());
    plain->resize(length);
    return length != 0;
}

// Either way *score ends up usable: true means it came from the file, false that InitNew built it.
// A null outcome is allowed.
bool ReadScoreFileFrom(const std::string& path, ScoreData* score, PlayerFileOutcome* outcome) {
    PlayerFileOutcome unasked;
    if (!outcome) outcome = &unasked;
    // Decoding into a copy keeps *score intact if the file is refused midway, and carries over
    // what the file does not hold, such as characters beyond its section count.
    ScoreData decoded = *score;
    const auto decode = [&decoded](const std::vector<uint8_t>& stored, std::string* problem) {
        std::vector<uint8_t> plain;
        if (!UnpackScoreFile(stored.data(), stored.size(), &plain)) {
            *problem = "the progress does not unpack";
            return false;
        }
        return DecodeScorePlain(plain.data(), plain.size(), &decoded, problem);
    };
    if (LoadPlayerFileOrSettle(path, kScoreFileMaxSize, decode, "a new progress", outcome)) {
        *score = std::move(decoded);
        score->AddUnlistedTableCards();
        score->ApplyUnlockDefaults();
        score->loaded = 1;
        score->fileLeftAlone = false;
        return true;
    }
    score->InitNew();
    // Remembered so that the save functions refuse to replace a file that the load decided to
    // leave in place.
    score->fileLeftAlone = outcome->LeftAlone();
    return false;
}

namespace {

std::vector<uint8_t> EncodeScoreFile(const ScoreData& score) {
    return PackScoreFile(EncodeScorePlain(score, DataVersionStamp()));
}

}  // namespace

bool WriteScoreFileTo(const std::string& path, const ScoreData& score) {
    if (!score.loaded || score.fileLeftAlone) return false;
    return WritePlayerFile(path, EncodeScoreFile(score));
}

// The progress is encoded during this call, so changes made to it afterwards are not part of the
// queued save. A refused save returns a default ticket.
SaveTicket SaveScoreFileLater(const std::string& path, const ScoreData& score) {
    if (!score.loaded || score.fileLeftAlone) return {};
    return SavePlayerFileLater(path, EncodeScoreFile(score));
}

void ScoreData::InitNew() {
    Profile defaults;
    defaults.SetDefaults();
    availableStages.clear();
    heardMusic.clear();
    for (std::map<int32_t, int32_t>& counts : characterCardCounts) counts.clear();
    // Has to come before the decks: they are counted by looking ids up in these maps, and an id
    // found in neither map is skipped.
    AddUnlistedTableCards();
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        std::map<int32_t, int32_t>& counts = characterCardCounts[character];
        CardDeck deck;
        Profile::LoadDefaultDeck(&deck, character);
        for (uint16_t id : deck) {
            // A character's own card gains one per copy in the deck, so three copies add 3. A
            // common card is raised to at least 4 however often the deck holds it, since several
            // characters' decks can share it.
            if (auto own = counts.find(id); own != counts.end()) {
                ++own->second;
            } else if (auto common = commonCardCounts.find(id); common != commonCardCounts.end()) {
                if (common->second < kDefaultDeckCommonCopies) {
                    common->second = kDefaultDeckCommonCopies;
                }
            }
        }
        LoadStoryRecords(character, &storyCards[character]);
    }
    ImportPredecessorScore();
    // The clears are reset before ApplyUnlockDefaults, which reads the clear bits of characters 15
    // and 16 to open the next one.
    storyClearMask = 0;
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        storyClearBits[character] = storyAvailable[character] = versusAvailable[character] = 0;
    }
    ApplyUnlockDefaults();
    loaded = 1;
}

void ScoreData::AddUnlistedTableCards() {
    AddZeroCounts(kCommonCardFolder, kCommonCardTable, &commonCardCounts);
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        AddZeroCounts(GetCharacterFolderName(character), CardTablePath(character, false),
                      &characterCardCounts[character]);
    }
}

// Merges another progress file from the folder named in the settings. A missing setting, an
// unreadable file or a failed decode returns quietly with this progress unchanged. Heard music,
// stages and the characters' own card counts are taken over; clears, common cards and story
// records are not.
void ScoreData::ImportPredecessorScore() {
    std::string ini_path;
    if (!FileExistsInCurrentDir(&ini_path, kProgramSettingsFileName)) return;
    const std::string folder = GetIniString(ini_path, "zk309path", "path");
    if (folder.empty()) return;
    std::vector<uint8_t> stored;
    std::string problem;
    if (!ReadPlayerFile(folder + "/score.dat", kScoreFileMaxSize, &stored, &problem)) return;
    std::vector<uint8_t> plain;
    if (!UnpackScoreFile(stored.data(), stored.size(), &plain)) return;
    ScoreData old;
    if (!DecodeScorePlain(plain.data(), plain.size(), &old, &problem)) return;
    heardMusic.insert(old.heardMusic.begin(), old.heardMusic.end());
    availableStages.insert(old.availableStages.begin(), old.availableStages.end());
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        for (const auto& [id, copies] : old.characterCardCounts[character]) {
            // Counts are raised, never lowered: 2 here against 3 there becomes 3, while 4 against
            // 3 stays 4. An id without an entry here is skipped.
            auto own = characterCardCounts[character].find(id);
            if (own != characterCardCounts[character].end() && own->second < copies) {
                own->second = copies;
            }
        }
    }
}

// Can be run repeatedly, since it sets flags, inserts into or erases from sets and rebuilds the
// lists. The order matters: the base unlocks come first, then the limited-data branch takes some
// away or the full-data branch adds more, and the lists are made last from the final flags.
void ScoreData::ApplyUnlockDefaults() {
    storyAvailable[15] = 1;
    for (int character : {0, 1, 15, 16, 17}) versusAvailable[character] = 1;
    for (int stage : {31, 10, 11}) availableStages.insert(stage);
    // Clearing character 15 on any difficulty opens 16, and clearing 16 opens 17.
    if (storyClearBits[15] != 0) storyAvailable[16] = 1;
    if (storyClearBits[16] != 0) storyAvailable[17] = 1;
    if (IsLimitedDataMode()) {
        versusAvailable[2] = 0;
        for (int character = 5; character <= 14; ++character) versusAvailable[character] = 0;
        for (int stage : {0, 1, 2, 3, 4, 5, 12, 15, 16, 17, 18}) availableStages.erase(stage);
    } else {
        for (int character = 0; character <= 14; ++character) versusAvailable[character] = 1;
        for (int stage = 0; stage <= 5; ++stage) availableStages.insert(stage);
        for (int stage = 10; stage <= 18; ++stage) availableStages.insert(stage);
        static const char* const kMusic[] = {
            "data/bgm/op.ogg",   "data/bgm/ta00.ogg", "data/bgm/st00.ogg", "data/bgm/ta01.ogg",
            "data/bgm/ta03.ogg", "data/bgm/st01.ogg", "data/bgm/st02.ogg", "data/bgm/ta05.ogg",
            "data/bgm/ta08.ogg", "data/bgm/st03.ogg", "data/bgm/ta04.ogg", "data/bgm/ta02.ogg",
            "data/bgm/st04.ogg", "data/bgm/ta07.ogg", "data/bgm/st05.ogg", "data/bgm/st06.ogg",
            "data/bgm/ta06.ogg", "data/bgm/sr.ogg"};
        for (const char* path : kMusic) MarkMusicHeard(path);
        for (int number = 10; number <= 22; ++number) {
            char path[32];
            std::snprintf(path, sizeof path, "data/bgm/st%02d.ogg", number);
            MarkMusicHeard(path);
        }
    }
    // These lists are derived from the flags, in ascending order; a change to a flag reaches them
    // the next time this runs.
    storyCharacters.clear();
    versusCharacters.clear();
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        if (storyAvailable[character]) storyCharacters.push_back(character);
        if (versusAvailable[character]) versusCharacters.push_back(character);
    }
}

void ScoreData::UnlockCharacter(int character) {
    if (UnlocksSuspended()) return;
    if (character >= 0 && character < kScoreCharacterCount) versusAvailable[character] = 1;
}

void ScoreData::UnlockStage(int stage) {
    if (UnlocksSuspended()) return;
    availableStages.insert(stage);
}

void ScoreData::MarkMusicHeard(const std::string& path) {
    if (UnlocksSuspended()) return;
    // What is kept is the hash, not the path, so IsMusicHeard has to hash its argument with the
    // same function.
    heardMusic.insert(NameHashString(path));
}

void ScoreData::SetStoryCleared(int character, int difficulty) {
    if (UnlocksSuspended()) return;
    if (character < 0 || character >= kScoreCharacterCount) return;
    if (difficulty < 0 || difficulty >= kStoryDifficulties) return;
    // One bit per difficulty: clearing difficulty 2 after 0 turns 1 into 1 | 4 = 5. The mask
    // gathers this over all characters, the bits below per character.
    storyClearMask |= 1u << difficulty;
    storyClearBits[character] = static_cast<uint8_t>(storyClearBits[character] | 1 << difficulty);
    ApplyUnlockDefaults();
    // The cards won on the way join the collection here, so that this write keeps them with
    // the clear even when the game is closed before the end menu; that menu lists them.
    std::string wonCards;
    unlistedCardCount_ += AddPendingCards(&wonCards);
    unlistedCards_ += wonCards;
    // Stays last: the bytes are made during this call, so the new unlocks and the won cards must
    // already be in place.
    SaveScoreFileLater(kScoreFileName, *this);
}

// Returns null outside story mode and during playback, which is how CountCardFaced and
// CountCardCleared leave the records alone then. listCharacter picks whose story list is searched,
// owner is the opponent the card belongs to. The pointer goes into a vector and holds until that
// list is changed.
StoryCardRecord* ScoreData::FindStoryRecord(int listCharacter, int owner, int card) {
    if (GetGameMode() != kGameModeStory || GetReplayMode() == kReplayPlayback) return nullptr;
    if (listCharacter < 0 || listCharacter >= kScoreCharacterCount) return nullptr;
    for (StoryCardRecord& record : storyCards[listCharacter]) {
        if (record.owner == owner && record.cardId == card) return &record;
    }
    return nullptr;
}

void ScoreData::CountCardFaced(int listCharacter, int owner, int card) {
    if (StoryCardRecord* record = FindStoryRecord(listCharacter, owner, card)) {
        // Stops at the largest value, because overflowing a signed integer is undefined.
        if (record->timesFaced < INT32_MAX) ++record->timesFaced;
    }
}

void ScoreData::CountCardCleared(int listCharacter, int owner, int card, int32_t time) {
    if (StoryCardRecord* record = FindStoryRecord(listCharacter, owner, card)) {
        if (record->timesCleared < INT32_MAX) ++record->timesCleared;
        // The larger time is kept: 540 after 300 replaces it, 300 after 540 does not. A new record
        // starts at 0.
        record->bestTime = std::max(record->bestTime, time);
    }
}

bool ScoreData::IsMusicHeard(const std::string& path) const {
    return heardMusic.count(NameHashString(path)) != 0;
}
