#pragma once

#include <cstdint>
#include <string>

// The current music: the piece the operations below act on, and its path.

// Fades the current music out over 1000 ms, then opens the path now as the new current
// music without starting it (volume 0.9 for the quieter pieces, else 1.0). Null: nothing.
void LoadMusic(const char* path);
// Null starts the current music at once. Otherwise as LoadMusic, but opened in the
// background and started after 500 ms.
void StartMusicAsync(const char* path);
// The old music fades out over the duration from half of it; the new one opens at volume
// 0 and (synced to the old one's position, or at once) fades to 1.0 over the duration
// after 1000 ms.
void CrossFadeMusic(const char* path, uint32_t duration_ms, bool sync);
// Fades the current music out after the delay and stops it; there is no current music
// afterwards.
void StopMusic(uint32_t duration_ms, uint32_t delay_ms);
void PauseMusic();
void FadeMusicVolume(uint32_t duration_ms, int percent);
// NameHash of the current music's path.
uint32_t GetCurrentMusicHash();
// The current music's handle in the music manager (0 none).
uint32_t GetCurrentMusicHandle();
// Forgets the current music (start-up and tests).
void ResetCurrentMusic();
// The music manager the operations use (tests give one with their own clock); null
// restores the game's. Forgets the current music.
class CBgmManager;
void SetSystemMusicManager(CBgmManager* manager);
