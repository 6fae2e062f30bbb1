#include "devtools/sound/loop_point_file.h"

#include <string_view>

namespace {

void Tag(std::vector<uint8_t>* out, std::string_view tag) {
    out->insert(out->end(), tag.begin(), tag.end());
}

void U32(std::vector<uint8_t>* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> MakeLoopPointFile(uint32_t loop_start_samples, uint32_t loop_length_samples) {
    std::vector<uint8_t> body;
    Tag(&body, "WAVE");
    // cue chunk: one cue point (id, position, chunk id, chunk start, block start, offset).
    Tag(&body, "cue ");
    U32(&body, 4 + 24);
    U32(&body, 1);
    U32(&body, 1);
    U32(&body, loop_start_samples);
    Tag(&body, "data");
    U32(&body, 0);
    U32(&body, 0);
    U32(&body, loop_start_samples);
    // LIST adtl with one labelled text (cue id, sample length, purpose, country, language,
    // dialect, code page) and its text.
    Tag(&body, "LIST");
    U32(&body, 4 + 8 + 20 + 6);
    Tag(&body, "adtl");
    Tag(&body, "ltxt");
    U32(&body, 20 + 6);
    U32(&body, 1);
    U32(&body, loop_length_samples);
    Tag(&body, "mark");
    U32(&body, 0);
    U32(&body, 0);
    Tag(&body, "loop");
    body.push_back(0);
    body.push_back(0);

    std::vector<uint8_t> file;
    Tag(&file, "RIFF");
    U32(&file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}
