#pragma once

#include <cstddef>
#include <cstdint>

// XORs every byte with one key byte.
void XorWithKey(uint8_t* bytes, size_t size, uint8_t key);

// XORs the bytes with a stepped key: after each byte the step is added to the key and
// the increment to the step (both modulo 256). Applying it twice restores the bytes.
void XorSteppedKey(uint8_t* bytes, size_t size, uint8_t key, uint8_t step, uint8_t increment);

// Scrambles or unscrambles an archive's entry table in place (the same operation both
// ways). Reseeds and advances the shared random generator.
void ScrambleArchiveTable(uint8_t* table, uint32_t size);

// The key byte of an archive entry, from the entry's offset in the archive.
uint8_t ArchiveEntryKey(uint32_t offset);

// Scrambles or unscrambles the bytes of a packed text or table file in place.
void ScramblePackedText(uint8_t* bytes, size_t size);
