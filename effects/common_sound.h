#pragma once

#include <functional>

// Plays one of the shared sound effects 0 to 127. The system data that holds them sits
// above the battle, so its owner installs the player; until then nothing plays.
void PlayCommonSound(int id);

using CommonSoundPlayer = std::function<void(int id)>;
// An empty player silences the shared sounds again.
void SetCommonSoundPlayer(CommonSoundPlayer player);
