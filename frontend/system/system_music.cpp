/*
 * Tracks one current music, by handle and path, on top of the sound manager. LoadMusic,
 * StartMusicAsync and CrossFadeMusic fade the old music out and make a new one current; the other
 * controls act on whichever handle is current. The public functions take the lock, which is not
 * recursive, so they must not call one another while holding it.
 */
#include "frontend/system/system_music.h"

#include <mutex>

#include "engine/io/name_hash.h"
#include "engine/sound/bgm_manager.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/system_tables.h"

namespace {

constexpr uint32_t kLoadFadeOutMs = 1000;
constexpr uint32_t kAsyncStartDelayMs = 500;
constexpr uint32_t kCrossFadeInDelayMs = 1000;
constexpr float kQuietVolume = 0.9f;

// The music operations run on the game thread: a battle's music starts there through
// StartMusicAsync, never on a loader thread. The lock guards the current music's state.
std::mutex musicLock;
BgmHandle currentMusic = 0;
std::string currentPath;
CBgmManager* musicManager = nullptr;

CBgmManager& Music() {
    return musicManager ? *musicManager : GetBgmManager();
}

// The shared start of LoadMusic and StartMusicAsync; the caller holds the lock.
void OpenAsCurrent(const char* path, bool background) {
    CBgmManager& music = Music();
    currentPath = path;
    // The old handle is needed here, before it is overwritten below; afterwards nothing in this
    // code could reach that music to fade it.
    music.FadeOut(currentMusic, kLoadFadeOutMs, 0, true);
    BgmHandle handle = 0;
    music.CreateBgm(&handle);
    const float volume = IsQuietMusic(path) ? kQuietVolume : 1.0f;
    music.Open(handle, path, background, volume);
    currentMusic = handle;
    MarkMusicHeard(path);
}

}  // namespace

void LoadMusic(const char* path) {
    if (!path) return;
    std::lock_guard<std::mutex> lock(musicLock);
    // Opens without playing; StartMusicAsync with a null path starts it later.
    OpenAsCurrent(path, false);
}

void StartMusicAsync(const char* path) {
    std::lock_guard<std::mutex> lock(musicLock);
    if (!path) {
        Music().Play(currentMusic, 0);
        return;
    }
    OpenAsCurrent(path, true);
    // The old music fades for 1000 ms, so the new one comes in halfway through that fade.
    Music().Play(currentMusic, kAsyncStartDelayMs);
}

void CrossFadeMusic(const char* path, uint32_t duration_ms, bool sync) {
    if (!path) return;
    std::lock_guard<std::mutex> lock(musicLock);
    CBgmManager& music = Music();
    currentPath = path;
    const BgmHandle old = currentMusic;
    // The old music's delay grows with the duration while the new one's is fixed: at 4000 ms the
    // old holds for 2000 ms, yet the new starts rising after 1000.
    music.FadeOut(old, duration_ms, duration_ms / 2, true);
    BgmHandle handle = 0;
    music.CreateBgm(&handle);
    // Opened at volume 0, so it runs silently until the FadeTo below raises it.
    music.Open(handle, path, true, 0.0f);
    if (sync) {
        music.PlaySyncedTo(handle, old);
    } else {
        music.Play(handle, 0);
    }
    music.FadeTo(handle, duration_ms, kCrossFadeInDelayMs, 1.0f);
    MarkMusicHeard(path);
    currentMusic = handle;
}

void StopMusic(uint32_t duration_ms, uint32_t delay_ms) {
    std::lock_guard<std::mutex> lock(musicLock);
    Music().FadeOut(currentMusic, duration_ms, delay_ms, true);
    // The path is kept, so GetCurrentMusicHash still answers for the stopped music.
    currentMusic = 0;
}

void PauseMusic() {
    std::lock_guard<std::mutex> lock(musicLock);
    Music().Pause(currentMusic);
}

void FadeMusicVolume(uint32_t duration_ms, int percent) {
    std::lock_guard<std::mutex> lock(musicLock);
    Music().FadeTo(currentMusic, duration_ms, 0, static_cast<float>(percent) / 100.0f);
}

uint32_t GetCurrentMusicHash() {
    std::lock_guard<std::mutex> lock(musicLock);
    return NameHashString(currentPath);
}

uint32_t GetCurrentMusicHandle() {
    std::lock_guard<std::mutex> lock(musicLock);
    return currentMusic;
}

void ResetCurrentMusic() {
    std::lock_guard<std::mutex> lock(musicLock);
    currentMusic = 0;
    currentPath.clear();
}

void SetSystemMusicManager(CBgmManager* manager) {
    std::lock_guard<std::mutex> lock(musicLock);
    musicManager = manager;
    // The handle came from the previous manager and means nothing to the new one.
    currentMusic = 0;
    currentPath.clear();
}
