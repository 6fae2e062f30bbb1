// The rock 809 of Cradda's C throw 411: torn from the pond (a splash of drops and sprays
// where it leaves), it spins up and over and breaks where it strikes or comes down: the large
// rock into eight fragments and three pieces, the small ones (parts 1 and 2) into two.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_boulder_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kLargeRock = 0;
constexpr std::int16_t kLastRock = 2;
constexpr std::int16_t kFragment = 5;
constexpr std::int16_t kPiece = 7;
constexpr float kMaskScale = 10.0f;
constexpr float kSpin = 8.0f;
constexpr float kDropPart = 2.0f;

// Degrees added to rotationZ on each update. It returns a reference, so the enter and update code
// write straight into values[0].
float& Spin(CraddaObject& o) {
    return o.values[0];
}

std::int8_t FacingBySine(float angle) {
    return SinDeg(angle) > 0.0f ? -1 : 1;
}

void ArmRock(CraddaObject& o) {
    o.hitsLeft = 1;
    Spin(o) = kSpin;
    PolarVelocity(o);
    // The mask goes down where the rock starts and stays until UpdateRock finds the rock falling.
    object_kit::PutMask(o, kObjectMask, o.x, o.y, kMaskScale, kMaskScale, o.facing);
}

// Nine drops ahead and ten sprays where the rock leaves the pond.
void TearFromPond(CraddaObject& o) {
    for (int i = 0; i < 9; ++i) {
        // Slots 40 degrees apart plus a small draw spread the nine drops round the circle without
        // even gaps. Drawing into locals also fixes the order of the random calls, which would be
        // unspecified among function arguments.
        const float angle = 40.0f * static_cast<float>(i) + DrawF(10);
        const float speed = 10.0f + DrawF(20);
        SpawnFrom(o, kObjectWater, o.x + 100.0f * o.facing, o.y, FacingBySine(angle), angle, speed,
                  kDropPart);
    }
    for (int i = 0; i < 10; ++i) {
        const float angle = -36.0f - DrawF(60);
        const float speed = 5.0f + DrawF(10);
        const float kind = RandomInt(10) > 5 ? 4.0f : 3.0f;
        const float ahead = 20.0f + DrawF(200);
        SpawnFrom(o, kObjectWater, o.x + ahead * o.facing, o.y, o.facing, angle, speed, kind);
    }
}

void EnterBoulder(CraddaObject& o) {
    // Must come first, because the branches below choose by the part it sets.
    object_kit::GotoStartPart(o);
    if (o.part == kLargeRock) {
        ArmRock(o);
        TearFromPond(o);
    } else if (o.part <= kLastRock) {
        RandomRotation(o);
        ArmRock(o);
    } else if (o.part == kFragment || o.part == kFragment + 1) {
        PolarVelocity(o);
        // The draw is subtracted from the middle of its range so fragments turn either way: a draw
        // of 2 gives 3, a draw of 9 gives -4.
        Spin(o) = 5.0f - DrawF(10);
        object_kit::SetScale(o, 0.8f + 0.1f * DrawF(4));
        RandomRotation(o);
    } else if (o.part == kPiece || o.part == kPiece + 1) {
        const float angle = -70.0f - DrawF(40);
        const float speed = 1.0f + DrawF(3);
        o.SetVelocityPolar(angle, speed);
        Spin(o) = 2.0f - DrawF(5);
        // Break passes the rock's rotation where other spawns pass an angle, so params[0] is a
        // tilt here and the piece keeps the rock's orientation. That is why its heading and speed
        // are drawn above instead of read from the parameters.
        o.rotationZ = o.params[0];
    }
}

// `count` fragments at random points within `reach` of the rock.
void Fragments(CraddaObject& o, int count, std::uint32_t reach) {
    for (int i = 0; i < count; ++i) {
        // The reach holds for each axis, so the points fill a square: with reach 125 a draw of 40
        // puts x 85 below o.x.
        const float x = o.x + DrawF(2 * reach) - static_cast<float>(reach);
        const float y = o.y + DrawF(2 * reach) - static_cast<float>(reach);
        const float angle = DrawF(360);
        const float speed = 3.0f + DrawF(4);
        const float part = RandomInt(2) == 0 ? 5.0f : 6.0f;
        SpawnFrom(o, kObjectBoulder, x, y, o.facing, angle, speed, part);
    }
}

void Break(CraddaObject& o) {
    if (o.part == kLargeRock) {
        Fragments(o, 8, 125);
        for (const float piece : {7.0f, 8.0f, 9.0f}) {
            SpawnFrom(o, kObjectBoulder, o.x, o.y, o.facing, o.rotationZ, 0.0f, piece);
        }
    } else {
        Fragments(o, 2, 25);
    }
    // Comes last because the spawns above still read the rock's position and rotation; callers
    // return straight after Break.
    object_kit::Die(o);
}

bool Outside(const CraddaObject& o) {
    return o.x < -300.0f || o.x > 1580.0f || o.y < -200.0f || o.y > 1200.0f;
}

void UpdateRock(CraddaObject& o) {
    o.rotationZ += Spin(o);
    // Spin decays by 5% a tick but never drops under 1: 8, 7.6, 7.22 and so on, reaching 1 after
    // about 41 ticks.
    Spin(o) = std::max(1.0f, Spin(o) * 0.95f);
    const bool ended =
        o.part == kLargeRock ? EndedByOwnerHit(o, 0, 4, 5) : EndedByOwnerHit(o, 0, 0, 2);
    if (ended) return;
    // Read before gravity is applied, so the tick in which vy crosses 0 still counts as rising: vy
    // 0.1 becomes -0.1 now, and the mask is released on the next update.
    const bool falling = o.vy < 0.0f;
    if (falling && o.mask) o.ReleaseMaskSprite();
    o.vy -= 0.2f;
    o.CheckGrazed(0);
    // A contact breaks the rock at any time, but the floor counts only on the way down; otherwise
    // a rock starting at floor height would break as it leaves.
    if (o.hitResult != 0 || (falling && o.y <= object_kit::FloorUnder(o))) {
        Break(o);
        return;
    }
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

void UpdateBoulder(CraddaObject& o) {
    if (EndedByClash(o)) return;
    if (o.part <= kLastRock) {
        UpdateRock(o);
        return;
    }
    // Pieces fall with half the pull of fragments. Neither has a floor or stage-edge test here, so
    // apart from a clash it is the fade below that ends them.
    o.vy -= o.part >= kPiece ? 0.25f : 0.5f;
    o.rotationZ += Spin(o);
    if (object_kit::FadeOut(o, 10)) return;
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaBoulderObjects[] = {
    {kObjectBoulder, kObjectBoulder, EnterBoulder, UpdateBoulder},
};

}  // namespace cradda_boulder_objects_local
using namespace cradda_boulder_objects_local;
}  // namespace

namespace cradda {

// The span points at a constant table with static storage, so it stays valid for the whole run.
std::span<const CraddaObject::Entry> BoulderObjects() {
    return kCraddaBoulderObjects;
}

}  // namespace cradda
