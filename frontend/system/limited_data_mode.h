#pragma once

#include <cstdint>

// Whether the predecessor game's archives are absent, which limits the data the game
// offers. Set by the entry function before and after mounting them.
void SetLimitedDataMode(bool limited);
bool IsLimitedDataMode();

// What the network transport presents and accepts, so that only peers with the same data
// play together: one value with the full data, another in limited mode.
struct JoinIdentifier {
    uint8_t bytes[16];
};
void FullDataJoinIdentifier(JoinIdentifier* out);
void LimitedDataJoinIdentifier(JoinIdentifier* out);
