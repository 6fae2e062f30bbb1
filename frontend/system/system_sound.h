#pragma once

// The 128 system sound effects ("data/se/000.wav" to "127.wav") and the two master
// volumes.
constexpr int kSystemSoundCount = 128;

// The sounds every menu plays: the cursor moved, a choice confirmed, a menu cancelled, and
// the selection screens' final choice that starts loading.
constexpr int kSoundMenuCursor = 39;
constexpr int kSoundMenuConfirm = 40;
constexpr int kSoundMenuCancel = 41;
constexpr int kSoundSelectionStart = 61;

// Loads every system sound in order; a missing file leaves a silent entry.
void LoadSystemSounds();
void ReleaseSystemSounds();
// Plays the effect from its start; ids outside 0 to 127 play nothing.
void PlaySoundEffect(int id);
// Master volume percent x 0.01 x 0.75, then every system effect at volume 1 so that the
// master applies.
void SetSoundEffectVolume(int percent);
void SetMusicVolume(int percent);
