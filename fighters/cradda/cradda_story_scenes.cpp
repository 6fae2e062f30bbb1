// Cradda's scene actions and scenario events: the dash 707 and hop back 708 (the kit's story
// moves), the performance 780 whose part the event picks (a drop from above that sends the
// opponent into its strike, steps, hops at the opponent and back to her mark), the strike
// 788 with its splash and impact, the fall 795 and the slide and hop back 797/798; and her
// answers to the scenario's events over the shared ones.
#include <algorithm>
#include <cmath>

#include "battle/character/common_script_events.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_scenes_local {

using namespace cradda;
using namespace fighter_kit;

// Scripted scenes run here in two layers. The event table at the end places her and picks an
// action and often a starting part; the action's update then moves her, and a landing leads to the
// next part or action. The performance and the strike are linked: the drop puts the opponent into
// a strike, and the hop in parts 9 and 10 lands in her own. Speeds and gravity are set when a part
// or frame begins and used by the updates that follow, so the order inside UpdatePerformance
// matters.
constexpr int kSoundLanding = 3;
constexpr std::int32_t kEffectLanding = 3;
constexpr int kSoundSceneStart = 5;
constexpr int kSoundStrikeSplash = 11;
constexpr int kSoundStrikeImpact = 41;
constexpr std::int16_t kOpponentStrikePart = 25;
constexpr std::int16_t kStrikeAfterHop = 4;
constexpr std::int16_t kStrikeWaitPart = 7;
constexpr int kStompCardIndex = 2;
constexpr float kMark = 800.0f;

void EnterDash(Cradda& t) {
    t.StopMotion();
}
void UpdateDash(Cradda& t) {
    UpdateStoryDash(t);
}
void EnterHopBack(Cradda& t) {
    t.StopMotion();
    t.actionCounters[0] = 0;
}
void UpdateHopBack(Cradda& t) {
    UpdateStoryHopBack(t);
}

// True when it landed: stopped on the floor.
bool Fell(Cradda& t) {
    // Uses the gravity that StartPerformancePart stored when parts 5, 9 or 12 began; the parts
    // after them in the same hop rely on that value.
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    return true;
}

void BrakeToZero(Cradda& t, float step) {
    // Stops exactly at 0 from either side: 2.0 with a step of 0.75 goes 1.25, 0.5, 0.
    t.vx = t.vx > 0.0f ? std::max(t.vx - step, 0.0f) : std::min(t.vx + step, 0.0f);
}

// Part 1, the drop from above: on landing the opponent strikes (its 788 at part 25).
bool DropLanded(Cradda& t) {
    // The fall gains 0.5 a frame up to 20. From rest at y 1000, where event 400 puts her, a floor
    // at 0 is about 70 frames away.
    t.vy = std::max(t.vy - 0.5f, -20.0f);
    if (!t.IsLanding()) return false;
    t.facing = -1;
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(2);
    // The opponent's own action of that number is started, at its part 25; without a target her
    // landing goes on alone.
    if (t.target) t.target->SetActionAtPart(kSceneStrike, kOpponentStrikePart);
    PlayCommonSound(kSoundLanding);
    Effect(t, kEffectLanding, t.x, t.y);
    return true;
}

// True when the frame's program stops (landed into another part or action).
bool RunPerformancePart(Cradda& t) {
    switch (t.part) {
        case 1:
            return DropLanded(t);
        case 3:
            if (t.frame <= 2) {
                BrakeToZero(t, 0.75f);
            } else {
                // Frame 3 sets vx to -9 in StartPerformancePart. It then eases by 0.2 an update
                // through frame 8 and by 0.75 after that, held at 0 so that she doesn't slide
                // forward.
                t.vx = std::min(t.vx + (t.frame <= 8 ? 0.2f : 0.75f), 0.0f);
            }
            return false;
        case 4:
            BrakeToZero(t, 0.75f);
            return false;
        case 5:
        case 6:
            if (!Fell(t)) return false;
            t.GotoPart(7);
            return true;
        case 7:
            t.vx = std::max(t.vx - 0.35f, 0.0f);
            return false;
        case 9:
        case 10:
            if (!Fell(t)) return false;
            t.SetActionAtPart(kSceneStrike, kStrikeAfterHop);
            return true;
        case 12:
        case 13:
        case 14:
            if (!Fell(t)) return false;
            // Snaps to the mark, removing what the hop's rounded flight left over.
            t.x = kMark;
            t.GotoPart(15);
            return true;
        default:
            return false;
    }
}

void StartPerformancePart(Cradda& t) {
    // When the sequence runs on into one of these parts the scene is over, for instance from part
    // 2, after the drop, into 3. Events 401, 405, 406 and 410 start at 3, 4, 8 and 16 themselves,
    // so these numbers end one stretch and begin another.
    for (const std::int16_t stand : {3, 4, 8, 16, 17}) {
        if (PartStarted(t, stand)) {
            t.SetAction(kStoryStand);
            return;
        }
    }
    if (PartStarted(t, 5)) {
        const float gap = t.target ? std::abs(t.target->x - t.x) : 0.0f;
        // With vy 8.5 and gravity 0.5 the hop lasts about 34 frames, so this speed lands her 125
        // short of the opponent: a gap of 465 gives 10 a frame. A gap under 125, or no target,
        // gives a hop on the spot.
        t.vx = std::max(gap - 125.0f, 0.0f) / 34.0f;
        t.vy = 8.5f;
        t.gravity = 0.5f;
    }
    if (PartStarted(t, 9)) {
        t.vx = 0.0f;
        t.vy = 8.0f;
        t.gravity = 1.0f;
    }
    if (PartStarted(t, 12)) {
        // vy 12 and gravity 0.3 give a flight of about 80 frames. The sign counts on her facing
        // left, as event 407 sets it: from x 1200 the speed is 5 forward, from 400 it is -5, and
        // both end at 800.
        t.vx = (t.x - kMark) / 80.0f;
        t.vy = 12.0f;
        t.gravity = 0.3f;
    }
    if (FrameStarted(t, 3, 3)) t.vx = -9.0f;
    if (FrameStarted(t, 16, 3)) t.vx = -2.0f;
}

void UpdatePerformance(Cradda& t) {
    // Movement comes first, then the sequence step, then the settings of a part that the step has
    // begun. A landing has already changed part or action, so the rest is skipped for that update.
    if (RunPerformancePart(t)) return;
    if (StepEndsIn(t, kStoryStand)) return;
    StartPerformancePart(t);
}

void UpdateStrike(Cradda& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 6, 5)) {
        t.PlayCharacterSound(kSoundStrikeSplash);
        SpawnAt(t, kObjectWater, FramePointPosition(t, kEffectPoint), {0.0f, 0.0f, 7.0f});
    }
    if (FrameStarted(t, 6, 12)) {
        ShakeCamera(10.0f);
        // A level above 0 in this skill slot selects part 5 of the impact object, otherwise part
        // 0; the part travels as the third parameter.
        const float part = t.effectiveSkillLevels[kStompCardIndex] > 0 ? 5.0f : 0.0f;
        Spawn(t, kObjectImpactSplash, t.x, t.y, kLayerBack, {0.0f, 0.0f, part});
        t.PlayCharacterSound(kSoundStrikeImpact);
    }
}

void UpdateFall(Cradda& t) {
    UpdateStoryDrop(t, false);
}

// 798 starts at rest, unlike the kit's run-in from the right.
void EnterHopBackScene(Cradda& t) {
    t.PlayCharacterSound(kSoundSceneStart);
    t.StopMotion();
}

constexpr Cradda::Entry kStorySceneEntries[] = {
    {kStoryDash, kStoryDash, EnterDash, UpdateDash},
    {kStoryHopBack, kStoryHopBack, EnterHopBack, UpdateHopBack},
    {kScenePerformance, kScenePerformance, nullptr, UpdatePerformance},
    {kSceneStrike, kSceneStrike, nullptr, UpdateStrike},
    {kSceneFall, kSceneFall, nullptr, UpdateFall},
    {kSceneSlide, kSceneSlide, [](Cradda& t) { EnterStoryRunIn(t, kSoundSceneStart); },
     [](Cradda& t) { UpdateStoryRunIn(t, 480.0f, kStand, -3.5f); }},
    {kSceneHopBack, kSceneHopBack, EnterHopBackScene,
     [](Cradda& t) { UpdateStoryRunIn(t, 800.0f, kStoryStand, -3.5f); }},
};

// The scenario's events.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};
constexpr std::int16_t kSceneRise = 796;
constexpr std::int32_t kSceneWeather = 1;

bool ReleaseCameraInsideWalls(Cradda& t) {
    LockCameraX(false, 640.0f);
    LockCameraY(false, 0.0f);
    LockCameraZoom(false, 1.0f);
    t.stageBound = 1;
    return false;
}

bool PerformFrom(Cradda& t, std::int16_t part, bool faceLeft) {
    // With faceLeft false the facing she already has is kept; she is not turned right.
    if (faceLeft) t.facing = -1;
    t.SetActionAtPart(kScenePerformance, part);
    return false;
}

bool StrikeFrom(Cradda& t, std::int16_t part) {
    t.SetActionAtPart(kSceneStrike, part);
    return false;
}

bool Rise(Cradda& t) {
    t.SetAction(kSceneRise);
    return false;
}

// A handler that returns false is finished at once, while a waiting one returns true until its
// condition holds: 409 does so until she is in part 7 of the strike. The handlers that place her
// write the position before they start the action.
constexpr ScriptEventAnswer<Cradda> kEvents[] = {
    {3, ReleaseCameraInsideWalls},
    {9,
     [](Cradda& t) {
         return EnterScene(t, {kSceneFall, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f});
     }},
    {50,
     [](Cradda& t) {
         return EnterScene(t, {kSceneSlide, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f});
     }},
    {101,
     [](Cradda& t) {
         t.x = 640.0f;
         t.y = 600.0f;
         t.SetAction(kScenePerformance);
         return false;
     }},
    {102, [](Cradda& t) { return WaitForStoryStand(t); }},
    {103, [](Cradda& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {105, [](Cradda& t) { return DropBeforeOpponent(t); }},
    {106, [](Cradda& t) { return WaitForStoryStand(t); }},
    {107,
     [](Cradda& t) {
         t.actionCounters[2] = 1;
         return false;
     }},
    {110, Rise},
    {111, [](Cradda& t) { return WaitForStoryStand(t); }},
    {113, [](Cradda& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {120,
     [](Cradda& t) {
         // Same rise as event 110, but turned to the right first.
         t.facing = 1;
         return Rise(t);
     }},
    {121, [](Cradda& t) { return WaitForStoryStand(t); }},
    {400,
     [](Cradda& t) {
         t.x = 560.0f;
         t.y = 1000.0f;
         return PerformFrom(t, 1, true);
     }},
    {401, [](Cradda& t) { return PerformFrom(t, 3, true); }},
    {402, [](Cradda& t) { return StrikeFrom(t, 0); }},
    {403, [](Cradda& t) { return StrikeFrom(t, 2); }},
    {404, [](Cradda& t) { return StrikeFrom(t, 4); }},
    {405, [](Cradda& t) { return PerformFrom(t, 4, false); }},
    {406, [](Cradda& t) { return PerformFrom(t, 8, false); }},
    {407, [](Cradda& t) { return PerformFrom(t, 11, true); }},
    {408, [](Cradda& t) { return StrikeFrom(t, 6); }},
    {409, [](Cradda& t) { return !(t.action == kSceneStrike && t.part == kStrikeWaitPart); }},
    {410, [](Cradda& t) { return PerformFrom(t, 16, true); }},
    {499,
     [](Cradda&) {
         // Puts the backdrop back to its unscrolled place.
         SetBackgroundOffset(0.0f, 0.0f);
         return false;
     }},
};

}  // namespace cradda_story_scenes_local
using namespace cradda_story_scenes_local;
}  // namespace

bool Cradda::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}

namespace cradda {

std::span<const Cradda::Entry> StorySceneActions() {
    return kStorySceneEntries;
}

}  // namespace cradda
