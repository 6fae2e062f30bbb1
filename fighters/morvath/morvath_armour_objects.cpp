// The armour burst's pieces, the lights 832 (the casting light at the hand, part 0; the glow
// on the fighter while the armour lasts, 1; the sparkles rising from the burst, 2), and the
// pillars 831 of skill 585 (a pillar, 0, or at level 4 the large one, 3, rising out of the
// floor with a mirrored twin and sinking after 50 frames) with the shards they and the burst
// fling out (1) and their particles (2).
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/mask_sprite.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_armour_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kArmourSkillIndex = 14;
constexpr std::int8_t kGroundPillarSkillIndex = 9;

enum LightPart : std::int16_t { kCastingLight = 0, kGlow = 1, kSparkle = 2 };
enum ShardPart : std::int16_t { kPillar = 0, kShard = 1, kParticle = 2, kLargePillar = 3 };

bool OwnerBursts(const Morvath& owner) {
    return owner.action >= 590 && owner.action <= 594;
}

void EnterLight(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kArmourSkillIndex;
    GotoStartPart(o);
    if (o.part != kSparkle) return;
    o.CreateMaskSprite(kObjectFloorMask);
    if (o.mask) {
        o.mask->x = o.x;
        o.mask->y = o.y + 150.0f;
        o.mask->scaleX = o.mask->scaleY = 10.0f;
    }
    o.params[0] = -std::fabs(o.params[0]);
    o.rotationZ = o.params[0];
    Head(o, o.params[0], o.params[1]);
    o.scaleX = 0.7f + 0.01f * DrawF(30);
    o.scaleY = 0.9f + 0.01f * DrawF(10);
}

// False when the light ended.
bool RunLightPart(Object& o) {
    const Morvath& owner = o.Owner();
    switch (o.part) {
        case kCastingLight: {
            const bool restarted = owner.part == 0 && owner.frame == 0;
            if (!OwnerBursts(owner) || (owner.part == 2 && owner.frame >= 3) || restarted) {
                Die(o);
                return false;
            }
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            return true;
        }
        case kGlow:
            if (owner.skillArmorTimer <= 0 || (OwnerBursts(owner) && owner.part == 0)) {
                Die(o);
                return false;
            }
            o.x = owner.x;
            o.y = owner.y;
            return true;
        case kSparkle:
            if (o.partTicks < 30) {
                Head(o, o.params[0], o.params[1]);
                o.params[1] *= 0.7f;
                if (o.params[1] < 1.0f) o.params[1] = 0.0f;
            } else {
                if (FadeOut(o, 20)) return false;
                o.vy -= 0.3f;
            }
            Move(o);
            return true;
        default:
            return true;
    }
}

void UpdateLight(Object& o) {
    if (!RunLightPart(o)) return;
    StepOrDie(o);
}

// The pillar's twin, mirrored on the far side of the fighter: the large one at level 4.
void MakeTwin(Object& o) {
    const Morvath& owner = o.Owner();
    const bool large = OwnerSkillLevel(o, kGroundPillarSkillIndex) == 4;
    const float up = !large ? 320.0f : (o.part == kPillar ? 420.0f : 380.0f);
    const float twin[3] = {-95.0f, 100.0f, large ? 3.0f : 0.0f};
    o.CreateChildObject(kObjectGroundPillar, owner.x + (large ? 110.0f : 100.0f), owner.y - up, -1,
                        kLayerFront, twin, 3);
}

void EnterPillar(Object& o) {
    if (o.parent) o.JoinObjectList(o.parent);
    o.hitsLeft = 1;
    const bool large = o.part == kLargePillar;
    const float below = large ? 380.0f : 320.0f;
    o.CreateMaskSprite(kObjectFloorMask);
    if (o.mask) {
        o.mask->x = o.x;
        o.mask->y = o.y + below;
        o.mask->scaleX = o.mask->scaleY = large ? 3.0f : 2.0f;
    }
    o.vy = 80.0f;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(60 * i + fighter_kit::RollSigned(40) - 20);
        Spawn(o, kObjectGroundPillar, o.x, o.y + below, o.facing, kLayerFront, angle, 15.0f,
              kShard);
    }
    if (o.facing == 1) MakeTwin(o);
}

void EnterShard(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kGroundPillarSkillIndex;
    GotoStartPart(o);
    if (o.part == kPillar || o.part == kLargePillar) {
        EnterPillar(o);
        return;
    }
    if (o.part != kShard && o.part != kParticle) return;
    o.rotationZ = DrawF(360);
    SetScale(o, 0.7f + 0.01f * DrawF(60));
    o.values[0] = static_cast<float>(fighter_kit::RollSigned(10) - 5);
}

// Alpha at 5 or below ends the piece, else it falls by 5; true when it ended.
bool FadeOrEnd(Object& o) {
    if (Alpha(o) <= 5) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - 5);
    return false;
}

// The pillar slows as it nears the floor line and stops there; it hits while faster than 10
// and sinks from its 50th frame.
void RisePillar(Object& o) {
    const float h = o.part == kPillar ? 200.0f : 150.0f;
    const float maskY = o.mask ? o.mask->y : FloorUnder(o);
    if (o.y >= maskY - h) o.params[1] *= 0.5f;
    if (o.y >= maskY) o.params[1] = 0.0f;
    if (o.params[1] > 10.0f) {
        const float angle = DrawF(360);
        const float y = o.y + 150.0f + DrawF(200);
        const float x = o.x + 100.0f - DrawF(200);
        Spawn(o, kObjectGroundPillar, x, y, o.facing, kLayerFront, angle, 1.0f, kParticle);
    } else {
        o.hitsLeft = 0;
    }
    o.CheckBulletClash(0);
    if (o.partTicks < 50) {
        Head(o, o.params[0], o.params[1]);
    } else {
        o.rotationZ -= o.values[0];
        o.values[0] += 0.01f;
        o.vy -= 0.05f;
        if (FadeOut(o, 5)) return;
    }
    MoveAndStep(o);
}

void UpdateShard(Object& o) {
    switch (o.part) {
        case kPillar:
        case kLargePillar:
            RisePillar(o);
            return;
        case kShard:
            Head(o, o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.5f, 0.5f);
            o.x += o.facing * o.vx;
            o.y += 0.25f * o.vy;
            o.rotationZ += o.values[0];
            ScaleUp(o, 0.02f);
            if (FadeOrEnd(o)) return;
            break;
        case kParticle:
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.995f;
            Move(o);
            o.rotationZ += o.values[0];
            ScaleUp(o, 0.001f);
            if (FadeOrEnd(o)) return;
            break;
        default:
            break;
    }
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathArmourObjects[] = {
    {kObjectGroundPillar, kObjectGroundPillar, EnterShard, UpdateShard},
    {kObjectArmourLight, kObjectArmourLight, EnterLight, UpdateLight},
};

}  // namespace morvath_armour_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ArmourObjects() {
    return morvath_armour_objects_local::kMorvathArmourObjects;
}

}  // namespace morvath
