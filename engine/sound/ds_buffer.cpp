/*
 * Creates sound buffers on the game's mixer and fills them from memory, with silence or from a
 * wave file. Both filling paths first drop the old buffer, then go through the virtual Create, so
 * a derived class can add its own settings. The samples are copied in after that, and size_ is
 * recorded last.
 */
#include "engine/sound/ds_buffer.h"

#include <algorithm>

#include "engine/sound/direct_sound.h"
#include "engine/sound/wave_data.h"
#include "engine/sound/wave_file.h"

namespace {

constexpr uint16_t kWaveFormatPcm = 1;

// Our mixer plays PCM only; any other format tag gives a format no buffer accepts.
platform::PcmFormat PcmFormatOf(const WaveFormat& wave) {
    platform::PcmFormat format;
    format.channels = wave.format_tag == kWaveFormatPcm ? wave.channels : 0;
    format.samples_per_second = wave.samples_per_second;
    format.bits_per_sample = wave.bits_per_sample;
    return format;
}

}  // namespace

CDSBuffer::~CDSBuffer() {
    buffer_.reset();
}

bool CDSBuffer::Create(const platform::PcmFormat& format, uint32_t size) {
    buffer_ = CreateSecondaryBuffer(format, size);
    if (!buffer_) {
        ShowSoundError("DirectSoundBuffer8の取得に失敗");
        return false;
    }
    return true;
}

void CDSBuffer::Release() {
    buffer_.reset();
}

bool CDSBuffer::CreateFilled(uint32_t size, const platform::PcmFormat& format, const void* bytes) {
    Release();
    if (!Create(format, size)) return false;
    // When given, bytes must hold at least size bytes, since the write takes that many from it.
    if (bytes) {
        if (!buffer_->Write(0, bytes, size)) {
            ShowSoundError("バッファのロックに失敗");
            return false;
        }
    } else if (!FillSilence()) {
        return false;
    }
    size_ = size;
    return true;
}

bool CDSBuffer::LoadWave(const std::string& path) {
    Release();
    WaveData wave;
    if (!LoadWaveFile(&wave, path)) return false;
    // The smaller of the stated size and the bytes held, so the write cannot read past the vector:
    // 1000 stated with 800 held gives 800.
    const uint32_t size = std::min<uint32_t>(wave.size, static_cast<uint32_t>(wave.samples.size()));
    if (!Create(PcmFormatOf(wave.format), size)) return false;
    if (!buffer_->Write(0, wave.samples.data(), size)) {
        ShowSoundError("バッファのロックに失敗");
        return false;
    }
    size_ = size;
    return true;
}

void CDSBuffer::SetVolume(int32_t hundredths_db) {
    // Without a buffer this does nothing, so a volume can be sent to temporaries that were never
    // created.
    if (buffer_) buffer_->SetVolume(hundredths_db);
}

void CDSBuffer::StopIfPlaying() {
    if (buffer_ && (buffer_->GetStatus() & platform::kSoundStatusPlaying)) buffer_->Stop();
}

bool CDSBuffer::FillSilence() {
    if (!buffer_ || !buffer_->Fill(0)) {
        ShowSoundError("バッファのロックに失敗");
        return false;
    }
    return true;
}
