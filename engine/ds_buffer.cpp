/*
 * Owns one secondary sound buffer and fills it on creation with the caller's samples or with
 * silence. Failures to create or fill it go through ShowSoundError and come back as false. Volume
 * and stop calls do nothing while there is no buffer.
 */
#include "engine/ds_buffer.h"

#include "engine/direct_sound.h"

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
    // Null bytes are a valid request: the new buffer is then filled with zeros instead.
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

void CDSBuffer::SetVolume(int32_t hundredths_db) {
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
