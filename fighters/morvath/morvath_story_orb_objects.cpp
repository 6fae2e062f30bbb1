// The orb ring 900 of story action 710, by part: the emitters (0) on the ring of a core (3)
// that gathers at the fighter's hand, firing shots (2) while it gathers and striking while
// it is thrown; the particles (1) they shed; and the plain pieces the arms spray (0 without
// a core, 4 and 5), which only drift and fade. How often and how long the shots live, and
// how far the core flies, grow with the CPU difficulty.
#include <algorithm>
#include <array>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_orb_objects_local {

using namespace morvath;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using fighter_kit::RollSigned;
using Object = MorvathObject;

enum Part : std::int16_t { kEmitter = 0, kParticle = 1, kShot = 2, kCore = 3 };
enum CorePhase : std::int16_t { kGathering = 0, kThrown = 1, kGone = 2 };

constexpr std::uint32_t kGreenBlue = kGreenByte | kBlueByte;

// The owner is hit.
bool OwnerHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

// A shot's life and the next interval by difficulty (an interval of 0: no more shots).
struct ShotNumbers {
    float life;
    std::int16_t intervalBase;
    std::int32_t intervalRange;
};
constexpr std::array<ShotNumbers, fighter_kit::kStoryDifficultyCount> kShots = {{
    {0.0f, 0, 0},
    {60.0f, 60, 35},
    {120.0f, 50, 30},
    {210.0f, 40, 25},
}};
// The emitters' first interval, the core's growth and an emitter's re-arm by difficulty.
constexpr std::array<std::int16_t, 4> kFirstIntervalBase = {60, 40, 30, 20};
constexpr std::array<std::int32_t, 4> kFirstIntervalRange = {30, 20, 10, 5};
constexpr std::array<float, 4> kCoreGrowth = {8.0f, 9.0f, 10.0f, 12.0f};
constexpr std::array<std::int16_t, 4> kEmitterReArm = {60, 30, 20, 10};

void EnterOrbPiece(Object& o) {
    EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case kEmitter: {
            const auto d = static_cast<std::size_t>(fighter_kit::StoryCpuDifficulty());
            o.counters[1] = static_cast<std::int16_t>(kFirstIntervalBase[d] +
                                                      RollSigned(kFirstIntervalRange[d]));
            break;
        }
        case kParticle:
            SetUpRisingSpark(o);
            break;
        case kShot:
            o.hitsLeft = 1;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 0.75f + 0.1f * DrawF(5));
            break;
        case kCore: {
            o.values[0] = ByDifficulty(kCoreGrowth);
            const int emitters = static_cast<int>(o.params[3]);
            for (int k = 0; k < emitters; ++k) {
                const float at = 360.0f * static_cast<float>(k) / o.params[3];
                SpawnChild(o, kObjectStoryOrbs, o.x, o.y, o.facing, kLayerFront, at, 0.0f, 0.0f);
            }
            break;
        }
        default:
            break;
    }
}

// Fades out with its green and blue; false when it died.
bool FadesGreenBlue(Object& o, std::int32_t step) {
    return !FadeOutDarkening(o, step, kGreenBlue);
}

void ShedParticle(Object& o) {
    const float heading = DrawF(360);
    Spawn(o, kObjectStoryOrbs, o.x, o.y, o.facing, kLayerFront, heading, 1.0f, kParticle);
}

// While the core gathers: now and then a particle, and a shot on every multiple of the
// interval, the next interval drawn anew by difficulty.
void FireWhileGathering(Object& o) {
    if (Draw(100) <= 10) ShedParticle(o);
    std::int16_t& interval = o.counters[1];
    if (interval <= 0 || o.partTicks % interval != 0) return;
    const ShotNumbers& n = ByDifficulty(kShots);
    const float heading = o.params[0] + 70.0f + DrawF(40);
    const float speed = 2.0f + 0.1f * DrawF(10);
    Spawn4(o, kObjectStoryOrbs, o.x, o.y, o.facing, kLayerFront, heading, speed, kShot, n.life);
    interval = n.intervalBase == 0
                   ? 0
                   : static_cast<std::int16_t>(n.intervalBase + RollSigned(n.intervalRange));
}

// While the core flies the emitter strikes, armed again a while after each contact.
void StrikeWhileThrown(Object& o) {
    if (Draw(100) <= 20) ShedParticle(o);
    if (o.hitsLeft == 0) o.hitsLeft = 1;
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.hitResult == 0) return;
    if (++o.counters[2] > ByDifficulty(kEmitterReArm)) {
        o.hitResult = 0;
        o.counters[2] = 0;
        o.hitsLeft = 1;
    }
}

// False when it died.
bool RunEmitter(Object& o) {
    const Object* core = o.parent;
    if (!core || core->counters[0] == kGone) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.98f);
        return FadesGreenBlue(o, 10);
    }
    const float a = -o.params[0] - core->params[0];
    o.x = core->x + core->params[1] * CosDeg(a) * o.facing;
    o.y = core->y + core->params[1] * SinDeg(a);
    if (core->counters[0] == kGathering) {
        FireWhileGathering(o);
    } else {
        StrikeWhileThrown(o);
    }
    return true;
}

// False when it faded away.
bool RunParticle(Object& o) {
    RiseAndSpinDown(o);
    return !FadeOut(o, 10);
}

// Ends (fading) once it struck, its life ran out or the owner was hit; false when it died.
bool RunShot(Object& o) {
    if (RemovedOutside(o, -300.0f, 1580.0f, -200.0f, 1000.0f)) return false;
    if (o.counters[0] == 0 &&
        (o.hitsLeft <= 0 || static_cast<float>(o.partTicks) >= o.params[3] || OwnerHit(o))) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.92f);
        return FadesGreenBlue(o, 15);
    }
    return true;
}

// Thrown on the part 2 frame 3 of 710 at the opponent's body, slowing down; from difficulty
// 2 it flies on backwards until it is far off the stage.
void Throw(Object& o) {
    const Morvath& owner = o.Owner();
    o.counters[0] = kThrown;
    const Character* opponent = owner.target;
    const float dy = opponent ? opponent->y + 100.0f - o.y : 0.0f;
    const float dx = opponent ? (opponent->x - o.x) * o.facing : 1.0f;
    o.values[1] = -Atan2Deg(dy, dx);
    o.values[2] = 10.0f;
}

// Past either stage edge or the height limits, whichever way it faces or flies: a core
// thrown backwards comes about and may leave on either side.
bool FarOff(const Object& o) {
    return o.x > 1680.0f || o.x < -400.0f || o.y > 1280.0f || o.y < -600.0f;
}

// False when it died.
bool RunCore(Object& o) {
    const Morvath& owner = o.Owner();
    std::int16_t& phase = o.counters[0];
    if (OwnerHit(o)) phase = kGone;
    if (phase == kGathering) {
        o.params[1] += o.values[0];
        o.values[0] *= 0.95f;
        o.params[0] -= 10.0f;
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x;
        o.y = hand.y;
        if (owner.action != kStoryOrbRing) {
            phase = kGone;
        } else if (owner.part == 2 && owner.frame == 3) {
            Throw(o);
        }
    }
    if (phase == kThrown) {
        o.values[2] -= 0.05f;
        o.SetVelocityPolar(o.values[1], o.values[2]);
        o.params[0] -= 20.0f;
        if (o.values[2] < 0.0f && (fighter_kit::StoryCpuDifficulty() < 2 || FarOff(o))) {
            phase = kGone;
        }
    }
    if (phase == kGone) {
        Die(o);
        return false;
    }
    return true;
}

void UpdateOrbPiece(Object& o) {
    if (RemovedByContact(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case kEmitter:
            goesOn = RunEmitter(o);
            break;
        case kParticle:
            goesOn = RunParticle(o);
            break;
        case kShot:
            goesOn = RunShot(o);
            break;
        case kCore:
            goesOn = RunCore(o);
            break;
        default:
            break;
    }
    if (goesOn) MoveAndStep(o);
}

constexpr MorvathObject::Entry kMorvathStoryOrbObjects[] = {
    {kObjectStoryOrbs, kObjectStoryOrbs, EnterOrbPiece, UpdateOrbPiece},
};

}  // namespace morvath_story_orb_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StoryOrbObjects() {
    return morvath_story_orb_objects_local::kMorvathStoryOrbObjects;
}

}  // namespace morvath
