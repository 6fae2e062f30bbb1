/*
 * Keeps loaded sound effects in a handle table and works out their volumes. Loading reserves a
 * slot, fills a buffer from a wave file and stores it there; playing, freeing and volume changes
 * find it again by handle. The temporaries lie outside the table and are reached by index. A
 * linear volume is multiplied by the master volume before it is converted for the buffer.
 */
#include "engine/sound/se_manager.h"

#include <algorithm>
#include <vector>

#include "engine/sound/direct_sound.h"

bool CSEManager::CreateTempBuffers() {
    // Filled with silence, not from a buffer of zeros: a silent buffer keeps no resident pages.
    for (int i = 0; i < kTempBufferCount; ++i) {
        temp_buffers_[i].CreateFilled(kTempBufferBytes, kTempFormat, nullptr);
        temp_3d_buffers_[i].CreateFilled(kTempBufferBytes, kTempFormat, nullptr);
    }
    base_volume_ = 1.0f;
    master_volume_ = 1.0f;
    return true;
}

void CSEManager::ReleaseTempBuffers() {
    for (int i = 0; i < kTempBufferCount; ++i) {
        temp_buffers_[i].Release();
        temp_3d_buffers_[i].Release();
    }
}

void CSEManager::LoadSound(SoundHandle* handle, const std::string& path) {
    std::unique_ptr<CDSBuffer>* slot = sounds_.Alloc(handle);
    if (!slot) {
        *handle = 0;
        return;
    }
    auto buffer = std::make_unique<CDSBuffer>();
    if (!buffer->LoadWave(path)) {
        // The slot was reserved before loading, so a failed load must give it back or it stays
        // taken.
        sounds_.Free(*handle);
        *handle = 0;
        return;
    }
    buffer->SetVolume(BufferVolumeFromLinear(base_volume_ * master_volume_));
    *slot = std::move(buffer);
}

bool CSEManager::FreeSound(SoundHandle handle) {
    std::unique_ptr<CDSBuffer>* slot = sounds_.Get(handle);
    if (!slot || !*slot) return false;
    slot->reset();
    sounds_.Free(handle);
    return true;
}

CDSBuffer* CSEManager::GetSound(SoundHandle handle) {
    std::unique_ptr<CDSBuffer>* slot = sounds_.Get(handle);
    // The manager keeps ownership; the pointer is good until the sound is freed.
    return slot ? slot->get() : nullptr;
}

void CSEManager::PlaySound(SoundHandle handle) {
    CDSBuffer* sound = GetSound(handle);
    if (!sound || !sound->GetBuffer()) return;
    // A second play restarts the sound instead of overlapping it.
    sound->StopIfPlaying();
    sound->GetBuffer()->SetPosition(0);
    sound->GetBuffer()->Play(false);
}

void CSEManager::SetVolume(SoundHandle handle, float volume) {
    if (CDSBuffer* sound = GetSound(handle)) {
        // With volume 0.5 and master 0.5 the product is 0.25, two halvings of full volume, so
        // about -2000 hundredths.
        sound->SetVolume(BufferVolumeFromLinear(volume * master_volume_));
    }
}

void CSEManager::SetMasterVolume(float volume) {
    master_volume_ = std::clamp(volume, 0.0f, 1.0f);
    const int32_t hundredths = BufferVolumeFromLinear(base_volume_ * master_volume_);
    for (int i = 0; i < kTempBufferCount; ++i) {
        temp_buffers_[i].SetVolume(hundredths);
        temp_3d_buffers_[i].SetVolume(hundredths);
    }
}

namespace {

std::unique_ptr<CSEManager>& SEManagerInstance() {
    static std::unique_ptr<CSEManager> manager = std::make_unique<CSEManager>();
    return manager;
}

}  // namespace

CSEManager& GetSEManager() {
    return *SEManagerInstance();
}

void ResetSEManager() {
    // The new manager is built before the old one is destroyed with its sounds. References from
    // GetSEManager and buffer pointers must be fetched again afterwards.
    SEManagerInstance() = std::make_unique<CSEManager>();
}
