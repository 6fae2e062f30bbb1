/*
 * Measures two separate costs: parsing a fighter pattern from memory, and turning the collision
 * boxes of rotated objects. The first builds its file bytes once with the pattern writer, before
 * timing starts. The second fills its frames by hand and needs no file.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/object/attack_object.h"
#include "battle/pattern/character_pattern_reader.h"
#include "devtools/battle/character_pattern_writer.h"

namespace {

// A fighter file of 400 actions of two parts, eight frames in all, each frame with six
// boxes (three hurt, three attack, one of them shaped) and every fourth frame blended.
std::vector<std::uint8_t> FighterFile() {
    CharacterPatternWriter writer;
    writer.AddImage("a.bmp");
    writer.AddImage("b.bmp");
    for (int id = 0; id < 400; ++id) {
        writer.BeginAction(id);
        for (int k = 0; k < 8; ++k) {
            // Frames 0 to 3 go to the action's first part, 4 to 7 to the second.
            if (k == 4) writer.AddPart(true);
            CharacterPatternWriter::Frame frame;
            frame.image = k % 2;
            frame.rectWidth = 64;
            frame.rectHeight = 128;
            // Picks k = 0 and k = 4, the first frame of each part.
            frame.renderMode = k % 4 == 0 ? 2 : 1;
            frame.damage = 100;
            frame.pushBox = FrameBox{-20, -110, 20, 0};
            // The tops differ by one (-124, -123, -122), so no two hurt boxes of a frame are
            // equal.
            for (int b = 0; b < 3; ++b) frame.hurtBoxes.push_back({-24, -124 + b, 24, 0});
            frame.attackBoxes = {{{20, -90, 80, -40}, FrameBoxShape{10, -20, 30, 10}},
                                 {{20, -60, 70, -30}, {}},
                                 {{10, -30, 60, 0}, {}}};
            writer.AddFrame(frame);
        }
    }
    return writer.Bytes();
}

void BM_ReadFighterPattern400Actions(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = FighterFile();
    for (auto _ : state) {
        // New containers for each pass, so every read starts from empty ones; building and freeing
        // them is part of the measured time.
        CharacterSequenceMap map;
        CharacterSequenceStore store;
        CharacterTextureList textures;
        const bool read = ReadCharacterPattern(bytes.data(), bytes.size(), "", nullptr,
                                               {&map, &store, &textures});
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadFighterPattern400Actions)->Unit(benchmark::kMillisecond);

// Empty action hooks, so the objects carry boxes and a transform but no behaviour of their own.
class BenchObject : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}
};

// One collision pass of 64 objects whose frames turn their attack and hurt boxes with the
// sprite, each a different frame at a different angle, some facing left.
void BM_BuildBoxes64RotatedObjects(benchmark::State& state) {
    // Sized once and never grown, because each object keeps a raw pointer into it. Declared before
    // the objects, it also outlives them.
    std::vector<CharacterFrameData> frames(64);
    std::vector<std::unique_ptr<BenchObject>> objects;
    for (int i = 0; i < 64; ++i) {
        CharacterFrameData& frame = frames[static_cast<std::size_t>(i)];
        frame.frameFlags = frame_flag::kRotateAttackBoxes | frame_flag::kRotateHurtBoxes;
        frame.pushBox = FrameBox{-20, -110, 20, 0};
        frame.hurtBoxes = {{-24, -124, 24, 0}, {-10, -60, 30, -20}};
        frame.attackBoxes = {{20, -90, 80, -40}, {10, -30, 60, 0}, {0, -20, 40, 0}};
        // One default shape for each of the three attack boxes above.
        frame.attackBoxShapes.resize(3);
        auto object = std::make_unique<BenchObject>();
        object->characterFrame = &frame;
        object->x = 100.0f + 15.3f * static_cast<float>(i);
        object->y = static_cast<float>(i % 7) * 10.5f;
        object->facing = i % 3 == 0 ? -1 : 1;
        // 37 shares no factor with 360, so the 64 starting angles all differ: i = 9 gives 333 and
        // i = 10 gives 10.
        object->rotationZ = static_cast<float>(i * 37 % 360);
        object->pivotX = 4.0f;
        object->pivotY = 60.0f;
        objects.push_back(std::move(object));
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            // Each pass sees a new angle, so boxes built in the previous pass cannot simply be
            // kept.
            object->rotationZ += 1.0f;
            object->BuildBoxes();
        }
        // Makes the compiler treat the built boxes as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    // Counts objects rather than passes, so the reported rate is boxes built per object.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 64);
}
BENCHMARK(BM_BuildBoxes64RotatedObjects);

}  // namespace
