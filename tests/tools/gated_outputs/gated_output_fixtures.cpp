#include "tools/gated_outputs/gated_output_fixtures.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "devtools/battle/character_pattern_writer.h"
#include "devtools/effects/pattern_writer.h"
#include "devtools/layout/design_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// An 8 by 4 red picture of 24 bits.
std::vector<std::uint8_t> RedPicture() {
    ImageData image;
    image.depth = 24;
    image.width = image.stride = 8;
    image.height = 4;
    const std::uint32_t red = 0xFFFF0000u;
    for (int i = 0; i < 8 * 4; ++i) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&red);
        image.pixels.insert(image.pixels.end(), bytes, bytes + 4);
    }
    return EncodeBmpImage(image, nullptr);
}

}  // namespace

void WriteGatedOutputFixtures(const std::string& folder) {
    WriteText(folder + "/quit.txt", "0 quit\n");
    WriteText(folder + "/notes.txt", "not a file of the game's\n");

    WriteBytes(folder + "/picture.bmp", RedPicture());
    CDesignWriter layout;
    layout.AddSprite(0, layout.AddTexture("picture.bmp", {0, 0, 8, 4}), 100, 50);
    WriteBytes(folder + "/layout.dat", layout.Bytes());
    PatternWriter effect;
    effect.AddTexture("picture.bmp");
    effect.BeginSequence(1);
    PatternWriter::Frame effectFrame;
    effectFrame.rectWidth = effectFrame.rectHeight = 2;
    effect.AddFrame(effectFrame);
    WriteBytes(folder + "/effect.pat", effect.Bytes());
    CharacterPatternWriter fighter;
    fighter.AddImage("picture.bmp");
    fighter.BeginAction(1);
    CharacterPatternWriter::Frame fighterFrame;
    fighterFrame.rectWidth = fighterFrame.rectHeight = 2;
    fighter.AddFrame(fighterFrame);
    WriteBytes(folder + "/fighter.pat", fighter.Bytes());
    WriteText(folder + "/timeline.txt", "rect:1,10,10,0,0,1\nend:4\n");
    WriteText(folder + "/scenario.txt", "Hello@\n");
}
