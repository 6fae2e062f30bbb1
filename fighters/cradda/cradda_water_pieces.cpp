/*
 * Sets up and runs the pieces of the water object that the splash code does not handle: the
 * default cases of EnterWater and RunPart lead here, and o.part chooses the piece. What
 * EnterWaterPiece leaves in the velocity, values and counters is what RunWaterPiece then works on
 * frame by frame. Several pieces watch the owner's action and part, and lose their hit, burst or
 * die once it moves on. A false result tells UpdateWater that the piece has ended, so it skips the
 * animation step.
 */
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_water_parts.h"

namespace {
namespace cradda_water_pieces_local {

using namespace cradda;
using object_kit::DrawF;

// These numbers must stay clear of the parts that EnterWater and RunPart have cases for, or the
// piece would never get here.
constexpr std::int16_t kJet = 7;
constexpr std::int16_t kWave = 8;
constexpr std::int16_t kSmallSplash = 9;
constexpr std::int16_t kLungeWater = 13;
constexpr std::int16_t kMist = 14;
constexpr std::int16_t kWaterSpout = 16;
constexpr std::int16_t kWaterPebble = 17;
constexpr std::int16_t kLungeColumn = 18;
constexpr std::int16_t kLungeColumnTop = 19;
constexpr std::int16_t kWaterBlast = 20;
constexpr std::int8_t kLayerFarBack = -2;
// The same part as kWaterPebble, as a float because SpawnFrom takes the part among its float
// arguments.
constexpr float kPebblePart = 17.0f;
constexpr int kPebbles = 10;
constexpr int kBlastParticles = 10;

// Returned by reference so that callers can set it too: 0 until the contact has been given to the
// owner, then 1.
std::int16_t& Contacted(CraddaObject& o) {
    return o.counters[0];
}

// A row of three more waves behind and ahead of the first, which share its one hit.
void WaveRow(CraddaObject& o) {
    // The last 0 is params[3]: it sends each new wave to the joining branch of EnterWaterPiece, so
    // it raises no row of its own and the spawning stops there.
    const float params[] = {o.params[0], 0.0f, static_cast<float>(kWave), 0.0f};
    const float f = o.facing;
    // With the first wave at x 500 facing right, the others stand at 350, 590 and 260; facing
    // left, at 650, 410 and 740.
    o.CreateChildObject(kObjectWater, o.x - 150.0f * f, o.y, o.facing, kLayerFarBack, params, 4);
    o.CreateChildObject(kObjectWater, o.x + 90.0f * f, o.y - 15.0f, o.facing, kLayerFront, params,
                        4);
    o.CreateChildObject(kObjectWater, o.x - 240.0f * f, o.y - 15.0f, o.facing, kLayerFront, params,
                        4);
}

void SmallSplash(CraddaObject& o) {
    object_kit::PutMask(o, kObjectMask, o.x, o.y, 10.0f, 10.0f, o.facing);
    o.hitsLeft = 1;
    for (int i = 0; i < 3; ++i) {
        // The draws are named one by one because C++ does not fix the order in which a call's
        // arguments are evaluated.
        const float angle = 30.0f * static_cast<float>(i) - 30.0f + DrawF(10);
        const float speed = 10.0f + DrawF(20);
        SpawnFrom(o, kObjectWater, o.x + 100.0f * o.facing, o.y, o.facing, angle, speed, 2.0f,
                  LayerBySine(angle));
    }
    for (int i = 0; i < 5; ++i) {
        const float angle = -30.0f - DrawF(60);
        const float speed = 5.0f + DrawF(10);
        const float kind = RandomInt(10) > 5 ? 4.0f : 3.0f;
        const float ahead = DrawF(200) + 20.0f;
        SpawnFrom(o, kObjectWater, o.x + o.facing * ahead, o.y, o.facing, angle, speed, kind);
    }
}

// The first contact counts for the owner's `action`; outside it the piece is spent.
void GiveContactFor(CraddaObject& o, std::int16_t action) {
    if (o.Owner().action != action) {
        o.hitsLeft = 0;
        return;
    }
    // hitResult can stay set for many frames; the flag lets it overwrite the owner's result only
    // once.
    if (o.hitResult != 0 && Contacted(o) == 0) {
        o.Owner().hitResult = o.hitResult;
        Contacted(o) = 1;
    }
}

// The spout's end: pebbles thrown up around it, a thud and a shake.
void BurstSpout(CraddaObject& o) {
    for (int i = 0; i < kPebbles; ++i) {
        const float angle = -20.0f - DrawF(140);
        const float speed = 4.0f + 0.1f * DrawF(60);
        const float x = o.x - 100.0f + DrawF(200);
        const float y = o.y + DrawF(140);
        SpawnFrom(o, kObjectWater, x, y, o.facing, angle, speed, kPebblePart);
    }
    o.PlayCharacterSound(kSoundGather);
    ShakeCamera(4.0f);
    object_kit::Die(o);
}

bool SpoutGoesOn(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // A restarted 331 has the same action number, so only its first frame gives it away. A spout
    // that runs while the owner is on that frame bursts at once.
    const bool restarted = owner.part == 0 && owner.frame == 0;
    if (owner.action != 331 || restarted) {
        BurstSpout(o);
        return false;
    }
    // UpdateWater tests the owner's hit stop only after this, so a paused spout still keeps to its
    // owner.
    o.x = owner.x;
    o.y = owner.y;
    o.facing = owner.facing;
    return true;
}

// Falls to the floor and rests there.
void FallToFloor(CraddaObject& o) {
    // Changes the speed only; the caller moves the piece afterwards. Clearing vy on the floor
    // keeps that move from sinking it again.
    o.vy -= 0.5f;
    if (o.y <= object_kit::FloorUnder(o)) {
        o.y = object_kit::FloorUnder(o);
        o.vy = 0.0f;
    }
}

}  // namespace cradda_water_pieces_local
using namespace cradda_water_pieces_local;
}  // namespace

namespace cradda {

// Expects o.part to be the starting part already, which EnterWater sees to with GotoStartPart.
// Parts 13, 16 and 19 need no set-up of their own.
void EnterWaterPiece(CraddaObject& o) {
    object_kit::EnsureParams(o, 4);
    switch (o.part) {
        case kJet:
            o.values[0] = 0.5f;
            break;
        case kWave:
            o.castsShadow = true;
            // Cancels the wave's own height: one made at y -15 gets an offset of 15.
            o.shadowOffset = -o.y;
            o.hitsLeft = 1;
            Contacted(o) = 0;
            // Nonzero marks the first wave, which raises the row; zero marks a wave of the row,
            // which joins its parent's list. Without a parent it keeps a hit of its own.
            if (o.params[3] == 0.0f) {
                if (o.parentObject) o.JoinObjectList(o.parentObject);
            } else {
                WaveRow(o);
            }
            break;
        case kSmallSplash:
            SmallSplash(o);
            break;
        case kMist:
            // Mist takes its angle and speed from the params just this once; later frames change
            // vx and vy directly.
            PolarVelocity(o);
            object_kit::SetScale(o, 0.75f + 0.01f * DrawF(50));
            o.rotationZ = DrawF(20);
            break;
        case kWaterPebble:
            o.SetFrame(static_cast<std::int16_t>(RandomInt(5)));
            RandomRotation(o);
            object_kit::SetScale(o, 0.75f + 0.01f * DrawF(100));
            // Centred near zero so that pebbles turn either way; the spin then stays constant.
            o.values[0] = DrawF(10) - 5.0f;
            PolarVelocity(o);
            break;
        case kLungeColumn:
            o.vy = 8.0f;
            break;
        case kWaterBlast:
            o.values[0] = 0.025f;
            for (int i = 0; i < kBlastParticles; ++i) {
                const float angle = -DrawF(180);
                const float speed = 10.0f + DrawF(20);
                // Part 2 here belongs to kObjectHopper and is not the water drop.
                SpawnFrom(o, kObjectHopper, o.x, o.y, o.facing, angle, speed, 2.0f);
            }
            break;
        default:
            break;
    }
}

bool RunWaterPiece(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    switch (o.part) {
        case kJet:
            // The growth shrinks before it is used: 0.425, then about 0.361 and 0.307, adding up
            // to less than 2.84 however long the jet lasts.
            o.values[0] *= 0.85f;
            object_kit::ScaleUp(o, o.values[0]);
            if (owner.action == 303 && owner.part == 0) {
                o.x = OwnerHandX(o);
                o.y = OwnerHandY(o);
                // Once the owner's own attack has connected, the jet may not strike as well.
                if (owner.hitResult != 0) o.hitsLeft = 0;
            } else {
                o.hitsLeft = 0;
            }
            // FadeOut is reached on frame 1 alone; on other frames the test stops before it.
            return o.frame != 1 || !object_kit::FadeOut(o, 25);
        case kWave:
            GiveContactFor(o, 304);
            // The wave stays whole through frame 9 and fades from frame 10.
            return o.frame <= 9 || !object_kit::FadeOut(o, 10);
        case kSmallSplash:
            GiveContactFor(o, 304);
            if (o.frame <= 6) return true;
            o.vy -= 0.5f;
            if (object_kit::FadeOut(o, 7)) return false;
            object_kit::Move(o);
            return true;
        case kLungeWater:
            // Lasts through parts 0 to 2 of 332, while the columns below live in part 1 only.
            if (owner.action != 332 || owner.part > 2) {
                object_kit::Die(o);
                return false;
            }
            o.facing = owner.facing;
            o.x = owner.x;
            o.y = owner.y;
            return true;
        case kMist:
            o.vx *= 0.98f;
            o.vy += 0.25f;
            object_kit::ScaleBy(o, 0.98f);
            if (object_kit::FadeOut(o, 10)) return false;
            object_kit::Move(o);
            return true;
        case kWaterSpout:
            return SpoutGoesOn(o);
        case kWaterPebble:
            o.rotationZ += o.values[0];
            FallToFloor(o);
            if (object_kit::FadeOut(o, 10)) return false;
            object_kit::Move(o);
            return true;
        case kLungeColumn:
        case kLungeColumnTop:
            FallToFloor(o);
            if (owner.action != 332 || owner.part != 1) {
                object_kit::Die(o);
                return false;
            }
            o.x = owner.x;
            // Only the height is free, since x is pinned to the owner, so vy is added here by
            // hand.
            o.y += o.vy;
            return true;
        case kWaterBlast:
            return SpreadBlast(o);
        default:
            return true;
    }
}

}  // namespace cradda
