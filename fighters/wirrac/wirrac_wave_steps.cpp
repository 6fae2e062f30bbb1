/*
 * Runs every piece of a ground wave under one object id, with o.part choosing what the piece is.
 * EnterGroundWave sets a piece up once for its part; UpdateGroundWave then ends it on a clash, or
 * runs its part's motion, tests the stage edges and steps the animation. The runner spawns the
 * others through ThrowUpTheFloor, so part numbers must agree between the spawns, the enter
 * branches and the switch.
 */
#include "fighters/wirrac/wirrac_wave_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace wirrac {

namespace {

using namespace object_kit;

constexpr std::int32_t kClashEnded = 5;
// The parts of a wave's object id.
constexpr std::int16_t kRunner = 0;
constexpr std::int16_t kChunk = 1;
constexpr std::int16_t kLastDebris = 4;
constexpr std::int16_t kDust = 5;
constexpr std::int16_t kImpact = 6;

// A throw: a chunk jutting out of the floor, the impact that hits, dust and debris.
void ThrowUpTheFloor(WirracObject& o, const GroundWaveNumbers& wave) {
    const float floor = FloorUnder(o);
    const float chunkX = o.x + DrawF(wave.chunkJitter);
    const float chunkY = floor - DrawF(50) - 25.0f;
    const float chunkAngle = DrawF(20) - 75.0f;
    Spawn(o, wave.id, chunkX, chunkY, o.facing, kLayerFront, chunkAngle, 20.0f, kChunk);
    o.Owner().PlayCharacterSound(kSoundWave);
    Spawn(o, wave.id, o.x + wave.impactAhead * o.facing, floor, o.facing, kLayerFront, 0.0f, 0.0f,
          kImpact);
    for (int k = 0; k < 5; ++k) {
        const float angle = DrawF(360);
        Spawn(o, wave.id, o.x, floor, o.facing, angle <= 180.0f ? kLayerFront : kLayerBack, angle,
              20.0f, kDust);
    }
    for (int k = 0; k < 5; ++k) {
        const float angle = -DrawF(90) - 45.0f;
        const float speed = DrawF(10) + 8.0f;
        // A draw of 0 to 2 gives part 2, 3 or 4, the debris parts up to kLastDebris; a wider draw
        // would reach kDust.
        const float part = 2.0f + DrawF(3);
        Spawn(o, wave.id, o.x, floor, o.facing, kLayerBack, angle, speed, part);
    }
}

// False when the frame's program stops.
bool RunWavePart(WirracObject& o, const GroundWaveNumbers& wave) {
    switch (o.part) {
        case kRunner:
            PolarVelocity(o);
            if (o.partTicks >= wave.lifetime(o)) {
                Die(o);
                return false;
            }
            // Comes after the lifetime test, so the tick that ends the runner throws nothing. The
            // interval must not be 0, since it divides.
            if (o.partTicks % wave.interval == 0) ThrowUpTheFloor(o, wave);
            Move(o);
            // Clamped after Move, so a held runner can't end its move outside; later it may run on
            // to the wider edges in UpdateGroundWave.
            if (o.partTicks < wave.heldTicks) o.x = std::clamp(o.x, 40.0f, 1240.0f);
            return true;
        case kChunk:
            if (o.mask) o.mask->x = o.x;
            // The rise loses 3 a tick and settles into a slow sink: a vy of 10 goes 7, 4, 1, -0.25
            // and stays there.
            o.vy = std::max(-0.25f, o.vy - 3.0f);
            o.vx = std::max(0.25f, o.vx - 0.5f);
            if (o.partTicks >= 20 && Fades(o, 5, 5)) return false;
            Move(o);
            return true;
        case kDust:
            return RunDust(o, 0.25f);
        case kImpact:
            return RunImpact(o);
        default:
            o.rotationZ += o.values[1];
            o.vy -= 0.25f;
            if (Fades(o, 15, 15)) return false;
            Move(o);
            return true;
    }
}

}  // namespace

void EnterGroundWave(WirracObject& o, const GroundWaveNumbers& wave) {
    if (wave.skillIndex >= 0) o.skillSlot = wave.skillIndex;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == kChunk) {
        SetScale(o, DrawF(wave.chunkSizes) * 0.01f + wave.chunkScale);
        PutFloorMask(o);
        PolarVelocity(o);
    } else if (o.part > kChunk && o.part <= kLastDebris) {
        EnterDebris(o);
    } else if (o.part == kDust) {
        o.values[1] = RandomSign();
    } else if (o.part == kImpact) {
        o.hitsLeft = 1;
    }
}

void UpdateGroundWave(WirracObject& o, const GroundWaveNumbers& wave) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    // A false from RunWavePart skips the edge test and the step, so a piece that has ended is not
    // worked on again.
    if (!RunWavePart(o, wave) || LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

}  // namespace wirrac
