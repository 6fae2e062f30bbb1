#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/match_settings.h"
#include "battle/replay/replay_match_record.h"
#include "engine/core/critical_section.h"
#include "engine/input/input_manager_ex.h"

// The 10 header bytes a replay file carries after its stamp. The bytes without a name are
// reserved: kept from the last file read and written back as they are.
constexpr int kReplayHeaderSize = 10;
constexpr int kReplayHeaderMonth = 2;
constexpr int kReplayHeaderDay = 3;
constexpr int kReplayHeaderGameMode = 4;
constexpr int kReplayHeaderRecordCount = 7;
constexpr int kReplayHeaderRecordedPlayers = 8;  // bit 0 player 1, bit 1 player 2

// The game's ReplayMode values the battle acts on (the front end owns the mode): the
// battle's input step records in the first and plays back in the second.
constexpr std::int32_t kReplayModeRecording = 1;
constexpr std::int32_t kReplayModePlayback = 2;

// A replay holds one match per record: a versus battle one, a story run one per stage.
constexpr int kReplayMaxRecords = 127;

// The low 10 bits of an InputWord (directions, buttons 1 to 6) travel in replays; player
// 1's word carries the practice function keys pressed on that frame in the bits above.
constexpr std::uint16_t kReplayInputMask = 0x3FF;
struct ReplayFunctionKey {
    int keyCode;  // DirectInput code
    std::uint16_t bit;
};
constexpr ReplayFunctionKey kReplayFunctionKeys[] = {
    {59, 0x8000},  // F1
    {60, 0x4000},  // F2
    {61, 0x2000},  // F3
    {63, 0x1000},  // F5
    {64, 0x0800},  // F6
    {65, 0x0400},  // F7
};

// Records both players' input words per fight frame into the current match record, plays
// them back through two playback input managers, and carries a spectated match's words
// from the network. Which of the three happens follows the game's ReplayMode: the callers
// choose the operations. One global object (GetReplayRecorder).
class ReplayRecorder {
  public:
    ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // count empty records for a game of that mode; no record is current afterwards. A
    // count of 0 or less changes nothing.
    void Reset(int count, std::int32_t gameMode);
    // Index outside the records: nothing. Otherwise the record becomes current and takes
    // the settings; a player's binding makes its manager the recorded input source.
    void StoreMatchSettings(int index, const MatchSettings& settings);
    // The record becomes current and is written into out; each recorded player's binding
    // points at its playback input manager, an unrecorded player has none.
    void LoadMatchSettings(int index, MatchSettings* out);
    // A spectated match: stores the settings and redirects each bound player to its
    // playback input manager, which the received words then drive.
    void BeginSpectating(int index, MatchSettings* settings);

    // One fight frame's words appended (recording) or fed to the playback managers
    // (playback and spectating), in the queue's order.
    void RecordFrameInputs();
    void PlayFrameInputs();

    // The current record's input queue, under the lock (the network receive thread pushes
    // while the game thread pops). Without a current record they do nothing and read 0.
    void PushInput(std::uint16_t word);
    void PopInput(std::uint16_t* out);
    void PeekInput(std::uint16_t* out);
    void ClearCurrentInputs();
    std::size_t GetPendingInputCount();
    // Appends the queue's words from the log's length on, so the log mirrors the queue.
    void CopyNewInputs(std::deque<std::uint16_t>* log);
    // The last record is current and its queue is empty (or nothing is current).
    bool IsPlaybackFinished();

    // The file's first 32-bit word; -1 when it cannot be opened, 0 when shorter than 4 bytes.
    static std::int32_t PeekFileVersion(const std::string& path);

    // The file side. The header as it stands; the records (their queues copied under the
    // lock).
    const std::uint8_t* GetHeader() const { return header_; }
    void SetHeaderByte(int index, std::uint8_t value) { header_[index] = value; }
    std::vector<ReplayMatchRecord> CopyRecords();
    int GetRecordCount() const { return static_cast<int>(records_.size()); }
    // A record's character of a player; -1 for an index outside the records.
    int GetRecordedCharacter(int index, int player) const {
        return IsValidIndex(index) ? records_[static_cast<std::size_t>(index)].character[player]
                                   : -1;
    }
    // Bit 0 when player 1's words are recorded, bit 1 for player 2 (the live sources).
    std::uint8_t GetRecordedSources() const;
    std::int8_t GetLastStoredIndex() const { return lastStoredIndex_; }
    std::int8_t GetPlayingIndex() const { return playingIndex_; }
    // A read file's header and records replace the recorder's; nothing is current and the
    // playback managers wait on word 0.
    void AdoptFileContents(const std::uint8_t* header, std::vector<ReplayMatchRecord> records);
    const std::string& GetFilePath() const { return filePath_; }
    void SetFilePath(const std::string& path) { filePath_ = path; }

    CInputManagerEx* GetPlaybackInput(int player) { return &playbackInput_[player]; }
    InputBinding* GetPlaybackBinding(int player) { return &playbackBinding_[player]; }
    CInputManager* GetInputSource(int player) const { return inputSource_[player]; }
    CCriticalSection* GetLock() { return &lock_; }

  private:
    bool IsValidIndex(int index) const { return index >= 0 && index < GetRecordCount(); }
    void SetPlaybackFeed();

    CInputManager* inputSource_[2] = {};
    CInputManagerEx playbackInput_[2];
    InputBinding playbackBinding_[2];
    std::uint8_t header_[kReplayHeaderSize] = {};
    std::vector<ReplayMatchRecord> records_;
    ReplayMatchRecord* currentRecord_ = nullptr;
    std::string filePath_;
    CCriticalSection lock_;
    std::int8_t lastStoredIndex_ = 0;
    std::int8_t playingIndex_ = 0;
};

// The program's recorder, or the one a test installed (null gives the program's back).
ReplayRecorder* GetReplayRecorder();
void SetReplayRecorder(ReplayRecorder* replacement);

// The battle's input step: the current frame's words into the recorder's queue, or from it.
void RecordFrameInputs();
void PlayFrameInputs();
