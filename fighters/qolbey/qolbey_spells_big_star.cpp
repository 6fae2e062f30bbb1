// The big star of card 209 (609): declared at the hand, Qolbey throws the big star 859
// straight up (it falls again onto the opponent) and eighteen small stars fanning out all
// round from the hand's x at its feet, with a flare on either side.
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_big_star_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kDeclarePart = 1;
constexpr int kThrowPart = 2;
constexpr int kThrowFrame = 4;
constexpr int kVoiceBigStar = 20;
constexpr std::int32_t kEffectFlare = 127;
constexpr std::int8_t kLayerBehind = -1;
constexpr int kSmallStars = 18;
// The big star's part, and the small stars'.
constexpr float kBigStarPart = 5.0f;
constexpr float kSmallStarPart = 8.0f;

void EnterBigStar(Qolbey& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

void ThrowStars(Qolbey& t) {
    t.PlayCharacterSound(kVoiceBigStar);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    Spawn(t, kObjectBigStar, hand.x, hand.y, 1, {-90.0f, 60.0f, kBigStarPart});
    Effect(t, kEffectFlare, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBehind);
    Effect(t, kEffectFlare, t.x - 200.0f * t.facing, t.y, static_cast<std::int8_t>(-t.facing),
           kLayerBehind);
    for (int k = 0; k < kSmallStars; ++k) {
        const float angle = 20.0f * static_cast<float>(k) + static_cast<float>(RandomInt(10));
        const float speed = static_cast<float>(RandomInt(75)) * 0.1f + 15.0f;
        Spawn(t, kObjectBigStar, hand.x, t.y, object_kit::LayerForAngle(angle),
              {angle, speed, kSmallStarPart});
    }
}

void UpdateBigStar(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kDeclarePart)) DeclareAtHand(t);
    if (FrameStarted(t, kThrowPart, kThrowFrame)) ThrowStars(t);
}

constexpr Qolbey::Entry kSpellBigStarEntries[] = {
    {kSpellBigStar, kSpellBigStar, EnterBigStar, UpdateBigStar},
};

}  // namespace spells_big_star_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellBigStarActions() {
    return spells_big_star_local::kSpellBigStarEntries;
}

}  // namespace qolbey
