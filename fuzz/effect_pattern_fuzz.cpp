// Loads the input as an effect pattern file and walks every sequence it gives.
#include <sstream>
#include <string>

#include "devtools/effects/pattern_dump.h"
#include "devtools/effects/pattern_writer.h"
#include "effects/pattern_store.h"
#include "fuzz/fuzz_target.h"

// Loads the input into a fresh PatternStore and, if it is accepted, dumps the store to a string
// that is thrown away, so that the stored data gets read. The seeds are one file for each of
// versions 3, 4 and 5, built with the same calls, so the search starts from valid input for each
// version.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (int8_t version : {3, 4, 5}) {
        PatternWriter writer(version);
        writer.AddTexture("effect000.bmp");
        writer.AddTexture("other.bmp");
        writer.BeginSequence(1, true);
        writer.AddFrames(3, 4);
        writer.AddPart(true);
        PatternWriter::Frame blended;
        blended.renderMode = 2;
        blended.rectWidth = blended.rectHeight = 64;
        blended.blend.blend = 1;
        blended.blend.scaleXPercent = -250;
        writer.AddFrame(blended);
        writer.BeginSequence(-7);
        writer.AddFrames(1, 600);
        writer.AddAlias(12, 1);
        seeds.push_back(writer.Bytes());
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PatternStore store;
    TextureHandle next = 0;
    // Stands in for real texture loading: it ignores the path and hands out 1, 2, 3 and so on. The
    // count restarts with each input, which keeps runs repeatable.
    auto load = [&next](const std::string&) -> TextureHandle { return ++next; };
    if (store.LoadPatternBuffer(data, size, "data/effect/", load)) {
        std::ostringstream dump;
        DumpPatternStore(store, dump);
    }
    return 0;
}
