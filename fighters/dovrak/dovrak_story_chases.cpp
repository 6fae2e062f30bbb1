// Dovrak's story chases: the drop 720 (a rise out of sight, a mark under the opponent, the
// fall onto it with debris, ground waves and shots) and the backflip dash 721 (a flip back
// to the wall and a dash across the stage).
#include <algorithm>
#include <array>

#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;
using fighter_kit::ByDifficulty;
using fighter_kit::PutOnFloor;
using fighter_kit::Spawn;
using fighter_kit::StoryCpuDifficulty;

// Moves the fighter through two chases, each driven by its part number. The drop rises, hangs
// while its landing place is fixed, falls, and bounces back off the impact; the backflip retreats
// to a wall, dashes, and rebounds from the wall ahead. They meet where a bounce at difficulty 3
// enters the backflip at part 3. Effects and shots are objects 901, and some of them watch the
// fighter's action and part, so renumbering parts here affects them too.
constexpr std::int16_t kObjectChasePiece = 901;
constexpr float kTopOfSky = 1280.0f;

// A wall at the fighter's back, or ahead of it.
bool ChaseWallBehind(const Dovrak& t) {
    // A result of 1 stands for the wall on the low-x side and -1 for the one on the high-x side,
    // so the same wall is behind or ahead depending on facing.
    const int wall = t.CheckWall();
    return (wall == 1 && t.facing > 0) || (wall == -1 && t.facing < 0);
}
bool ChaseWallAhead(const Dovrak& t) {
    const int wall = t.CheckWall();
    return (wall == 1 && t.facing < 0) || (wall == -1 && t.facing > 0);
}

// The shots of a landing: none at difficulty 0, then 3, 5 and 7 fanned down from the
// difficulty's first heading, `gap` apart.
struct ShotFan {
    std::array<float, 4> first;
    std::array<float, 4> gap;
};
// Indexed by difficulty, 0 to 3. At difficulty 1 the headings are -45, -90 and -135; at 3 they run
// from -30 to -150 in steps of 20. The fans centre on -90, those of the dash on -180.
constexpr ShotFan kDropShots{{0.0f, -45.0f, -30.0f, -30.0f}, {0.0f, 45.0f, 30.0f, 20.0f}};
constexpr ShotFan kDashShots{{0.0f, -135.0f, -120.0f, -120.0f}, {0.0f, 45.0f, 30.0f, 20.0f}};

void Shots(Dovrak& t, const ShotFan& fan) {
    const int count = ByDifficulty<int>({0, 3, 5, 7});
    const auto d = static_cast<std::size_t>(StoryCpuDifficulty());
    const float first = fan.first[d];
    const float gap = fan.gap[d];
    for (int k = 0; k < count; ++k) {
        Spawn(t, kObjectChasePiece, t.x, t.y, kLayerFront,
              {first - gap * static_cast<float>(k), 10.0f, 7.0f});
    }
}

void EnterChase(Dovrak& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
    t.actionCounter() = 0;
}

// The drop keeps its fixed landing x in the action's parameter; the reference lets callers both
// set and read it.
float& DropX(Dovrak& t) {
    return t.actionParam();
}

// 720 ---------------------------------------------------------------------------------------
void ChaseImpact(Dovrak& t) {
    t.NextPart();
    ShakeCamera(8.0f);
    t.PlayCharacterSound(57);
    PutOnFloor(t);
    t.vx = -15.0f;
    t.vy = 15.0f;
    t.gravity = 0.4f;
    Spawn(t, kObjectChasePiece, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
    for (int k = 0; k < 8; ++k) {
        // Eight headings 45 apart, each shifted by up to about 30: k = 2 gives 120 to about 150
        // and is drawn in front, k = 5 starts at 255 and is drawn behind.
        const float h = 30.0f + 45.0f * static_cast<float>(k) + static_cast<float>(RandomInt(30));
        Spawn(t, kObjectChasePiece, t.x, t.y, h >= 0.0f && h <= 180.0f ? kLayerFront : kLayerBack,
              {h, 25.0f, 1.0f});
    }
    const float wave[] = {0.0f, 35.0f, 4.0f};
    const float x = t.x + 50.0f * t.facing;
    t.CreateObject(kObjectChasePiece, x, t.y, t.facing, kLayerFront, wave, 3);
    // The second wave starts from the same point with the facing turned round, so the pair runs
    // apart in both directions.
    t.CreateObject(kObjectChasePiece, x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   wave, 3);
    Shots(t, kDropShots);
}

// Parts 4 and 5: the bounce off the landing; at difficulty 3 a wall behind turns it into
// the backflip's dash. False when the frame ended.
bool Bounce(Dovrak& t) {
    if (StoryCpuDifficulty() == 3 && ChaseWallBehind(t)) {
        t.StopMotion();
        t.SetActionAtPart(kStoryBackflip, 3);
        // The dash is a new attack, so it gets a hit again even if the fall has used up the
        // drop's.
        t.hitsLeft = 1;
        return false;
    }
    // The backward speed shrinks by 0.1 a tick and is capped at 0, so the bounce never turns into
    // forward motion.
    t.vx = std::min(0.0f, t.vx + 0.1f);
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.StopMotion();
        PutOnFloor(t);
        t.GotoPart(6);
        return false;
    }
    return true;
}

void UpdateDrop(Dovrak& t) {
    if ((t.part == 0 || t.part == 6) && t.FollowFloor()) return;
    if (t.part == 1 && t.y >= kTopOfSky) {
        t.y = kTopOfSky;
        t.StopMotion();
        t.NextPart();
        return;
    }
    if (t.part == 2) {
        // The landing x is taken once, and the fall starts at tick 60: the opponent has 60, 45, 30
        // or 15 ticks of warning from difficulty 0 to 3.
        if (t.partTicks == ByDifficulty<std::int32_t>({0, 15, 30, 45})) {
            t.x = t.target->x;
            DropX(t) = t.x;
            Spawn(t, kObjectChasePiece, t.x, 0.0f, kLayerBack, {0.0f, 0.0f, 6.0f});
        }
        if (t.partTicks >= 60) {
            // The part is now 3, so the block below already runs in this same frame.
            t.NextPart();
            Spawn(t, kObjectChasePiece, t.x, t.y, kLayerFront, {0.0f, 0.0f, 2.0f});
            t.vy = -70.0f;
        }
    }
    if (t.part == 3) {
        t.x = DropX(t);
        Spawn(t, kObjectChasePiece, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 3.0f});
        // The impact moves on to part 4, so Bounce also runs in the landing frame, after the new
        // velocity and gravity are set.
        if (t.IsLanding()) ChaseImpact(t);
    }
    if ((t.part == 4 || t.part == 5) && !Bounce(t)) return;
    if (StepEnds(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(13);
        t.vx = 0.0f;
        t.vy = 40.0f;
    }
}

// 721 ---------------------------------------------------------------------------------------
// The dash across the stage; a wall ahead ends it with a quake and shots.
void Dash(Dovrak& t) {
    Spawn(t, kObjectChasePiece, t.x + 50.0f * t.facing, t.y + 80.0f, kLayerBack,
          {0.0f, 0.0f, 10.0f});
    if (t.IsLanding()) {
        t.ResetDrawParams();
        PutOnFloor(t);
        t.vy = 0.0f;
        t.GotoPart(7);
    }
    // Checked even after a landing: a wall reached in the same frame replaces part 7 with the
    // rebound of part 5.
    if (!ChaseWallAhead(t)) return;
    t.ResetDrawParams();
    t.GotoPart(5);
    t.vx = -15.0f;
    t.vy = 12.0f;
    t.gravity = 0.5f;
    ShakeCamera(8.0f);
    t.PlayCharacterSound(57);
    Shots(t, kDashShots);
}

void UpdateBackflip(Dovrak& t) {
    if (t.part == 7 && t.FollowFloor()) return;
    if (StepEnds(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.actionCounter() = 1;
        t.vx = -30.0f;
        t.vy = static_cast<float>(RandomInt(12)) + 10.0f;
        t.gravity = 0.3f;
        t.PlayCharacterSound(13);
    }
    if (PartStarted(t, 4)) {
        t.SetVelocityPolar(0.0f, 50.0f);
        // The pivot and rotation set for the dash are undone by ResetDrawParams at both of its
        // exits.
        t.pivotX = 0.0f;
        t.pivotY = 80.0f;
        t.rotationZ = 0.0f;
        t.PlayCharacterSound(14);
        Spawn(t, kObjectChasePiece, t.x, t.y, kLayerFront, {0.0f, 0.0f, 9.0f});
        return;
    }
    if (t.part == 1 || t.part == 2) t.vy -= t.gravity;
    if (t.part == 2) {
        // Only reaching the wall leads to the wind-up in part 3 and the dash; landing short of it
        // goes to part 7 and ends the move without one.
        if (ChaseWallBehind(t)) {
            t.StopMotion();
            t.NextPart();
        } else if (t.IsLanding()) {
            t.StopMotion();
            t.GotoPart(7);
            PutOnFloor(t);
        }
        return;
    }
    if (t.part == 4) {
        Dash(t);
        return;
    }
    if (t.part == 5 || t.part == 6) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(7);
        } else {
            t.vx = std::min(0.0f, t.vx + 0.1f);
        }
    }
}

constexpr Dovrak::Entry kStoryChaseEntries[] = {
    {kStoryDrop, kStoryDrop, EnterChase, UpdateDrop},
    {kStoryBackflip, kStoryBackflip, EnterChase, UpdateBackflip},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> StoryChaseActions() {
    return kStoryChaseEntries;
}

}  // namespace dovrak
