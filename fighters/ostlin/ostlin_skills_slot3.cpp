// Skill slot 3: the held block 540/541 thrown from the hand, the aimed mine with its ring of
// shards 545-548, and the grab 550 that locks the opponent in a block and kicks it away.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/skill_frame.h"
#include "battle/object/frame_point_position.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_attack_steps.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_skill_steps.h"

namespace {
namespace skills_slot3 {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundMake = 18;
constexpr int kSoundThrow = 13;
constexpr int kSoundMine = 14;
constexpr int kSoundGrab = 16;
constexpr int kSoundCaught = 19;

// 540, 541 -----------------------------------------------------------------------------
void EnterHeld(Ostlin& t) {
    EnterSkill(t);
    t.holdFlag() = 1;
}

void UpdateHeld(Ostlin& t) {
    BeginSkill(t, true);
    // Spawning the block and calling Spend are separate steps: the block appears in part 0, but
    // Spend waits for the throw in part 2. An action cut off while holding has therefore not
    // reached Spend.
    const bool released = SkillButtonUp(t);
    if (StepSkill(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        t.PlayCharacterSound(kSoundMake);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnAt(t, kObjectThrownBlock, hand, {0.0f, 0.0f, 5.0f});
    }
    if (t.part == 1) {
        // True when the animation of part 1 has come round to its first frame again; partTicks > 0
        // rules out the first entry.
        const bool looped = t.frame == 0 && t.frameTimer == 0 && t.partTicks > 0;
        // An early release waits for that loop point or for tick 7, whichever comes first. Holding
        // on forces the throw at tick 60.
        if ((released && (looped || t.partTicks > 6)) || t.partTicks > 59) t.NextPart();
    }
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundThrow);
        Spend(t);
        t.hitResult = 1;
    }
}

// 545-548 ------------------------------------------------------------------------------
bool MineInAir(const Ostlin& t) {
    return t.action >= 547;
}

void EnterMine(Ostlin& t) {
    const bool air = MineInAir(t);
    EnterSkill(t, air);
    if (air) {
        // The air version keeps a tenth of its speed and hangs without gravity until frame 12 of
        // part 0, where UpdateMine turns gravity back on.
        t.vx *= 0.1f;
        t.vy *= 0.1f;
        t.gravity = 0.0f;
    }
    t.holdFlag() = 1;
}

void LayMine(Ostlin& t) {
    t.PlayCharacterSound(kSoundMine);
    const float x = t.x + 30.0f * t.facing;
    const float y = t.y + 120.0f;
    // 545 and 547 send the mine level. Negative headings point up and positive ones down, so 546
    // aims up from the floor and 548 aims down from the air.
    float heading = 0.0f;
    if (t.action == 546) heading = -45.0f;
    if (t.action == 548) heading = 45.0f;
    Spawn(t, kObjectMine, x, y, kLayerFront, {heading, 6.0f, 0.0f});
    Spend(t);
    t.hitResult = 1;
    ShardRing(t, kObjectShot, x, y);
}

void UpdateMine(Ostlin& t) {
    const bool air = MineInAir(t);
    BeginSkill(t, !air || t.part == 2);
    if (air && t.part != 2 && FallAndLand(t, 2)) {
        // Only a landing clears the count of air actions; an air cast that runs out into kFall
        // leaves it as it was.
        t.airActionCount = 0;
        return;
    }
    if (StepSkill(t, kStand)) return;
    // Part 0 holds the whole cast, so stepping into part 1 means it is over. Part 2 serves as the
    // landing of the air versions.
    if (PartStarted(t, 1) || (air && PartStarted(t, 2))) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) LayMine(t);
    if (air && FrameStarted(t, 0, 12)) t.gravity = 0.5f;
}

// 550 ----------------------------------------------------------------------------------
void EnterGrab(Ostlin& t) {
    EnterSkill(t);
    t.actionCounter() = 0;
}

void UpdateGrab(Ostlin& t) {
    BeginSkill(t, true);
    // The brake runs before the kick speed is set further down, so the first frame keeps the full
    // 20. At 0.75 a frame that speed lasts about 27 updates.
    if (t.part == 2 && t.frame >= 6) BrakeForward(t, 0.75f);
    if (StepSkill(t, 3)) return;
    if (FrameStarted(t, 2, 6)) t.vx = 20.0f;
    // Part 0 ran out without a catch. A catch also leaves part 0, but through NextPart at the
    // bottom, after this check, so it plays on towards the kick in part 2.
    if (PartStarted(t, 1)) {
        t.SetAction(3);  // missed: it stands up
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundGrab);
        // Three grabbing objects leave the same point: one level, one slanting up and one slanting
        // down.
        for (float heading : {0.0f, -45.0f, 45.0f}) {
            Spawn(t, kObjectGrab, t.x + 30.0f * t.facing, t.y + 55.0f, kLayerFront,
                  {heading, 15.0f, 0.0f});
        }
        Spend(t);
    }
    if (Level(t) >= 4 && t.part == 0 && t.frame == 3 && t.frameTimer >= 15) t.NextFrame();
    // Without a target the catch is not taken and part 0 goes on, which keeps the reads of the
    // target's position below from using a null pointer.
    if (t.part == 0 && t.actionCounter() == 1 && t.target) {
        t.NextPart();
        const float params[3] = {0.0f, 0.0f, 5.0f};
        // The block is placed on the target and faces the opposite way to the fighter, so it is
        // created directly with its own position and facing.
        t.CreateObject(kObjectGrab, t.target->x, t.target->y, static_cast<std::int8_t>(-t.facing),
                       kLayerFront, params, 3);
        t.PlayCharacterSound(kSoundCaught);
    }
}

// 550 is a range of one id; the other rows cover several variants that share their functions.
constexpr Ostlin::Entry kSlot3[] = {
    {540, 541, EnterHeld, UpdateHeld},
    {545, 548, EnterMine, UpdateMine},
    {550, 550, EnterGrab, UpdateGrab},
};

}  // namespace skills_slot3
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> SkillSlot3Actions() {
    return skills_slot3::kSlot3;
}

}  // namespace ostlin
