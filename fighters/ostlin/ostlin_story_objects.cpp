// The objects of the story and the scenario: the spike storm 900 (an orb above the owner,
// converging sparkles, falling spikes), the bomb 910 whose spread grows with the CPU
// difficulty, the drift particle 980 the framework asks for, and the carrier 999 that pins
// the owner's x to itself and then flies off.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"
#include "fighters/ostlin/ostlin_spell_kinds.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_objects {

using namespace ostlin;
using namespace ostlin::spell_kinds;
using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::CommonTail;
using ostlin::kinds::HeadingVelocity;
using ostlin::kinds::OnFloor;
using Object = OstlinObject;

// Runs the story's spawned objects through a table that gives each kind an enter and an update
// function. One kind covers many pieces: Spawn passes heading, speed and part as three parameters,
// and the part chooses the branch on entry and on each update. Storm and bomb updates get true
// from a part's routine once the object is dead, and then skip the bounds check and the common
// tail. Orbs, sparkles, spikes and bombs also read the owner's action, part or hit stun, so they
// end when the owner is interrupted. The carrier works the other way and writes the owner's x.
constexpr int kSoundBreak = 1;
constexpr std::int32_t kLostClash = 5;

// The action range includes both ends, and the part limit applies to each action in it: with 710,
// 714 and 2, action 713 in part 3 is already outside.
bool OwnerIn(const Object& o, int first, int last, int lastPart) {
    const Ostlin& owner = o.Owner();
    return owner.action >= first && owner.action <= last && owner.part <= lastPart;
}

// Story orbs ride above the owner while its story action lasts, pulsing, then fade.
bool RunStoryOrb(Object& o, bool riding, float up, float growth) {
    // Counter 0 goes from riding (0) to fading (1) and never back, so an orb that has begun to
    // fade stays where it is even if the owner returns to the action.
    if (o.counters[0] == 0) {
        if (riding) {
            o.x = o.Owner().x;
            o.y = o.Owner().y + up;
            // The pulse repeats every 180 ticks around a base that keeps growing. For the part 0
            // storm orb the base starts at 0.5, so at tick 45, the top of the swing, the scale is
            // about 0.5 + 0.45 + 0.25 = 1.2.
            SetScale(o, SinDeg(2.0f * o.partTicks) * 0.25f + o.values[0]);
            o.values[0] += growth;
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.9f);
        return FadeAtOrBelow(o, 10);
    }
    return false;
}

// Kills the object itself, so a true result means the caller must not touch it further. Positions
// exactly on a limit still count as inside.
bool OutOfStoryBounds(Object& o) {
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 900.0f || o.y < -100.0f) {
        Die(o);
        return true;
    }
    return false;
}

// Two chips of 900, and the object is gone.
void ShatterIntoStoryChips(Object& o) {
    for (int i = 0; i < 2; ++i) {
        // Headings are the negative of the flight angle, so a negative one throws the chip upward.
        const float heading = -DrawF(180);
        const float speed = DrawF(5) + 5.0f;
        // Parts 8 and 9 share their enter and update branches. The number is a float because it
        // travels as a spawn parameter.
        const float part = Draw(10) > 5 ? 9.0f : 8.0f;
        Spawn(o, kObjectStorm, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
    Die(o);
}

// 900 ---------------------------------------------------------------------------------
void EnterStorm(Object& o) {
    // The parameters are indexed below, so three must exist first, and the start part must be set
    // before the switch reads it.
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 14:
            o.values[0] = 0.5f;
            break;
        case 3:
        case 8:
        case 9:
            EnterChip(o);
            break;
        case 4:
            Ring(o, kObjectStorm);
            break;
        case 5:
        case 6:
        case 7:
            o.rotationZ = o.params[0];
            HeadingVelocity(o);
            // One hit uses the spike up.
            o.hitsLeft = 1;
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            o.rotationZ = DrawF(360);
            // A spin between about -6 and 6 degrees, which RunSparkle adds each frame.
            o.values[0] = DrawF(12) - 6.0f;
            SetScale(o, DrawF(15) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

bool RunFallingSpike(Object& o, float gravity, bool sound) {
    // This test has to come first: a lost clash is also a non-zero hit result and would otherwise
    // break into chips instead of just vanishing.
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    o.vy -= gravity;
    // Turned after gravity is applied, so the spike points along its new path.
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    if (o.hitResult != 0 || o.Owner().IsInHitStun() || OnFloor(o)) {
        if (sound) o.PlayCharacterSound(kSoundBreak);
        ShatterIntoStoryChips(o);
        return true;
    }
    return false;
}

// Sparkles spiral in to the point above the owner: appearing, holding 20 frames, fading.
bool RunSparkle(Object& o, bool big) {
    const Ostlin& owner = o.Owner();
    // A big sparkle is fed through parts 0 and 1 of action 712, a small one only in part 1 of 710
    // to 714.
    const bool feeding = big ? OwnerIn(o, 712, 712, 1) && owner.part < 2
                             : OwnerIn(o, 710, 714, 1) && owner.part == 1;
    const float up = big ? 100.0f : 220.0f;
    // The radius shrinks in all three phases: 200 units become about 72 after 20 frames.
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    auto place = [&]() {
        // Facing mirrors the spiral sideways only; the height is the same for both sides.
        o.x = owner.x + o.facing * CosDeg(-o.params[0]) * o.params[1];
        o.y = owner.y + up + SinDeg(-o.params[0]) * o.params[1];
    };
    if (o.counters[0] == 0) {
        // Values from 241 up jump to 255, so the equality test below is sure to be met: 230
        // becomes 255, not 245. The phases are separate ifs, so a change of phase takes effect in
        // the same frame.
        SetAlpha(o, Alpha(o) + 15 >= 241 ? 255 : Alpha(o) + 15);
        if (Alpha(o) == 255) o.counters[0] = 1;
        if (!feeding) {
            o.counters[0] = 2;
        } else {
            place();
            if (o.counters[1] > 19) o.counters[0] = 2;
        }
    }
    if (o.counters[0] == 1) {
        ++o.counters[1];
        if (feeding) place();
        if (!feeding || o.counters[1] >= 20) o.counters[0] = 2;
    }
    if (o.counters[0] == 2) {
        // While fed, the fading sparkle still follows the owner; otherwise it fades where it was
        // last placed.
        if (feeding) place();
        return FadeAtOrBelow(o, 5);
    }
    return false;
}

void UpdateStorm(Object& o) {
    bool removed = false;
    switch (o.part) {
        case 0:
            removed = RunStoryOrb(o, OwnerIn(o, 710, 714, 2), 220.0f, 0.01f);
            break;
        case 14:
            removed = RunStoryOrb(o, OwnerIn(o, 712, 712, 3), 100.0f, 0.005f);
            break;
        case 3:
            removed = RunChip(o);
            break;
        case 4:
            removed = RunFlash(o);
            break;
        case 5:
        case 7:
            removed = RunFallingSpike(o, 0.35f, true);
            break;
        case 6:
            removed = RunFallingSpike(o, 0.1f, true);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        case 10:
        case 11:
            removed = RunSparkle(o, false);
            break;
        case 12:
        case 13:
            removed = RunSparkle(o, true);
            break;
        default:
            break;
    }
    // The order of the test matters: a removed object goes through neither the bounds check nor
    // the common tail.
    if (removed || OutOfStoryBounds(o)) return;
    CommonTail(o);
}

// 910 ---------------------------------------------------------------------------------
constexpr std::int32_t kBombFuse = 180;

void EnterBomb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.values[0] = 0.5f;
            break;
        case 2:
            EnterMote(o);
            break;
        case 3:
        case 16:
        case 17:
            EnterChip(o);
            break;
        case 4:
            Ring(o, kObjectBomb);
            break;
        case 5:
        case 6:
            o.rotationZ = o.params[0];
            HeadingVelocity(o);
            o.hitsLeft = 1;
            o.hittable = o.part == 6 ? 1 : 0;  // the opponent's attacks can break the bomb
            break;
        case 15:
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

// Leaves the bomb alive, unlike ShatterIntoStoryChips, so Explode can call it twice for eight
// chips. Callers must kill the bomb themselves.
void BombChips(Object& o) {
    for (int i = 0; i < 4; ++i) {
        const float heading = -DrawF(180);
        const float speed = DrawF(5) + 5.0f;
        const float part = Draw(10) > 5 ? 17.0f : 16.0f;
        Spawn(o, kObjectBomb, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
}

// The spread of the bomb's pieces by CPU difficulty: fast, medium, slow.
struct Spread {
    int fast, medium, slow;
};
// Indexed directly by the difficulty, which must stay within 0 to 3. The totals are 4, 7, 7 and 9
// pieces.
constexpr Spread kSpreads[4] = {{3, 1, 0}, {4, 2, 1}, {3, 2, 2}, {3, 3, 3}};

void Explode(Object& o) {
    o.PlayCharacterSound(kSoundBreak);
    BombChips(o);
    BombChips(o);
    const Spread& spread = kSpreads[StoryCpuDifficulty()];
    // Declared outside the lambda because the flash below reuses the heading of the last piece.
    float heading = o.params[0];
    auto pieces = [&](int count, std::uint32_t cone, float base) {
        for (int i = 0; i < count; ++i) {
            // Centres the cone on the bomb's heading: a heading of -90 with a cone of 30 gives
            // about -105 to -75.
            heading = o.params[0] - static_cast<float>(cone / 2) + DrawF(cone);
            // Adds up to about 3 to the base, so the three groups fly at roughly 10 to 13, 6.5 to
            // 9.5 and 3 to 6.
            const float speed = DrawF(30) * 0.1f + base;
            Spawn(o, kObjectBomb, o.x, o.y, o.facing, kLayerFront, heading, speed, 5.0f);
        }
    };
    pieces(spread.fast, 30, 10.0f);
    pieces(spread.medium, 40, 6.5f);
    pieces(spread.slow, 50, 3.0f);
    Spawn(o, kObjectBomb, o.x, o.y, o.facing, kLayerFront, heading, 0.3f, 15.0f);
    Die(o);
}

bool RunBomb(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    o.rotationZ = o.params[0];
    // The speed falls by 0.5 a frame but not below 1, so a bomb sent at 10 crawls from its 18th
    // update on. Velocity is rebuilt from the parameters each time, so a change to the speed must
    // be made there.
    o.params[1] = std::max(1.0f, o.params[1] - 0.5f);
    HeadingVelocity(o);
    if (o.partTicks % 15 == 0) {
        const float heading = DrawF(360);
        Spawn(o, kObjectBomb, o.x, o.y, o.facing, kLayerFront, heading, DrawF(5) + 2.0f, 2.0f);
    }
    // Checked before the fuse, so a bomb broken on its last tick leaves four chips and no spikes.
    // An hp of exactly 0 still holds.
    if (o.Owner().IsInHitStun() || o.hp < 0) {
        o.PlayCharacterSound(kSoundBreak);
        BombChips(o);
        Die(o);
        return true;
    }
    if (o.partTicks >= kBombFuse) {
        Explode(o);
        return true;
    }
    return false;
}

bool RunBombSpike(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    // Much weaker gravity than the storm's spikes have, which keeps the spread of the explosion
    // open.
    o.vy -= 0.05f;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    if (o.hitResult != 0 || o.Owner().IsInHitStun() || OnFloor(o)) {
        // These chips are objects of kind 900, although the spike belongs to 910.
        ShatterIntoStoryChips(o);
        return true;
    }
    return false;
}

void UpdateBomb(Object& o) {
    bool removed = false;
    switch (o.part) {
        case 0:
            removed = RunStoryOrb(o, OwnerIn(o, 720, 724, 1), 100.0f, 0.01f);
            break;
        case 2:
            removed = RunMote(o);
            break;
        case 3:
            removed = RunChip(o);
            break;
        case 4:
            removed = RunFlash(o);
            break;
        case 5:
            removed = RunBombSpike(o);
            break;
        case 6:
            removed = RunBomb(o);
            break;
        case 15:
            // Parameter 1 serves as the growth step here: Explode passes 0.3, and the following
            // steps are 0.276 and 0.254.
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.92f;
            removed = FadeAtOrBelow(o, 15);
            break;
        case 16:
        case 17:
            removed = RunTumblingChip(o);
            break;
        default:
            break;
    }
    if (removed || OutOfStoryBounds(o)) return;
    CommonTail(o);
}

// 980, 999 ----------------------------------------------------------------------------
void EnterDrift(Object& o) {
    o.InitDriftParticle();
}

void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// The carrier holds the owner's x where it stands; after its first part it flies off.
void UpdateCarrier(Object& o) {
    if (o.part <= 1) {
        // Written before Move, so the owner gets the carrier's position from before this frame's
        // step.
        o.Owner().x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            Die(o);
            return;
        }
        if (o.part == 1) o.vy -= o.gravity;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // Tested after Move and the animation step, so the launch speed first moves the carrier on the
    // next update. Gravity then takes 0.2 a frame while part 1 lasts.
    if (PartJustBegun(o, 1)) {
        o.vx = 15.0f;
        o.vy = 15.0f;
        o.gravity = 0.2f;
    }
}

constexpr Object::Entry kStoryObjects[] = {
    {kObjectStorm, kObjectStorm, EnterStorm, UpdateStorm},
    {kObjectBomb, kObjectBomb, EnterBomb, UpdateBomb},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectCarrier, kObjectCarrier, nullptr, UpdateCarrier},
};

}  // namespace story_objects
}  // namespace

namespace ostlin {

// The table has static storage, so the span stays valid after the call.
std::span<const OstlinObject::Entry> StoryObjects() {
    return story_objects::kStoryObjects;
}

}  // namespace ostlin
