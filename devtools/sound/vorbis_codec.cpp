/*
 * Turns 16-bit samples into an Ogg Vorbis file in memory and back, and makes a tune to test with.
 * Encoding feeds blocks of samples to libvorbis, and libogg gathers the resulting packets into
 * pages for AppendPage; decoding lets vorbisfile pull bytes through ReadMemory. Samples are
 * interleaved throughout: channel c of frame i sits at i * channels + c.
 */
#include "devtools/sound/vorbis_codec.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void AppendPage(const ogg_page& page, std::vector<uint8_t>* out) {
    out->insert(out->end(), page.header, page.header + page.header_len);
    out->insert(out->end(), page.body, page.body + page.body_len);
}

struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

// Plays the part of fread for vorbisfile, which reads with an item size of 1, so the byte count
// returned is also the item count. It gives 0 at the end of the data.
size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    size_t n = std::min(size * count, file->bytes->size() - file->position);
    std::memcpy(buffer, file->bytes->data() + file->position, n);
    file->position += n;
    return n;
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate,
                                  float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Flushing ends the page after the headers, because Vorbis audio must begin on a fresh one.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, &out);

    // The division drops an incomplete frame at the end.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        const size_t n = std::min<size_t>(1024, frames - done);
        if (n == 0) {
            // Writing zero samples tells libvorbis that the input has ended, so it releases the
            // remaining blocks and marks the last packet. 2500 frames go in as 1024, 1024, 452 and
            // then this.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // libvorbis takes floats from -1 to 1: -32768 becomes -1.0 and 16384 becomes
                    // 0.5.
                    buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, as the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(page, &out);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        if (n == 0) finished = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, &out);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // The info is cleared last because the encoder state refers to it.
    vorbis_info_clear(&info);
    return out;
}

std::vector<int16_t> DecodeVorbis(const std::vector<uint8_t>& file) {
    MemoryFile source{&file};
    // Without seek and tell callbacks vorbisfile reads straight from front to back, and without a
    // close callback the bytes stay with the caller.
    ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) != 0) return {};
    std::vector<int16_t> out;
    char buffer[4096];
    int section = 0;
    for (;;) {
        // Asks for little-endian, signed, 16-bit samples. The result counts bytes, so 4096 of them
        // make 2048 samples.
        long n = ov_read(&vf, buffer, sizeof(buffer), 0, 2, 1, &section);
        // A hole is a gap in the data that decoding can pass; other errors end the loop and keep
        // what was decoded so far.
        if (n == OV_HOLE) continue;
        if (n <= 0) break;
        const size_t old = out.size();
        out.resize(old + static_cast<size_t>(n) / 2);
        std::memcpy(out.data() + old, buffer, static_cast<size_t>(n));
    }
    ov_clear(&vf);
    return out;
}

std::vector<int16_t> MakeGlideTune(int channels, int rate, int frames, float amplitude) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        // 200 Hz rising by 400 Hz a second: no two moments sound alike.
        const double frequency = 200.0 + 400.0 * i / rate;
        // Summing the phase step by step keeps the wave unbroken while the frequency changes.
        phase += 2 * M_PI * frequency / rate;
        for (int c = 0; c < channels; ++c) {
            // The amplitude must not exceed 32767, or the cast would not fit. When channel 0 is at
            // its peak (phase pi/2), channel 1 is at 0.
            samples[static_cast<size_t>(i) * channels + c] =
                static_cast<int16_t>(std::lrint(amplitude * std::sin(phase - c * M_PI / 2)));
        }
    }
    return samples;
}
