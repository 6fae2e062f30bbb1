#include "engine/sound/bgm_buffer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/critical_section.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/loop_points.h"
#include "platform/clock.h"

namespace {

// True once now has reached the time (32-bit millisecond clocks wrap).
bool Reached(uint32_t now, uint32_t time) {
    return static_cast<int32_t>(now - time) >= 0;
}

// 0 means "no start time", so a computed time of 0 moves on by a millisecond.
uint32_t StartTimeAt(uint32_t time) {
    return time == 0 ? 1 : time;
}

uint32_t WrapRing(int64_t position) {
    constexpr int64_t ring = BgmBuffer::kRingBytes;
    return static_cast<uint32_t>(((position % ring) + ring) % ring);
}

}  // namespace

BgmBuffer::~BgmBuffer() {
    UnlinkReference();
    UnlinkWaiter();
    ring_.Release();
    CloseOggStream();
}

uint32_t BgmBuffer::Now() const {
    return clock_ && *clock_ ? (*clock_)() : platform::GetTimeMs();
}

void BgmBuffer::Setup(const std::string& path, float master_factor, float volume) {
    name_ = path;
    state_ = kStateStopped;
    master_factor_ = master_factor;
    volume_ = volume;
    fade_start_volume_ = volume;
    fade_target_volume_ = volume;
    fade_duration_ = 0;
    close_after_fade_ = false;
    close_requested_ = false;
    fade_start_time_ = 0;
    UnlinkReference();
}

bool BgmBuffer::OpenOggStream() {
    CloseOggStream();
    if (!stream_.Open(name_)) return false;
    format_.channels = static_cast<uint16_t>(stream_.GetChannels());
    format_.samples_per_second = static_cast<uint32_t>(stream_.GetRate());
    format_.bits_per_sample = 16;
    average_bytes_per_second_ = format_.BlockAlign() * format_.samples_per_second;
    loop_start_ = 0;
    loop_end_ = 0;
    ReadLoopPoints(name_, format_.samples_per_second, &loop_start_, &loop_end_);
    return true;
}

void BgmBuffer::CloseOggStream() {
    stream_.Close();
}

bool BgmBuffer::Open(CCriticalSection& lock) {
    if (!OpenOggStream()) return false;
    block_.assign(kChunkBytes, 0);
    ring_.Release();
    if (!ring_.CreateFilled(kRingBytes, format_, nullptr)) ring_.Release();

    lock.Lock();
    CScopedLock scoped(&lock);
    ApplyVolume();
    if (ring_.GetBuffer()) ring_.GetBuffer()->SetPosition(0);
    write_position_ = 0;
    previous_write_position_ = 0;
    end_position_ = kNoEnd;
    if (fade_duration_ > 0) fade_start_time_ = Now();
    opened_ = true;
    if (state_ != kStatePlay) {
        Update();  // writes the first chunks; the track stays silent
        return true;
    }
    if (start_time_ != 0 && !Reached(Now(), start_time_)) return true;  // the stream step starts it
    start_time_ = 0;
    if (sync_reference_) {
        StartSyncedTo(sync_reference_);
    } else {
        Update();
        PlayRing();
    }
    return true;
}

uint32_t BgmBuffer::FillMusicChunk(uint8_t* block) {
    uint32_t decoded = 0;
    // Whether anything was decoded since the stream last went back to its start: a stream
    // that gives nothing after a rewind would otherwise be rewound forever.
    bool progressed = true;
    int holes = 0;
    while (decoded < kChunkBytes) {
        const int wanted = static_cast<int>(std::min(kChunkBytes - decoded, kReadBytes));
        const long read = stream_.Read(block + decoded, wanted);
        const double time = stream_.TimeTell();
        if (read > 0) {
            decoded += static_cast<uint32_t>(read);
            progressed = true;
            holes = 0;
            // The bytes read past the loop end stay; the stream goes on as far past the
            // loop start, so the loop keeps its exact length.
            if (loop_end_ > 0 && time > loop_end_) {
                stream_.TimeSeek(loop_start_ + (time - loop_end_));
            }
            continue;
        }
        // A gap in the data is skipped; the decoder moves past it.
        if (read == OggStream::kHole && ++holes < 64) continue;
        if (loop_end_ <= 0 || !progressed) break;
        progressed = false;
        stream_.TimeSeek(0);
    }
    std::memset(block + decoded, 0, kChunkBytes - decoded);
    return decoded;
}

void BgmBuffer::WriteNextChunk() {
    const uint32_t decoded = FillMusicChunk(block_.data());
    if (decoded < kChunkBytes && end_position_ == kNoEnd) {
        end_position_ = (write_position_ + decoded) % kRingBytes;
    }
    if (ring_.GetBuffer()) ring_.GetBuffer()->Write(write_position_, block_.data(), kChunkBytes);
    previous_write_position_ = write_position_;
    write_position_ = (write_position_ + kChunkBytes) % kRingBytes;
}

void BgmBuffer::WriteSilentChunk() {
    std::fill(block_.begin(), block_.end(), uint8_t{0});
    if (ring_.GetBuffer()) ring_.GetBuffer()->Write(write_position_, block_.data(), kChunkBytes);
    previous_write_position_ = write_position_;
    write_position_ = (write_position_ + kChunkBytes) % kRingBytes;
}

bool BgmBuffer::CursorInLastChunk(uint32_t write_cursor) const {
    const uint64_t from = previous_write_position_;
    uint64_t to = write_position_;
    if (to <= from) to += kRingBytes;
    const uint64_t cursor = write_cursor;
    return (from <= cursor && cursor < to) ||
           (from <= cursor + kRingBytes && cursor + kRingBytes < to);
}

bool BgmBuffer::PlayCursorPastEnd(uint32_t play_cursor) const {
    const uint64_t end = end_position_;
    uint64_t write = write_position_;
    if (write <= end) write += kRingBytes;
    const uint64_t cursor = play_cursor;
    return (end < cursor && cursor < write) ||
           (end < cursor + kRingBytes && cursor + kRingBytes < write);
}

bool BgmBuffer::GetRingCursors(uint32_t* play, uint32_t* write) const {
    return ring_.GetBuffer() && ring_.GetBuffer()->GetCursors(play, write);
}

bool BgmBuffer::IsRingPlaying() const {
    return ring_.GetBuffer() && (ring_.GetBuffer()->GetStatus() & platform::kSoundStatusPlaying);
}

void BgmBuffer::PlayRing() {
    if (ring_.GetBuffer()) ring_.GetBuffer()->Play(true);
}

void BgmBuffer::ApplyVolume() {
    ring_.SetVolume(BufferVolumeFromLinear(master_factor_ * volume_));
}

bool BgmBuffer::Update() {
    if (!opened_) return false;
    if (close_requested_ && !waiter_) {
        ring_.StopIfPlaying();
        return true;
    }
    uint32_t play = 0, write = 0;
    GetRingCursors(&play, &write);
    // Keep about two chunks ahead of the write cursor. After the end of a track that does
    // not loop, silence follows, so the play cursor never runs into old data before the
    // end is noticed.
    while (CursorInLastChunk(write)) {
        if (end_position_ == kNoEnd) {
            WriteNextChunk();
        } else {
            WriteSilentChunk();
        }
    }
    if (end_position_ != kNoEnd && PlayCursorPastEnd(play)) {
        ring_.StopIfPlaying();
        return waiter_ == nullptr;
    }
    const uint32_t now = Now();
    if (start_time_ != 0) {
        if (Reached(now, start_time_)) {
            if (!IsRingPlaying()) PlayRing();
            start_time_ = 0;
            if (!Reached(fade_start_time_, now)) fade_start_time_ = now;
        } else if (close_after_fade_ && !waiter_) {
            return true;  // a closing fade of a track that never started
        }
        return false;
    }
    if (fade_duration_ > 0 && Reached(now, fade_start_time_)) {
        const float progress =
            static_cast<float>(now - fade_start_time_) / static_cast<float>(fade_duration_);
        if (progress >= 1.0f) {
            volume_ = fade_target_volume_;
            ApplyVolume();
            if (close_after_fade_ && !waiter_) return true;
            fade_duration_ = 0;
        } else {
            volume_ = fade_start_volume_ + progress * (fade_target_volume_ - fade_start_volume_);
            ApplyVolume();
        }
    }
    return false;
}

void BgmBuffer::Fade(uint32_t duration, uint32_t delay, float target, bool close_after) {
    if (duration > 0) {
        fade_start_volume_ = volume_;
        fade_duration_ = duration;
        fade_start_time_ = Now() + delay;
        fade_target_volume_ = target;
        close_after_fade_ = close_after;
        return;
    }
    // At once; a fade under way keeps running.
    volume_ = target;
    if (opened_) ApplyVolume();
    if (close_after) close_requested_ = true;
}

void BgmBuffer::Play(uint32_t delay) {
    state_ = kStatePlay;
    if (delay > 0) {
        start_time_ = StartTimeAt(Now() + delay);
    } else if (opened_) {
        PlayRing();
        start_time_ = 0;
    } else {
        start_time_ = StartTimeAt(Now());  // starts as soon as the open has finished
    }
}

void BgmBuffer::Pause() {
    state_ = kStateStopped;
    // A pending delayed start is cancelled with the pause.
    start_time_ = 0;
    if (opened_) ring_.StopIfPlaying();
}

void BgmBuffer::SetMasterFactor(float master_factor) {
    master_factor_ = master_factor;
    if (opened_) ApplyVolume();
}

void BgmBuffer::StartSyncedTo(BgmBuffer* reference) {
    state_ = kStatePlay;
    if (!reference) return;
    if (!opened_) {
        WaitFor(reference);  // Open finishes the start
        return;
    }
    ring_.StopIfPlaying();
    if (ring_.GetBuffer()) ring_.FillSilence();
    if (reference->opened_ && reference != this) {
        uint32_t reference_play = 0;
        const uint64_t play =
            reference->GetRingCursors(&reference_play, nullptr) ? reference_play : 0xFFFFFFFFu;
        double time = reference->stream_.TimeTell();
        previous_write_position_ = reference->previous_write_position_;
        write_position_ = reference->write_position_;
        end_position_ = reference->end_position_;
        int64_t write = write_position_;
        int64_t previous = previous_write_position_;
        if (static_cast<uint64_t>(write) < play) write += kRingBytes;
        if (static_cast<uint64_t>(previous) < play) previous += kRingBytes;
        // Walk back to the chunk under the reference's play cursor.
        const double chunk_seconds = static_cast<double>(kChunkBytes) / average_bytes_per_second_;
        uint32_t chunks = 0;
        while (play < static_cast<uint64_t>(write)) {
            write -= kChunkBytes;
            previous -= kChunkBytes;
            time -= chunk_seconds;
            ++chunks;
            if (time <= 0) break;
        }
        write_position_ = WrapRing(write);
        previous_write_position_ = WrapRing(previous);
        // The walk can overshoot the start of the tune; the stream cannot go before it.
        stream_.TimeSeek(std::max(time, 0.0));
        for (uint32_t i = 0; i < chunks; ++i) WriteNextChunk();
        PlayRing();
        if (reference->GetRingCursors(&reference_play, nullptr) && ring_.GetBuffer()) {
            ring_.GetBuffer()->SetPosition(reference_play);
        }
    }
    // The start is done: this track waits for nothing any more.
    UnlinkReference();
}

void BgmBuffer::WaitFor(BgmBuffer* reference) {
    UnlinkReference();
    if (reference->waiter_ && reference->waiter_ != this) {
        reference->waiter_->sync_reference_ = nullptr;
    }
    sync_reference_ = reference;
    reference->waiter_ = this;
}

void BgmBuffer::UnlinkReference() {
    if (sync_reference_ && sync_reference_->waiter_ == this) sync_reference_->waiter_ = nullptr;
    sync_reference_ = nullptr;
}

void BgmBuffer::UnlinkWaiter() {
    if (waiter_ && waiter_->sync_reference_ == this) waiter_->sync_reference_ = nullptr;
    waiter_ = nullptr;
}
