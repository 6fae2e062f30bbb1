/*
 * Lets the Vorbis decoder read a data file through four callbacks, each given the OggFileSource as
 * an untyped pointer. The decoder's offsets count from base, so seeking from the start or end adds
 * it and telling subtracts it. The source must outlive the decoder that uses it.
 */
#include "engine/sound/ogg_file_source.h"

#include <cstdio>

namespace {

constexpr uint32_t kSeekFailed = 0xFFFFFFFF;

}  // namespace

size_t OggRead(void* buffer, size_t size, size_t count, void* source) {
    CFileReader* reader = static_cast<OggFileSource*>(source)->file.GetReader();
    if (!reader) return 0;
    if (!reader->Read(buffer, static_cast<uint32_t>(size * count))) return 0;
    // The count is in bytes, so it equals an fread item count when size is 1.
    return reader->GetTransferred();
}

int OggSeek(void* source, ogg_int64_t offset, int origin) {
    auto* ogg = static_cast<OggFileSource*>(source);
    CFileReader* reader = ogg->file.GetReader();
    if (!reader) return -1;
    // Only the low 32 bits of the offset are used.
    const uint32_t low = static_cast<uint32_t>(offset);
    uint32_t result = kSeekFailed;
    switch (origin) {
        case SEEK_SET:
            result = reader->Seek(static_cast<int32_t>(ogg->base + low), kSeekBegin);
            break;
        case SEEK_CUR:
            result = reader->Seek(static_cast<int32_t>(low), kSeekCurrent);
            break;
        case SEEK_END:
            // The sum wraps at 32 bits, so a negative offset counts back from the end: base 0,
            // size 1000 and offset -100 seek to 900.
            result = reader->Seek(static_cast<int32_t>(ogg->base + ogg->size + low), kSeekBegin);
            break;
        default:
            return -1;
    }
    return result == kSeekFailed ? -1 : 0;
}

int OggClose(void* source) {
    static_cast<OggFileSource*>(source)->file.Close();
    return 0;
}

long OggTell(void* source) {
    auto* ogg = static_cast<OggFileSource*>(source);
    CFileReader* reader = ogg->file.GetReader();
    if (!reader) return -1;
    // A move of 0 only asks for the position.
    const uint32_t position = reader->Seek(0, kSeekCurrent);
    if (position == kSeekFailed) return -1;
    return static_cast<long>(position - ogg->base);
}

ov_callbacks OggFileCallbacks() {
    return ov_callbacks{OggRead, OggSeek, OggClose, OggTell};
}
