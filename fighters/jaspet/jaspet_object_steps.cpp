#include "fighters/jaspet/jaspet_object_steps.h"

#include "fighters/jaspet/jaspet_ids.h"

namespace jaspet {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

}  // namespace

bool ErasedOrOwnerHit(JaspetObject& o, std::int32_t effectsA, std::int32_t effectsB) {
    if (o.hitResult == kLostClash || o.CheckOwnerHit(0, effectsA, effectsB)) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

bool OffStage(const JaspetObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -100.0f;
}

void Spark(JaspetObject& o, std::int16_t id, int colour, float x, float y, float direction,
           float speed) {
    object_kit::SpawnChild(o, id, x, y, o.facing, kLayerFront, direction, speed,
                           static_cast<float>(kFirstSparkPart + colour));
}

bool FadeRedBlue(JaspetObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedBlue);
}

bool FadeRedGreen(JaspetObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedGreen);
}

}  // namespace jaspet
