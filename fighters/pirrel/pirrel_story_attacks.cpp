// Pirrel's story attacks: the missile volleys 710 (pairs of homing missiles 900 on a circle
// about the chest, more volleys the harder the match), the mirror field 725 (911), the beam
// fan 726 that keeps the mirror images up while the opponent stands inside it (912), the
// decoys 730 (920; the fighter fades out and comes back where the marked one lands) and the
// story card's declaration 770.
#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {
namespace pirrel_story_attacks_local {

using namespace fighter_kit;
using namespace pirrel;

// 710 ---------------------------------------------------------------------------------
constexpr int kSoundMissiles = 5;
constexpr float kMissileRing = 100.0f;
constexpr float kMissileChest = 85.0f;
constexpr float kMissileSpeed = 20.0f;
// Volleys leave on part ticks divisible by 12. The 90 after the last volley counts updates, not
// part ticks, so it does not depend on where in the period that volley fell.
constexpr std::int32_t kVolleyPeriod = 12;
constexpr std::int32_t kAfterLastVolley = 90;

// Value 0 holds the heading of the next pair, counter 0 the volleys still to fire and counter 1
// the wait after the last one. Heading and volley count get their real start values only when part
// 1 begins.
void EnterMissiles(Pirrel& t) {
    t.actionValues[0] = 0.0f;
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

// Two missiles at headings a and -a, each on the circle where its heading points.
void FireMissilePair(Pirrel& t) {
    // Headings turn clockwise while y grows upward, hence the minus in front of the angle. With a
    // = 90 the pair starts 100 below and 100 above the chest; with a = 100 both points have moved
    // about 17 behind the fighter, since the cosine is now negative and is multiplied by the
    // facing.
    const float a = t.actionValues[0];
    for (const float heading : {a, -a}) {
        const float x = t.x + t.facing * CosDeg(-heading) * kMissileRing;
        const float y = t.y + kMissileChest + SinDeg(-heading) * kMissileRing;
        Spawn(t, kObjectStoryMissile, x, y, kLayerFront, {heading, kMissileSpeed, 0.0f});
    }
    t.PlayCharacterSound(kSoundMissiles);
}

void UpdateMissiles(Pirrel& t) {
    t.FollowFloor();
    if (t.part == 1) {
        std::int16_t& volleysLeft = t.actionCounter();
        // Counter 1 runs only once no volleys are left, and its 90th count ends the part.
        if (volleysLeft > 0) {
            if (t.partTicks % kVolleyPeriod == 0) {
                FireMissilePair(t);
                --volleysLeft;
                t.actionValues[0] += 10.0f;
            }
        } else if (++t.actionCounters[1] >= kAfterLastVolley) {
            t.NextPart();
        }
    }
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) {
        // The first pair starts straight below and above the chest, and each volley adds 10
        // degrees. Two volleys use 90 and 100; eight run from 90 to 160 and make sixteen missiles.
        t.actionValues[0] = 90.0f;
        t.actionCounter() = ByDifficulty<std::int16_t>({2, 4, 6, 8});
    }
}

// 725 ---------------------------------------------------------------------------------
constexpr int kSoundMirrorField = 8;
constexpr std::int32_t kMirrorFieldCast = 48;

void EnterMirrorField(Pirrel& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// The field's size and how long it holds, by difficulty.
struct FieldSize {
    float scale;
    float holdTicks;
};

void UpdateMirrorField(Pirrel& t) {
    t.FollowFloor();
    if (t.part == 1 && t.partTicks >= kMirrorFieldCast) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundMirrorField);
        // Scale and hold time are picked together as one entry, so a size keeps its own duration:
        // 2.75 goes with 300 ticks. They travel to the field object as its first two parameters.
        const FieldSize size = ByDifficulty<FieldSize>(
            {FieldSize{2.5f, 240.0f}, {2.5f, 240.0f}, {2.75f, 300.0f}, {3.0f, 360.0f}});
        Spawn(t, kObjectStoryMirrorField, t.x - 8.0f * t.facing, t.y + 120.0f, kLayerFront,
              {size.scale, size.holdTicks, 0.0f});
    }
}

// 726 ---------------------------------------------------------------------------------
constexpr int kSoundFanHum = 13;
constexpr int kSoundFanStrike = 14;
constexpr float kFanAhead = 50.0f;
constexpr float kFanUp = 110.0f;
constexpr std::int32_t kFanAims = 179;

// Counter 0 is the hum's switch, turned on at frame 8 of part 0 and off when part 1 ends; counter
// 1 counts the ticks hummed. Part 1 sends out beam pairs and watches for the opponent, part 2
// strikes at the opponent directly.
void UpdateStoryFan(Pirrel& t) {
    t.FollowFloor();
    WidenFan(t, 0.25f);
    if (t.part == 1) {
        // This test comes before the one that ends the part, so tick 180, the first above 179,
        // still sends a pair.
        if (t.partTicks % 30 == 0) {
            SpawnAt(t, kObjectStoryBeamFan, kFanAhead, kFanUp, {0.0f, 1.0f, 4.0f});
            SpawnAt(t, kObjectStoryBeamFan, kFanAhead, kFanUp, {0.0f, -1.0f, 4.0f});
        }
        // The hold is renewed on each tick the opponent is inside. The rain shots 910 read the
        // same field, so standing in the fan also keeps them armed.
        if (InsideFan(t)) t.mirrorHold = kHoldFrames;
        if (t.partTicks > kFanAims) {
            t.NextPart();
            t.actionCounter() = 0;
            // Leaving here skips the hum and the frame step for this tick, so part 2 gets its
            // first strike test on the next update.
            return;
        }
    }
    if (t.actionCounter() == 1) {
        if (t.actionCounters[1] % 60 == 0) t.PlayCharacterSound(kSoundFanHum);
        ++t.actionCounters[1];
    }
    // One beam for each fresh frame rather than each tick, at a random angle on a point 100 above
    // the opponent's feet; without a target neither beam nor sound comes.
    if (t.part == 2 && FrameFresh(t) && t.target) {
        const float angle = Roll(360);
        Spawn(t, kObjectStoryBeamFan, t.target->x, t.target->y + 100.0f, kLayerFront,
              {angle, 0.0f, 3.0f});
        t.PlayCharacterSound(kSoundFanStrike);
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 8)) {
        t.actionCounter() = 1;
        SpawnAt(t, kObjectStoryBeamFan, kFanAhead, kFanUp, {0.0f, 0.0f, 0.0f});
        SpawnAt(t, kObjectStoryBeamFan, kFanAhead, kFanUp, {0.0f, 1.0f, 0.0f});
        t.spreadAngle = 0.0f;
        t.actionValues[0] = ByDifficulty<float>({0.6f, 0.8f, 1.2f, 1.5f});
    }
}

// 730 ---------------------------------------------------------------------------------
constexpr int kSoundDecoy = 19;
constexpr std::int16_t kFadeOut = 30;
constexpr std::int32_t kDecoyPeriod = 15;

// Counter 0 is the number released, which is also the next decoy's index, counter 1 the marked
// index and counter 3 the number to release.
void EnterDecoys(Pirrel& t) {
    t.StopMotion();
    t.actionValues[0] = 0.0f;
    for (int i = 0; i < 4; ++i) t.actionCounters[i] = 0;
}

// Decoy `index` leaps up and away at a random heading and speed; the odd ones face back.
void ReleaseDecoy(Pirrel& t, std::int16_t index, bool marked) {
    t.PlayCharacterSound(kSoundDecoy);
    // Negative headings point up, so the leap lies between 45 and 85 degrees above the horizontal.
    const float heading = -45.0f - Roll(40);
    const float speed = Roll(5) + 20.0f;
    // The third parameter is the decoy's starting part, its leap; the decoy compares the fourth
    // with 1 on landing to decide whether it becomes the fighter.
    const float params[] = {heading, speed, 1.0f, marked ? 1.0f : 0.0f};
    const auto facing = static_cast<std::int8_t>(index % 2 == 0 ? t.facing : -t.facing);
    t.CreateObject(kObjectDecoy, t.x, t.y, facing, kLayerFront, params, 4);
}

void UpdateDecoys(Pirrel& t) {
    if (t.part == 1) {
        std::int16_t& released = t.actionCounter();
        std::int16_t& marked = t.actionCounters[1];
        std::int16_t& count = t.actionCounters[3];
        // The count has to be set before the draw, which uses it as its bound: a marked index
        // outside the released ones would leave no decoy to bring the fighter back.
        count = ByDifficulty<std::int16_t>({2, 4, 5, 6});
        if (FrameFresh(t)) marked = static_cast<std::int16_t>(RollSigned(count));
        // Tested before the release below, so the fade starts on the tick after the last decoy
        // leaves. From an alpha of 255, eight steps of 30 reach 15, which is under 30 and ends the
        // part.
        if (released >= count) {
            t.alphaLevel = static_cast<std::int16_t>(t.alphaLevel - kFadeOut);
            if (t.alphaLevel < kFadeOut) {
                t.NextPart();
                return;
            }
        }
        if (t.partTicks % kDecoyPeriod == 0 && released < count) {
            ReleaseDecoy(t, released, released == marked);
            ++released;
        }
    }
    // Faded out, the fighter stays hidden until the marked decoy brings it back.
    if (t.part == 2) t.alphaLevel = 0;
    StepEndsIn(t, kStand);
}

// 770 ---------------------------------------------------------------------------------
constexpr int kDeclarationBackdrop = 2;

void UpdateDeclaration(Pirrel& t) {
    // Returning when the action has ended keeps the declaration below from running on the action
    // that follows.
    if (StepEndsIn(t, kStoryStance)) return;
    if (FrameStarted(t, 0, 5)) DeclareStoryPattern(t, kDeclarationBackdrop);
}

// Each row gives the first and last action id it serves, then the enter and update functions; the
// declaration needs no set-up.
constexpr Pirrel::Entry kStoryAttacksEntries[] = {
    {kStoryMissiles, kStoryMissiles, EnterMissiles, UpdateMissiles},
    {kStoryMirrorField, kStoryMirrorField, EnterMirrorField, UpdateMirrorField},
    {kStoryBeamFan, kStoryBeamFan, EnterBeamFan, UpdateStoryFan},
    {kStoryDecoys, kStoryDecoys, EnterDecoys, UpdateDecoys},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
};

}  // namespace pirrel_story_attacks_local
}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> StoryAttackActions() {
    return pirrel_story_attacks_local::kStoryAttacksEntries;
}

}  // namespace pirrel
