/*
 * Records the settings and input words of matches and feeds them back through two internal input
 * managers. Recording runs from Reset through StoreMatchSettings to RecordFrameInputs in each
 * frame; playback runs from AdoptFileContents through LoadMatchSettings to PlayFrameInputs.
 * Storing or loading settings also selects the current record, whose queue the push and pop calls
 * share under the lock. Words carry no player mark, so both directions rely on the same order and
 * the same set of recorded players.
 */
#include "battle/replay/replay_recorder.h"

#include <algorithm>

#include "battle/replay/replay_services.h"
#include "engine/io/file_reader.h"

namespace {

ReplayRecorder* replacementRecorder = nullptr;

// Player 0 is bit 1 and player 1 is bit 2, so 3 means both are recorded.
std::uint8_t PlayerBit(int player) {
    return static_cast<std::uint8_t>(1 << player);
}

}  // namespace

ReplayRecorder::ReplayRecorder() {
    for (int player = 0; player < 2; ++player) {
        // The bindings point into this same object, so a copied recorder would still feed the
        // managers of the original.
        playbackBinding_[player].manager = &playbackInput_[player];
    }
}

void ReplayRecorder::Reset(int count, std::int32_t gameMode) {
    if (count <= 0) return;
    count = std::min(count, kReplayMaxRecords);
    header_[kReplayHeaderGameMode] = static_cast<std::uint8_t>(gameMode);
    lastStoredIndex_ = 0;
    lock_.Lock();
    CScopedLock scoped(&lock_);
    // Cleared before assign replaces the records it may point into; until a match is selected,
    // pushes are dropped and pops give 0.
    currentRecord_ = nullptr;
    records_.assign(static_cast<std::size_t>(count), ReplayMatchRecord{});
}

void ReplayRecorder::StoreMatchSettings(int index, const MatchSettings& settings) {
    if (!IsValidIndex(index)) return;
    ReplayMatchRecord& record = records_[static_cast<std::size_t>(index)];
    {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        currentRecord_ = &record;
    }
    for (int player = 0; player < 2; ++player) {
        const PlayerSettings& source = settings.players[player];
        record.character[player] = static_cast<std::uint8_t>(source.character);
        record.palette[player] = source.palette;
        record.control[player] = source.control;
        record.side[player] = source.side;
        record.deck[player] = source.deck;
        // The manager remembered here is the one RecordFrameInputs polls; without a binding the
        // source is null and the player gets no words.
        if (source.binding) {
            record.keyOption[player] = source.binding->keySet;
            inputSource_[player] = source.binding->manager;
        } else {
            inputSource_[player] = nullptr;
        }
    }
    record.difficulty = static_cast<std::uint8_t>(settings.difficulty);
    record.stage = static_cast<std::uint8_t>(settings.stage);
    record.music = static_cast<std::uint8_t>(settings.music);
    record.seed = settings.seed;
    // Storing an earlier match again does not lower the mark: after index 2, storing index 1
    // leaves it at 2.
    lastStoredIndex_ = static_cast<std::int8_t>(std::max<int>(lastStoredIndex_, index));
}

void ReplayRecorder::LoadMatchSettings(int index, MatchSettings* out) {
    if (!IsValidIndex(index)) return;
    playingIndex_ = static_cast<std::int8_t>(index);
    ReplayMatchRecord& record = records_[static_cast<std::size_t>(index)];
    {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        currentRecord_ = &record;
    }
    const std::uint8_t recorded = header_[kReplayHeaderRecordedPlayers];
    for (int player = 0; player < 2; ++player) {
        PlayerSettings& target = out->players[player];
        target.character = record.character[player];
        target.palette = record.palette[player];
        target.deck = record.deck[player];
        target.side = record.side[player];
        target.control = record.control[player];
        if (recorded & PlayerBit(player)) {
            playbackBinding_[player].keySet = record.keyOption[player];
            target.binding = &playbackBinding_[player];
        } else {
            target.binding = nullptr;
        }
    }
    out->difficulty = record.difficulty;
    // The record keeps an unsigned byte, so a stage of -1 is held as 255 and this cast brings back
    // -1.
    out->stage = static_cast<std::int8_t>(record.stage);
    out->music = static_cast<std::int8_t>(record.music);
    out->seed = record.seed;
}

void ReplayRecorder::BeginSpectating(int index, MatchSettings* settings) {
    std::uint8_t recorded = 0;
    for (int player = 0; player < 2; ++player) {
        if (settings->players[player].binding) recorded |= PlayerBit(player);
    }
    header_[kReplayHeaderRecordedPlayers] = recorded;
    // Must run before the bindings are swapped below, since it takes the live managers and key
    // sets from them; afterwards it would pick up the playback managers as sources.
    StoreMatchSettings(index, *settings);
    SetPlaybackFeed();
    for (int player = 0; player < 2; ++player) {
        InputBinding*& binding = settings->players[player].binding;
        if (!binding) continue;
        playbackBinding_[player].keySet = binding->keySet;
        binding = &playbackBinding_[player];
    }
}

void ReplayRecorder::RecordFrameInputs() {
    IReplayServices& services = GetReplayServices();
    std::uint16_t keys = 0;
    // Function keys are kept out of the recording in a networked match; otherwise they share
    // player 0's word.
    if (!services.IsNetworked()) {
        for (const ReplayFunctionKey& key : kReplayFunctionKeys) {
            if (services.IsKeyJustPressed(key.keyCode)) keys |= key.bit;
        }
    }
    if (inputSource_[0]) {
        PushInput(
            static_cast<std::uint16_t>(keys | (inputSource_[0]->GetHeldWord() & kReplayInputMask)));
    }
    // Pushed second because PlayFrameInputs pops it second; with both players recorded, five
    // frames make ten words.
    if (inputSource_[1]) PushInput(inputSource_[1]->GetHeldWord() & kReplayInputMask);
}

void ReplayRecorder::PlayFrameInputs() {
    const std::uint8_t recorded = header_[kReplayHeaderRecordedPlayers];
    std::uint16_t word = 0;
    if (recorded & PlayerBit(0)) {
        PopInput(&word);
        playbackInput_[0].SetExternalWord(word & kReplayInputMask);
        IReplayServices& services = GetReplayServices();
        for (const ReplayFunctionKey& key : kReplayFunctionKeys) {
            // Written for released keys too, so a key pressed in one frame can go up in the next;
            // an empty queue gives word 0 and releases them all.
            services.SetKeyState(key.keyCode, (word & key.bit) ? 1 : 0);
        }
    }
    if (recorded & PlayerBit(1)) {
        PopInput(&word);
        playbackInput_[1].SetExternalWord(word & kReplayInputMask);
    }
}

void ReplayRecorder::PushInput(std::uint16_t word) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (currentRecord_) currentRecord_->inputs.push_back(word);
}

void ReplayRecorder::PopInput(std::uint16_t* out) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (currentRecord_) {
        currentRecord_->PopInput(out);
    } else {
        *out = 0;
    }
}

void ReplayRecorder::PeekInput(std::uint16_t* out) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    *out = currentRecord_ && !currentRecord_->IsInputEmpty() ? currentRecord_->inputs.front() : 0;
}

void ReplayRecorder::ClearCurrentInputs() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (currentRecord_) currentRecord_->inputs.clear();
}

std::size_t ReplayRecorder::GetPendingInputCount() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    return currentRecord_ ? currentRecord_->inputs.size() : 0;
}

void ReplayRecorder::CopyNewInputs(std::deque<std::uint16_t>* log) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (!currentRecord_) return;
    const std::deque<std::uint16_t>& queue = currentRecord_->inputs;
    // The log's length alone says what is new, so the log must match the front of the queue: a log
    // of 3 against a queue of 5 gains entries 3 and 4.
    if (log->size() >= queue.size()) return;
    log->insert(log->end(), queue.begin() + static_cast<std::ptrdiff_t>(log->size()), queue.end());
}

bool ReplayRecorder::IsPlaybackFinished() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (!currentRecord_) return true;
    // An empty queue ends just the current match; with matches 0 to 2, running dry in match 1 is
    // not the end.
    return currentRecord_->IsInputEmpty() && playingIndex_ == lastStoredIndex_;
}

// Gives -1 when the file cannot be opened and 0 when it has fewer than 4 bytes.
std::int32_t ReplayRecorder::PeekFileVersion(const std::string& path) {
    CFileReader reader;
    if (!reader.Open(path)) return -1;
    std::uint8_t bytes[4] = {};
    reader.Read(bytes, sizeof(bytes));
    if (reader.GetTransferred() < sizeof(bytes)) return 0;
    // Builds the number from little-endian bytes, so 1, 2, 0, 0 gives 513. The top byte is widened
    // first because shifting an int of 128 or more by 24 would reach the sign bit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | bytes[1] << 8 |
                                     bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::vector<ReplayMatchRecord> ReplayRecorder::CopyRecords() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    return records_;
}

std::uint8_t ReplayRecorder::GetRecordedSources() const {
    std::uint8_t recorded = 0;
    for (int player = 0; player < 2; ++player) {
        if (inputSource_[player]) recorded |= PlayerBit(player);
    }
    return recorded;
}

void ReplayRecorder::AdoptFileContents(const std::uint8_t* header,
                                       std::vector<ReplayMatchRecord> records) {
    std::copy(header, header + kReplayHeaderSize, header_);
    // A count of 3 makes 2 the last index, and a count of 0 gives -1.
    lastStoredIndex_ = static_cast<std::int8_t>(header_[kReplayHeaderRecordCount] - 1);
    {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        currentRecord_ = nullptr;
        records_ = std::move(records);
    }
    SetPlaybackFeed();
}

void ReplayRecorder::SetPlaybackFeed() {
    for (CInputManagerEx& manager : playbackInput_) {
        manager.SetExternalFeed(true);
        // No buttons are held until the first recorded word arrives.
        manager.SetExternalWord(0);
    }
}

ReplayRecorder* GetReplayRecorder() {
    static ReplayRecorder recorder;
    return replacementRecorder ? replacementRecorder : &recorder;
}

// The caller keeps ownership, and null brings the built-in recorder back.
void SetReplayRecorder(ReplayRecorder* replacement) {
    replacementRecorder = replacement;
}

void RecordFrameInputs() {
    GetReplayRecorder()->RecordFrameInputs();
}

void PlayFrameInputs() {
    GetReplayRecorder()->PlayFrameInputs();
}
