/*
 * Converts sounds between byte arrays and WaveData in two layouts, RIFF and packed. LoadWaveFile
 * picks the layout by the packed-data switch; the whole file is then read into memory and handed
 * to the matching decoder. The decoders read strictly forward and fill the sound only after their
 * last check. The encoders write the fields in the same order, taking the data size from the
 * sample vector and not from the size field.
 */
#include "engine/sound/wave_file.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "engine/io/data_file.h"
#include "engine/io/packed_data.h"

namespace {

constexpr size_t kMaxWaveFileSize = 256u << 20;

// Uses up the 4 bytes even when they do not match, so a caller has to give up on false and cannot
// try another tag.
bool ReadTag(ByteReader* in, const char* tag) {
    char got[4] = {};
    return in->Bytes(got, 4) && std::memcmp(got, tag, 4) == 0;
}

// The first min(length, 18) bytes of a format record; the rest of the record is 0.
WaveFormat ParseFormat(const uint8_t* bytes, size_t length) {
    // Starting from zeros, a 16-byte chunk leaves extra_size at 0, while a 40-byte chunk is cut to
    // the 18 bytes that fit.
    uint8_t record[WaveFormat::kStoredSize] = {};
    std::memcpy(record, bytes, std::min<size_t>(length, sizeof(record)));
    ByteReader in(record, sizeof(record));
    WaveFormat format;
    // The reads need no check: 2+2+4+4+2+2+2 bytes are exactly the 18 of the record.
    in.U16(&format.format_tag);
    in.U16(&format.channels);
    in.U32(&format.samples_per_second);
    in.U32(&format.average_bytes_per_second);
    in.U16(&format.block_align);
    in.U16(&format.bits_per_sample);
    in.U16(&format.extra_size);
    return format;
}

void WriteFormat(ByteWriter* out, const WaveFormat& format, bool with_extra_size) {
    out->U16(format.format_tag);
    out->U16(format.channels);
    out->U32(format.samples_per_second);
    out->U32(format.average_bytes_per_second);
    out->U16(format.block_align);
    out->U16(format.bits_per_sample);
    if (with_extra_size) out->U16(format.extra_size);
}

bool ReadWaveWith(WaveData* wave, std::string_view path,
                  bool (*decode)(const uint8_t*, size_t, WaveData*)) {
    CDataFile file;
    if (!file.Open(path)) return false;
    std::vector<uint8_t> bytes;
    // The decoder runs only when the read worked. A failure of either is reported, while a file
    // that does not open returns false with no report from here.
    if (!ReadRemainingBytes(*file.GetReader(), kMaxWaveFileSize, &bytes) ||
        !decode(bytes.data(), bytes.size(), wave)) {
        ReportRejectedFile(path, "not a readable sound");
        return false;
    }
    return true;
}

}  // namespace

bool DecodeRiffWave(const uint8_t* bytes, size_t size, WaveData* wave) {
    ByteReader in(bytes, size);
    uint32_t riff_size = 0, format_size = 0, data_size = 0;
    if (!ReadTag(&in, "RIFF") || !in.U32(&riff_size) || !ReadTag(&in, "WAVE") ||
        !ReadTag(&in, "fmt ") || !in.U32(&format_size)) {
        return false;
    }
    const uint8_t* format_bytes = in.Take(format_size);
    if (!format_bytes || format_size < 16) return false;
    const WaveFormat format = ParseFormat(format_bytes, format_size);
    if (format.channels == 0 || format.block_align == 0) return false;
    if (!ReadTag(&in, "data") || !in.U32(&data_size) || data_size == 0) return false;
    const uint8_t* samples = in.Take(data_size);
    if (!samples) return false;
    wave->format = format;
    // A 17-byte chunk would otherwise leave one byte of the two-byte extra size in the record.
    if (format_size < WaveFormat::kStoredSize) wave->format.extra_size = 0;
    wave->samples.assign(samples, samples + data_size);
    wave->size = data_size;
    return true;
}

bool DecodePackedWave(const uint8_t* bytes, size_t size, WaveData* wave) {
    ByteReader in(bytes, size);
    const uint8_t* format_bytes = in.Take(WaveFormat::kStoredSize);
    uint32_t data_size = 0;
    if (!format_bytes || !in.U32(&data_size)) return false;
    const uint8_t* samples = in.Take(data_size);
    if (!samples) return false;
    wave->format = ParseFormat(format_bytes, WaveFormat::kStoredSize);
    wave->samples.assign(samples, samples + data_size);
    wave->size = data_size;
    return true;
}

std::vector<uint8_t> EncodeRiffWave(const WaveData& wave) {
    const bool with_extra_size = wave.format.extra_size != 0;
    const uint32_t format_size = with_extra_size ? 18 : 16;
    ByteWriter out;
    out.Bytes("RIFF", 4);
    // Counts all that follows this field: 4 for the WAVE tag and 8 for the tag and size of each
    // chunk. With a 16-byte format and 100 sample bytes it is 136, in a file of 144 bytes.
    out.U32(4 + 8 + format_size + 8 + static_cast<uint32_t>(wave.samples.size()));
    out.Bytes("WAVE", 4);
    out.Bytes("fmt ", 4);
    out.U32(format_size);
    WriteFormat(&out, wave.format, with_extra_size);
    out.Bytes("data", 4);
    out.U32(static_cast<uint32_t>(wave.samples.size()));
    out.Bytes(wave.samples.data(), wave.samples.size());
    return out.Take();
}

std::vector<uint8_t> EncodePackedWave(const WaveData& wave) {
    ByteWriter out;
    // The full record is written even when the extra size is 0, since DecodePackedWave takes a
    // fixed 18 bytes.
    WriteFormat(&out, wave.format, true);
    out.U32(static_cast<uint32_t>(wave.samples.size()));
    out.Bytes(wave.samples.data(), wave.samples.size());
    return out.Take();
}

bool ReadRiffWave(WaveData* wave, std::string_view path) {
    return ReadWaveWith(wave, path, DecodeRiffWave);
}

bool ReadPackedWave(WaveData* wave, std::string_view path) {
    return ReadWaveWith(wave, path, DecodePackedWave);
}

bool LoadWaveFile(WaveData* wave, std::string_view path) {
    if (!IsPackedDataEnabled()) return ReadRiffWave(wave, path);
    // With packed data on, only the packed name is tried; the plain file is no fallback.
    std::optional<std::string> packed = PackedName(path, ".cv3");
    if (!packed) {
        ReportRejectedFile(path, "name too short for its packed variant");
        return false;
    }
    return ReadPackedWave(wave, *packed);
}
