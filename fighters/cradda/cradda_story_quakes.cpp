// Cradda's leaping quakes (patterns 12-15): 740 gathers and leaps, and every landing is a
// quake that throws water bombs up around her (more, and a big one, by difficulty); 741
// leaps on once to four more times by difficulty while the opponent stands, and 742 ends the
// run with a high leap straight up.
#include <array>

#include "battle/character/charge_particles.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_quakes_local {

using namespace cradda;
using namespace fighter_kit;

constexpr int kSoundQuake = 150;
constexpr int kSoundLeap = 40;
constexpr std::array<std::int16_t, kStoryDifficultyCount> kBombs = {3, 4, 6, 8};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kLeapWaits = {75, 60, 50, 40};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kFirstBombs = {0, 4, 6, 8};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kFurtherLeaps = {1, 2, 3, 4};

// One counter serves the whole run: 60 ticks of gathering and 30 after the landing in 740, then 75
// down to 40 ticks by difficulty after each landing in 741.
std::int16_t& Wait(Cradda& t) {
    return t.actionCounters[0];
}
std::int16_t& Bombs(Cradda& t) {
    return t.actionCounters[1];
}
// Counts the repeats after the first leap of 741, so a value of 1 gives two leaps there if the
// opponent keeps standing.
std::int16_t& LeapsLeft(Cradda& t) {
    return t.actionCounters[2];
}

// Leaves the action counters alone: 740 fills them for 741 around the change of action, and 741
// does not set LeapsLeft itself.
void EnterQuake(Cradda& t) {
    t.hitResult = 0;
    t.StopMotion();
}

// From difficulty 2 her leap itself may strike.
void ArmLeap(Cradda& t) {
    // Repeats of 741 come by GotoPart, not SetAction, so the single hit has to be given back here,
    // as part 1 starts, for each leap to have its own.
    if (StoryCpuDifficulty() < 2) return;
    t.hitsLeft = 1;
    t.hitResult = 0;
}

void FloorMarks(Cradda& t) {
    const float floor = t.GetFloorHeight();
    Spawn(t, kObjectWaterBomb, t.x, floor, kLayerBack, {0.0f, 0.0f, 3.0f});
    Spawn(t, kObjectWaterBomb, t.x, floor, kLayerBack, {0.0f, 0.0f, 4.0f});
}

// A bomb or splash about her feet (its position drawn after its heading and speed).
void Bomb(Cradda& t, float angle, float speed, float kind) {
    // One roll per statement, as in the callers: C++ does not fix the order in which arguments are
    // evaluated, so rolls written inside the call could be drawn in a different order.
    const float x = t.x + 10.0f - Roll(20);
    const float y = t.y + 10.0f - Roll(20);
    Spawn(t, kObjectWaterBomb, x, y, kLayerFront, {angle, speed, kind});
}

void Splashes(Cradda& t) {
    for (int i = 0; i < 4; ++i) {
        const float angle = -Roll(180);
        const float speed = Roll(3) + 5.0f;
        Bomb(t, angle, speed, 2.0f);
    }
}

// With Bombs at 3 and a difficulty below 2 this spawns 1 burst, 2 floor marks, 4 splashes and 3
// bombs, 10 objects in all; from difficulty 2 one big bomb joins them.
void QuakeBurst(Cradda& t) {
    t.PlayCharacterSound(kSoundQuake);
    ShakeCamera(5.0f);
    Spawn(t, kObjectWaterBomb, t.x, t.GetFloorHeight(), kLayerBack, {0.0f, 0.0f, 0.0f});
    FloorMarks(t);
    Splashes(t);
    for (int i = 0; i < Bombs(t); ++i) {
        const float angle = -60.0f - Roll(60);
        const float speed = Roll(7) + 10.0f;
        Bomb(t, angle, speed, 1.0f);
    }
    const int difficulty = StoryCpuDifficulty();
    if (difficulty < 2) return;
    const float angle = -85.0f - Roll(11);
    const float speed = difficulty == 3 ? Roll(8) + 20.0f : Roll(3) + 14.0f;
    Bomb(t, angle, speed, 5.0f);
}

// The slide of a landing: slowing by 0.25 a frame, turning round past the bounds.
void SlideBetween(Cradda& t, float left, float right) {
    // Speed is relative to facing and stays at zero or above, so flipping the facing alone
    // reverses her. The turn needs outward movement; without that test she would flip again on
    // each tick spent outside the bounds.
    t.vx = std::max(t.vx - 0.25f, 0.0f);
    const float along = t.vx * static_cast<float>(t.facing);
    if ((along > 0.0f && t.x > right) || (along < 0.0f && t.x < left)) {
        t.facing = static_cast<std::int8_t>(-t.facing);
    }
}

// True when it landed (into `part`, with the quake when `quake`).
bool FallsAndLands(Cradda& t, std::int16_t part, bool quake) {
    // On true the part has already changed, so callers return at once and do not step the
    // animation in the same tick.
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.airActionCount = 0;
    PutOnFloor(t);
    t.StopMotion();
    t.GotoPart(part);
    if (quake) QuakeBurst(t);
    return true;
}

void StartLeap(Cradda& t) {
    if (PartStarted(t, 1)) {
        Wait(t) = 60;
        Bombs(t) = ByDifficulty(kBombs);
        ArmLeap(t);
    }
    if (PartStarted(t, 5)) Wait(t) = 30;
}

void UpdateLeap(Cradda& t) {
    if ((t.part <= 1 || t.part == 6) && t.FollowFloor()) return;
    if ((t.part == 2 || t.part == 3) && FallsAndLands(t, 4, true)) return;
    if (t.part == 1) {
        SprayChargeParticles(t, Wait(t) - 30, {ChargeLook::kRandom, 2});
        if (t.partTicks >= Wait(t)) {
            t.vx = 10.0f;
            // Losing 0.75 a tick from 7.5, she rises for about ten ticks before falling.
            t.vy = 7.5f;
            t.gravity = 0.75f;
            t.NextPart();
            return;
        }
    }
    if (t.part == 5) {
        SlideBetween(t, 80.0f, 1200.0f);
        if (t.partTicks >= Wait(t)) {
            t.vx = 0.0f;
            t.SetAction(kStoryLeaps);
            Wait(t) = ByDifficulty(kLeapWaits);
            Bombs(t) = ByDifficulty(kFirstBombs);
            LeapsLeft(t) = ByDifficulty(kFurtherLeaps);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    StartLeap(t);
}

void StartLeaps(Cradda& t) {
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundLeap);
        t.vx = Roll(75) * 0.1f + 10.0f;
        t.vy = 7.5f;
        t.gravity = 0.75f;
        FloorMarks(t);
        // Wait and Bombs are renewed at every take-off, but LeapsLeft is not, or the run would not
        // end while the opponent stands.
        Wait(t) = ByDifficulty(kLeapWaits);
        Bombs(t) = ByDifficulty(kBombs);
        ArmLeap(t);
    }
    // The landing stopped her, so the slide needs a new speed. From 10 it dies out in 40 ticks;
    // from 15 it would take 60, and a shorter wait cuts it off.
    if (PartStarted(t, 4)) t.vx = Roll(100) * 0.1f + 10.0f;
}

void UpdateLeaps(Cradda& t) {
    if ((t.part == 0 || t.part == 6) && t.FollowFloor()) return;
    if ((t.part == 1 || t.part == 2) && FallsAndLands(t, 3, true)) return;
    if (t.part == 4) {
        SlideBetween(t, 180.0f, 1100.0f);
        if (t.partTicks >= Wait(t)) {
            t.vx = 0.0f;
            // An opponent who is not standing ends the run early, even with leaps left.
            if (LeapsLeft(t) > 0 && OpponentStanding(t)) {
                --LeapsLeft(t);
                t.GotoPart(0);
            } else {
                t.SetAction(kStoryLastLeap);
            }
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    StartLeaps(t);
}

void UpdateLastLeap(Cradda& t) {
    // Part 0 is still on the ground until frame 3, where the take-off below sets speed and
    // gravity; falling begins on the next tick.
    const bool airborne = t.part == 1 || (t.part == 0 && t.frame >= 3);
    if (airborne) {
        if (FallsAndLands(t, 2, false)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(kSoundLeap);
        t.vx = 0.0f;
        // At 0.3 a tick this climbs for about 50 ticks. The splashes come at take-off, since this
        // landing makes no quake.
        t.vy = 15.0f;
        t.gravity = 0.3f;
        FloorMarks(t);
        Splashes(t);
    }
}

constexpr Cradda::Entry kStoryQuakeEntries[] = {
    {kStoryLeap, kStoryLeap, EnterQuake, UpdateLeap},
    {kStoryLeaps, kStoryLeaps, EnterQuake, UpdateLeaps},
    {kStoryLastLeap, kStoryLastLeap, EnterQuake, UpdateLastLeap},
};

}  // namespace cradda_story_quakes_local
using namespace cradda_story_quakes_local;
}  // namespace

namespace cradda {

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const Cradda::Entry> StoryQuakeActions() {
    return kStoryQuakeEntries;
}

}  // namespace cradda
