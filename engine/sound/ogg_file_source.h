#pragma once

// The static callback sets of the header are not used.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>

#include "engine/io/data_file.h"

// What the decoder reads a music file through: a data file (from the archives or the
// disk) with the entry's size and a base offset.
struct OggFileSource {
    CDataFile file;
    uint32_t size = 0;  // 0 while no stream is open
    uint32_t base = 0;
};

// The decoder's callbacks over an OggFileSource given as the data source.
size_t OggRead(void* buffer, size_t size, size_t count, void* source);
int OggSeek(void* source, ogg_int64_t offset, int origin);
int OggClose(void* source);
long OggTell(void* source);
ov_callbacks OggFileCallbacks();
