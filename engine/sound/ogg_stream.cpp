#include "engine/sound/ogg_stream.h"

// The static callback sets of the header are not used.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

#include "engine/core/round_to_nearest.h"
#include "engine/io/data_file.h"

static_assert(OggStream::kHole == OV_HOLE);

namespace {

constexpr uint32_t kSeekFailed = 0xFFFFFFFF;

// What the decoder reads through: the data file with the entry's size and a base offset.
struct OggFileSource {
    CDataFile file;
    uint32_t size = 0;  // 0 while no stream is open
    uint32_t base = 0;
};

size_t OggRead(void* buffer, size_t size, size_t count, void* source) {
    CFileReader* reader = static_cast<OggFileSource*>(source)->file.GetReader();
    if (!reader) return 0;
    if (!reader->Read(buffer, static_cast<uint32_t>(size * count))) return 0;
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
    const uint32_t position = reader->Seek(0, kSeekCurrent);
    if (position == kSeekFailed) return -1;
    return static_cast<long>(position - ogg->base);
}

}  // namespace

struct OggStream::Decoder {
    OggFileSource source;
    OggVorbis_File vorbis{};
    vorbis_info* info = nullptr;
};

OggStream::OggStream() : decoder_(std::make_unique<Decoder>()) {}

OggStream::~OggStream() {
    Close();
}

// Every call into the decoder runs in the rounding mode "to nearest": its transforms turn
// floats into table indices and, under the game thread's upward rounding (which the loader
// thread inherits), decode noise and read past their tables.

bool OggStream::Open(const std::string& path) {
    Close();
    const ScopedRoundToNearest rounding;
    OggFileSource& source = decoder_->source;
    if (!source.file.Open(path)) return false;
    source.size = source.file.GetReader()->GetSize();
    source.base = 0;
    const ov_callbacks callbacks{OggRead, OggSeek, OggClose, OggTell};
    if (source.size == 0 ||
        ov_open_callbacks(&source, &decoder_->vorbis, nullptr, 0, callbacks) != 0) {
        // A failed open leaves the file to us.
        source.file.Close();
        source.size = 0;
        return false;
    }
    decoder_->info = ov_info(&decoder_->vorbis, -1);
    return true;
}

void OggStream::Close() {
    OggFileSource& source = decoder_->source;
    if (source.size != 0) ov_clear(&decoder_->vorbis);  // closes the file through OggClose
    source.file.Close();
    source.size = 0;
    decoder_->info = nullptr;
}

bool OggStream::IsOpen() const {
    return decoder_->source.size != 0;
}

int OggStream::GetChannels() const {
    return decoder_->info ? decoder_->info->channels : 0;
}

long OggStream::GetRate() const {
    return decoder_->info ? decoder_->info->rate : 0;
}

long OggStream::Read(void* buffer, int bytes) {
    if (!IsOpen()) return OV_EINVAL;
    const ScopedRoundToNearest rounding;
    int section = 0;
    return ov_read(&decoder_->vorbis, static_cast<char*>(buffer), bytes, 0, 2, 1, &section);
}

double OggStream::TimeTell() {
    const ScopedRoundToNearest rounding;
    return IsOpen() ? ov_time_tell(&decoder_->vorbis) : 0.0;
}

bool OggStream::TimeSeek(double seconds) {
    const ScopedRoundToNearest rounding;
    return IsOpen() && ov_time_seek(&decoder_->vorbis, seconds) == 0;
}
