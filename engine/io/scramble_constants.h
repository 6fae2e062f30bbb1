#pragma once

#include <cstdint>

// The constants of our scrambling. The archive reader, the packed-text reader and the
// packer all use these; archives and packed files built with other values read as noise.

// Archive entry table, first pass: the shared generator is seeded with the table size
// plus this addend and its low bytes are XORed over the table.
inline constexpr uint32_t kArchiveTableSeedAddend = 0x6D2B79F5u;
// Archive entry table, second pass: a key that steps by a step that itself steps.
inline constexpr uint8_t kArchiveTableKey = 0xA7;
inline constexpr uint8_t kArchiveTableStep = 0x3D;
inline constexpr uint8_t kArchiveTableStepIncrement = 0x1B;
// Entry data: every byte is XORed with ((offset >> shift) | mask) & 0xFF.
inline constexpr unsigned kArchiveEntryKeyShift = 1;
inline constexpr uint8_t kArchiveEntryKeyMask = 0x23;

// Packed text and tables (".cv0", ".cv1"): a stepped key as in the table's second pass.
inline constexpr uint8_t kPackedTextKey = 0x8B;
inline constexpr uint8_t kPackedTextStep = 0x71;
inline constexpr uint8_t kPackedTextStepIncrement = 0x2D;

// Progress file: compressed byte j is stored reversed, XORed with the low byte of
// (j & 0xFF) times this factor.
inline constexpr uint8_t kScoreFileScrambleFactor = 0x5B;
