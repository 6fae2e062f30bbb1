// The story glide 715, the volleys 720 and 721 around an orb, the hover 725 between them,
// the poses 730-733 and the phase start 770 that arms the story boss.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_volleys {

using namespace ostlin;
using namespace fighter_kit;

// 715 ---------------------------------------------------------------------------------
// Work counter 1: the glide ends low (1) and may turn into the storm; the target point.
std::int16_t& EndsLow(Ostlin& t) {
    // The volleys use this same counter as their interval, and the glide's target shares its two
    // work values with their spread and groups. Each meaning holds only inside its own action.
    return t.actionCounters[0];
}
float& TargetY(Ostlin& t) {
    return t.actionValues[0];
}
float& TargetX(Ostlin& t) {
    return t.actionValues[1];
}

// From the floor the glide always climbs, to 150 or more. In the air it either heads for height 0
// and marks the low ending, or picks a height from 50 up.
void ChooseGlideTarget(Ostlin& t) {
    if (t.y <= t.GetFloorHeight()) {
        EndsLow(t) = 0;
        TargetY(t) = Roll(100) + 150.0f;
    } else if (RandomInt(100) <= 50) {
        EndsLow(t) = 1;
        TargetY(t) = 0.0f;
    } else {
        EndsLow(t) = 0;
        TargetY(t) = Roll(250) + 50.0f;
    }
    TargetX(t) = Roll(1080) + 100.0f;
    // Set after the target, because UpdateGlide multiplies by facing to get a forward speed.
    t.facing = TargetX(t) >= t.x ? 1 : -1;
}

void StartStorm(Ostlin& t) {
    StoryStep(t) = static_cast<std::int16_t>(RandomInt(3) + 1);
    StoryTimer(t) = 0;
    t.SetAction(kSpikeStorm);
}

// The ending depends on height and story timer. At a timer of 300, a low glide falls and a high
// one fires the barrage if the opponent stands. A low glide needs the timer at 0 or less for the
// storm, a high one needs 600 or more.
void EndGlide(Ostlin& t) {
    constexpr std::int16_t kStormAfterPhase = 600;
    if (EndsLow(t) == 1) {
        if (StoryTimer(t) <= 0) {
            StartStorm(t);
        } else {
            t.SetAction(kFall);
        }
        return;
    }
    if (!OpponentStanding(t)) {
        t.SetAction(kFall);
    } else if (StoryTimer(t) >= kStormAfterPhase) {
        StartStorm(t);
    } else {
        t.SetAction(kAirSpikeBarrage);
    }
}

void UpdateGlide(Ostlin& t) {
    if (t.StepAnimation()) {
        EndGlide(t);
        return;
    }
    // The target must be chosen before the block below steers by it in the same frame.
    if (PartStarted(t, 1)) ChooseGlideTarget(t);
    if (t.part == 1) {
        // Covers 5% of the remaining distance each frame, so the glide slows as it nears and about
        // 5% is left after 60 frames. vx counts forward from the facing: from x 700 to 300 with
        // facing -1 it is -1 * -400 * 0.05 = 20.
        t.vx = t.facing * (TargetX(t) - t.x) * 0.05f;
        t.vy = (TargetY(t) - t.y) * 0.05f;
        if (t.partTicks >= 60) t.NextPart();
    } else if (t.part == 2) {
        t.vx *= 0.92f;
        t.vy *= 0.92f;
    }
}

// 720, 721 ----------------------------------------------------------------------------
std::int16_t& Interval(Ostlin& t) {
    return t.actionCounters[0];
}
std::int16_t& VolleysLeft(Ostlin& t) {
    return t.actionCounters[1];
}
std::int16_t& Pieces(Ostlin& t) {
    return t.actionCounters[2];
}
float& Spread(Ostlin& t) {
    return t.actionValues[0];
}
float& Groups(Ostlin& t) {
    return t.actionValues[1];
}

struct VolleyLevel {
    std::int16_t interval, volleys, pieces;
    float groups, spread;
};
// Columns are interval, volleys, pieces, groups and spread. A single group needs no spread; the
// upper two levels fire three groups 15 degrees apart.
constexpr std::array<VolleyLevel, kDifficultyCount> kSpikeLevels = {
    {{90, 2, 3, 1, 0}, {75, 2, 3, 1, 0}, {75, 3, 3, 3, 15}, {60, 3, 4, 3, 15}}};
constexpr std::array<VolleyLevel, kDifficultyCount> kBombLevels = {
    {{90, 2, 6, 1, 0}, {75, 2, 10, 1, 0}, {70, 3, 12, 1, 0}, {60, 3, 15, 1, 0}}};

// Both kinds throw object 910. pieceKind is the part it starts in: 5 is the falling spike, 6 the
// bomb with the fuse.
struct Volleys {
    const std::array<VolleyLevel, kDifficultyCount>* levels;
    float pieceKind;
    bool hovering;
};
constexpr Volleys kSpikeVolleyKind{&kSpikeLevels, 5.0f, false};
constexpr Volleys kBombVolleyKind{&kBombLevels, 6.0f, true};
constexpr float kVolleyOrbHeight = 100.0f;
constexpr float kPieceReach = 50.0f;
constexpr std::int16_t kBombHoverTimer = 120;

void Volley(Ostlin& t, const Volleys& kind) {
    // Counted down before firing, so the caller sees 0 right after the last volley and moves on.
    --VolleysLeft(t);
    t.AimAtOpponent(360.0f, -360.0f);
    const int groups = static_cast<int>(Groups(t));
    const int pieces = Pieces(t);
    for (int i = 0; i < groups; ++i) {
        t.PlayCharacterSound(kSoundVolley);
        // Centres the groups on the aim: three groups with a spread of 15 give -15, 0 and 15, and
        // a single group gives 0.
        const float offset = (static_cast<float>(i) - (Groups(t) - 1.0f) / 2.0f) * Spread(t);
        for (int j = 0; j < pieces; ++j) {
            // The step is a whole-number division, so a piece count should divide 360 or the ring
            // closes unevenly. The counts in use do: 4 gives 90, 15 gives 24. With no pieces the
            // loop never reaches the division.
            const float h = t.aimAngle() + offset + static_cast<float>(j * (360 / pieces));
            const float x = t.x + t.facing * CosDeg(-h) * kPieceReach;
            const float y = t.y + kVolleyOrbHeight + SinDeg(-h) * kPieceReach;
            SpawnPair(t, kObjectBomb, h, 10.0f, kind.pieceKind, x, y, x, y);
        }
    }
}

void UpdateVolleys(Ostlin& t, const Volleys& kind) {
    if (kind.hovering) {
        DriftToStageCentre(t);
    } else {
        // When FollowFloor takes over the frame, neither the animation nor the firing advances.
        if (t.FollowFloor()) return;
        if (t.part <= 1) {
            t.vx *= 0.98f;
            t.vy *= 0.98f;
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kHover);
        // Only the bomb volleys set the story timer; after the spikes the hover keeps the value it
        // had.
        if (kind.hovering) StoryTimer(t) = kBombHoverTimer;
        return;
    }
    if (PartStarted(t, 1)) {
        // Three zero parameters start object 910 in part 0, the orb, which stays above the fighter
        // while this action is in part 0 or 1.
        Spawn(t, kObjectBomb, t.x, t.y + kVolleyOrbHeight, kLayerFront, {0.0f, 0.0f, 0.0f});
        const VolleyLevel& level = ByDifficulty(*kind.levels);
        Interval(t) = level.interval;
        VolleysLeft(t) = level.volleys;
        Pieces(t) = level.pieces;
        Groups(t) = level.groups;
        Spread(t) = level.spread;
    }
    if (t.part == 1) {
        // An interval not yet set (the sequence reached without entering it) fires nothing.
        if (VolleysLeft(t) > 0 && Interval(t) > 0 && t.partTicks % Interval(t) == 0) {
            // Fires on multiples of the interval: with 60 and three volleys, the shots are 60
            // ticks apart.
            Volley(t, kind);
            if (VolleysLeft(t) == 0) t.NextPart();
        }
    } else if (t.part == 2 && t.partTicks >= 120) {
        // The sequence after the last volley is held for at least 120 ticks before the closing
        // one.
        t.NextPart();
    }
}

void EnterSpikeVolleys(Ostlin& t) {
    // The bomb volleys have no enter function, so they keep the speed they arrive with and drift
    // from there.
    t.StopMotion();
}
void UpdateSpikeVolleys(Ostlin& t) {
    UpdateVolleys(t, kSpikeVolleyKind);
}
void UpdateBombVolleys(Ostlin& t) {
    UpdateVolleys(t, kBombVolleyKind);
}

// 725 ---------------------------------------------------------------------------------
void UpdateHover(Ostlin& t) {
    t.FaceOpponent();
    DriftToStageCentre(t);
    // Restarts itself when the animation ends, so the hover lasts until something else changes the
    // action.
    if (t.StepAnimation()) t.SetAction(kHover);
}

// 730-733: held poses; nothing runs them per frame.
void EnterPose(Ostlin& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.StopMotion();
}
void EnterPoseClearingValue(Ostlin& t) {
    // The second and last poses also start with work value 1 at zero; the other two keep what the
    // previous action left in it.
    t.actionValues[0] = 0.0f;
    EnterPose(t);
}
void HoldPose(Ostlin&) {}

// 770 ---------------------------------------------------------------------------------
constexpr int kDeclareFrame = 3;
constexpr int kSpellBackdrop = 0;

void UpdatePhaseStart(Ostlin& t) {
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    // Tied to one frame of sequence 0, so the phase starts once per run of the action. If the
    // action is cut short before that frame, the phase does not start here.
    if (FrameStarted(t, 0, kDeclareFrame)) StartStoryPhase(t, kSpellBackdrop);
}

constexpr Ostlin::Entry kEntries[] = {
    {kGlide, kGlide, nullptr, UpdateGlide},
    {kSpikeVolleys, kSpikeVolleys, EnterSpikeVolleys, UpdateSpikeVolleys},
    {kBombVolleys, kBombVolleys, nullptr, UpdateBombVolleys},
    {kHover, kHover, nullptr, UpdateHover},
    {kPoseFirst, kPoseFirst, EnterPose, HoldPose},
    {kPoseSecond, kPoseSecond, EnterPoseClearingValue, HoldPose},
    {kPoseThird, kPoseThird, EnterPose, HoldPose},
    {kPoseLast, kPoseLast, EnterPoseClearingValue, HoldPose},
    {kPhaseStart, kPhaseStart, nullptr, UpdatePhaseStart},
};

}  // namespace story_volleys
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> StoryVolleyActions() {
    return story_volleys::kEntries;
}

}  // namespace ostlin
