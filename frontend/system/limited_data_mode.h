#pragma once

// Whether the predecessor game's archives are absent, which limits the data the game
// offers. Set by the entry function before and after mounting them.
void SetLimitedDataMode(bool limited);
bool IsLimitedDataMode();
