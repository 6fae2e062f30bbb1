// The skills of slot 1 (the 236 motion), 520-531: the swinging beams 815 from the hand
// (520-523, also in the air), the great orb 816 (525, 526) and the hopping spirits 817
// (530, 531).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// Runs actions 520-531 through pairs of enter and update functions that the table at the end ties
// to action ranges. Entering stores the slot and clears the hit result. An update then refreshes
// the slot, moves the body, steps the skill and returns early when that step reports true, so
// shots come after the step, except that the spirits are released before it. Their schedule lives
// in three action counters.
constexpr int kOwnSoundBeam = 12;
constexpr int kOwnSoundGreatOrb = 16;
constexpr int kOwnSoundSpirits = 19;
constexpr std::int16_t kAlwaysLands = 0;

bool IsAirBeam(std::int16_t action) {
    return action == 522 || action == 523;
}

// Clears the counters because UpdateSpirits reads them before its own frame 7 has filled them; a
// leftover 1 in the first would release spirits during the startup.
void EnterGroundSlot1(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// Does not stop the motion as the ground entry does, but leaves the speed to SlowForAirSkill.
void EnterAirBeam(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.hitResult = 0;
    SlowForAirSkill(t);
}

// Five beams fanned about the hand with its flash; their reach grows with the level.
void FireBeams(Halmet& t) {
    t.hitResult = 1;
    // The flash passes 0 as its third parameter, where the beams below pass their tier of 1 to 3.
    SpawnAt(t, kObjectBeam, 95.0f, 150.0f, {0.0f, 0.0f, 0.0f});
    const int level = OwnSkillLevel(t);
    // Level 0 gives tier 1, levels 1 and 2 give tier 2, and level 3 upwards gives tier 3.
    const float tier = level >= 3 ? 3.0f : (level >= 1 ? 2.0f : 1.0f);
    const bool cForm = t.action == 521 || t.action == 523;
    const float step = cForm ? 8.0f : 5.0f;
    // The first parameter runs -10, -5, 0, 5, 10 with a step of 5, and -16 to 16 with the wider
    // step of 8.
    for (int i = -2; i <= 2; ++i) {
        SpawnAt(t, kObjectBeam, 95.0f, 150.0f, {step * static_cast<float>(i), 0.0f, tier});
    }
    GainSkillCardGauge(t);
    t.PlayCharacterSound(kOwnSoundBeam);
    SpendSkillSpirit(t);
}

void UpdateBeams(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    const bool air = IsAirBeam(t.action);
    if (air) {
        if (AirSkillFalls(t, kAlwaysLands) || StepAirSkill(t)) return;
    } else {
        t.FollowFloor();
        if (StepGroundSkill(t, true)) return;
    }
    if (FrameStarted(t, 0, 6)) FireBeams(t);
    // Gravity is set only at frame 17, well after the beams left at frame 6.
    if (air && FrameStarted(t, 0, 17)) t.gravity = 0.4f;
}

void UpdateGreatOrb(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.FollowFloor();
    if (StepGroundSkill(t, true)) return;
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        SpawnAt(t, kObjectGreatOrb, 95.0f, 140.0f, {0.0f, 20.0f, 12.0f});
        t.PlayCharacterSound(kOwnSoundGreatOrb);
        PaySkill(t);
    }
}

// 530 and 531: spirits hop out of the hand every 6 frames, three (four for C), one more
// from level 3; they grow with the level.
std::int16_t& SpiritsStarted(Halmet& t) {
    return t.actionCounters[0];
}
std::int16_t& SpiritsLeft(Halmet& t) {
    return t.actionCounters[1];
}
// Counts updates since the release began, not animation frames, so the rhythm does not depend on
// the animation.
std::int16_t& SpiritFrames(Halmet& t) {
    return t.actionCounters[2];
}

// Counts down without a check of its own, so the caller must make sure that a spirit is left.
void ReleaseSpirit(Halmet& t) {
    const int level = OwnSkillLevel(t);
    const float size = level >= 4 ? 4.0f : (level >= 2 ? 3.0f : 2.0f);
    const float vx = 7.0f + 0.1f * Roll(30);
    const float vy = 10.0f + 0.1f * Roll(30);
    SpawnAt(t, kObjectHoppingSpirit, 54.0f, 162.0f, {vx, vy, 1.0f, size});
    --SpiritsLeft(t);
    t.hitResult = 1;
}

void UpdateSpirits(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.FollowFloor();
    // Runs before the step, so a spirit that is due still leaves on the update in which the step
    // returns true. The start flag is set further down, so the first spirit comes one update after
    // frame 7, with the count at 0.
    if (SpiritsStarted(t) == 1) {
        if (SpiritFrames(t) % 6 == 0 && SpiritsLeft(t) > 0) ReleaseSpirit(t);
        ++SpiritFrames(t);
    }
    if (StepGroundSkill(t, false)) return;
    if (AtFrame(t, 7)) {
        PaySkill(t);
        t.PlayCharacterSound(kOwnSoundSpirits);
        SpiritsStarted(t) = 1;
        SpiritFrames(t) = 0;
        // Action 531 at level 3 gets 4 + 1 = 5 spirits, released at counts 0, 6, 12, 18 and 24.
        SpiritsLeft(t) =
            static_cast<std::int16_t>((t.action == 530 ? 3 : 4) + (OwnSkillLevel(t) >= 3 ? 1 : 0));
    }
}

constexpr Halmet::Entry kHalmetSkillsSlot1[] = {
    {520, 521, EnterGroundSlot1, UpdateBeams},
    {522, 523, EnterAirBeam, UpdateBeams},
    {525, 526, EnterGroundSlot1, UpdateGreatOrb},
    {530, 531, EnterGroundSlot1, UpdateSpirits},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> SkillSlot1Actions() {
    return kHalmetSkillsSlot1;
}

}  // namespace halmet
