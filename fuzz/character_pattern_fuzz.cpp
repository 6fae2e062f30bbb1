// Reads the input as a fighter pattern file, then plays every loaded frame through an attack
// object and builds its boxes.
#include "battle/object/attack_object.h"
#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_writer.h"
#include "fuzz/fuzz_target.h"

namespace {

// Both action hooks do nothing, so playback is driven by the loaded frames and the calls made
// below.
class FuzzObject : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}
};

// Fills many optional parts of a frame at once, with one attack box that has a shape of its own
// and one with the default shape.
CharacterPatternWriter::Frame RichFrame(std::int32_t image, std::uint8_t renderMode) {
    CharacterPatternWriter::Frame f;
    f.image = image;
    f.renderMode = renderMode;
    f.damage = 100;
    f.frameFlags = 0x1C00011;
    f.pushBox = FrameBox{-10, -60, 10, 0};
    f.hurtBoxes = {{-12, -64, 12, 0}};
    f.attackBoxes = {{{10, -40, 50, -20}, FrameBoxShape{1, -2, 3, 4}}, {{0, -5, 5, 0}, {}}};
    f.framePoints[2] = {30, 40};
    f.frameParams = {1, 2, 3};
    return f;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    // One seed per format version, each with two images, an alias, an added part and two actions,
    // so mutation starts from files that use these features in all three versions.
    for (std::int8_t version : {3, 4, 5}) {
        CharacterPatternWriter writer(version);
        writer.AddImage("a.bmp");
        writer.AddImage("b.bmp");
        writer.AddAlias(5, 1);
        writer.BeginAction(1, false, 3, 4);
        writer.AddFrame(RichFrame(0, 1));
        writer.AddFrame(RichFrame(1, 2));
        writer.AddPart(true);
        writer.AddFrame(RichFrame(1, 0));
        writer.BeginAction(2, true);
        writer.AddFrame(RichFrame(0, 2));
        seeds.push_back(writer.Bytes());
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The object created below keeps raw pointers to map and textures. They are declared before it
    // and so destroyed after it; store is filled along with map and stays in scope for the whole
    // playback.
    CharacterSequenceMap map;
    CharacterSequenceStore store;
    CharacterTextureList textures{1, 2};
    if (!ReadCharacterPattern(data, size, "data/character/fuzz/", nullptr,
                              {&map, &store, &textures})) {
        return 0;
    }
    FuzzObject object;
    object.sequenceMap = &map;
    object.textureList = &textures;
    object.extraAttackBox = new ExtraAttackBox{{0, -10, 10, 0}, 30, 5, -5};
    object.rotationZ = 45.0f;
    for (const auto& entry : map) {
        object.SetAction(static_cast<std::int16_t>(entry.first));
        // Boxes are built before each step, so the first frame is covered too. The limit of 64
        // ends an action whose StepAnimation does not return true, such as one that loops.
        for (int step = 0; step < 64; ++step) {
            object.BuildBoxes();
            if (object.StepAnimation()) break;
        }
    }
    return 0;
}
