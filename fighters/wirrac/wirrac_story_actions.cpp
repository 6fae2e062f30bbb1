// Wirrac's story actions: the pattern's declaration 770, the rolling orb 710, the leap with
// its floor wave 720, the anchor fan 730 and the volley 731; the scripted drop 780, the
// stamps 781 / 782, the camera rise 788, and the drops 795, 797 and 798 of the scenes.
#include <algorithm>

#include "battle/character/scene_script_steps.h"
#include "battle/character/script_event_services.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_actions_local {

using namespace wirrac;
using namespace fighter_kit;

constexpr int kSoundDeclare = 23;
constexpr int kSoundLanding = 30;
constexpr int kSoundHeavyStamp = 12;
constexpr int kSoundDropCall = 50;
constexpr float kSegmentWidth = 160.0f;
constexpr float kCameraX = 640.0f;
constexpr std::int32_t kLeapTickLimit = 240;

void Stop(Wirrac& t) {
    t.StopMotion();
    t.gravity = 0.0f;
}

// 700 takes over from the story actions as they are: no set-up at all.
void EnterStoryStand(Wirrac&) {}

// 770: the pattern's card declared on 0:7, with the story weather's banner on the lifting
// stage and the spell backdrop elsewhere.
void UpdateDeclaration(Wirrac& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (!FrameStarted(t, 0, 7)) return;
    DeclarePatternCard(t);
    if (CurrentStoryStage() == kLiftingStage) {
        ShowWeatherBanner(kStoryWeather);
    } else {
        t.ShowSpellBackground(kSpellBackdropPicture, -1);
    }
}

// 710: the orb rolls out as part 1 begins; part 1 holds 60 ticks.
void UpdateRollingOrb(Wirrac& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) SpawnAt(t, kObjectRollingOrb, 80.0f, 115.0f, {0.0f, 0.0f, 0.0f});
    if (t.part == 1 && t.partTicks >= 60) t.NextPart();
}

// 720: a leap onto the opponent (part 1, until it is within 20 of it after 30 ticks), a
// hover (2), the drop at 40 (3) and the landing (4), whose rings raise the floor segments
// about the one it landed on, one ring every 10 ticks. A leap that cannot reach the opponent
// (a raised segment or a wall in the way) goes on where it stands, or after 240 ticks.
void EnterFloorWave(Wirrac& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
    t.storyJumpVelocityY = 25.0f;
    t.storyJumpVelocityX = t.target ? std::abs(t.x - t.target->x) / 45.0f : 0.0f;
    t.storyJumpGravity = 0.5555556f;
    ScriptedCounter(t) = 0;
    StoryStage(t) = 0;
    LandingSegment(t) = 0;
    BossPhase(t) = 0;
}

struct FloorRings {
    std::uint32_t height;
    std::int16_t rings;
};

// Ring 0 levels the landing segment; ring r raises the r-th segment on each side to a
// random height (the higher side drawn first).
void RaiseRing(Wirrac& t) {
    const FloorRings limit =
        ByDifficulty<FloorRings>({FloorRings{150, 2}, {250, 6}, {375, 7}, {500, 7}});
    std::int16_t& ring = BossPhase(t);
    if (StoryStage(t) % 10 == 1 && ring <= limit.rings) {
        t.PlayCharacterSound(kSoundWave);
        ShakeCamera(4.0f);
        const int landing = LandingSegment(t);
        if (ring == 0) {
            t.segmentHeights[static_cast<std::size_t>(landing)] = 0.0f;
        } else {
            if (landing + ring < Wirrac::kFloorSegments) {
                t.segmentHeights[static_cast<std::size_t>(landing + ring)] = Roll(limit.height);
            }
            if (landing - ring >= 0) {
                t.segmentHeights[static_cast<std::size_t>(landing - ring)] = Roll(limit.height);
            }
        }
        ++ring;
    }
    ++StoryStage(t);
}

// The eight segments 961 under the stage, once.
void RaiseWaveSegments(Wirrac& t) {
    if (t.floorSegmentsUp) return;
    t.floorSegmentsUp = 1;
    for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
        Spawn(t, kObjectWaveSegment, kSegmentWidth * k + 80.0f, 0.0f, kLayerBack,
              {0.0f, 0.0f, static_cast<float>(k)});
    }
}

void LandWave(Wirrac& t) {
    StoryStage(t) = 1;
    LandingSegment(t) = static_cast<std::int16_t>(
        std::clamp(static_cast<int>(t.x / kSegmentWidth), 0, Wirrac::kFloorSegments - 1));
    RaiseWaveSegments(t);
    t.StopMotion();
    PutOnFloor(t);
    ShakeCamera(5.0f);
    LandingDust(t);
    t.NextPart();
}

void EndFloorWave(Wirrac& t) {
    t.FaceOpponent();
    if (Roll(100) < 51.0f && OpponentStanding(t)) {
        t.SetAction(kStoryFloorWave);
        return;
    }
    t.SetAction(kStoryHop);
    t.storyJumpVelocityX = -5.0f - static_cast<float>(RollSigned(15));
    t.storyJumpVelocityY = 10.0f;
    t.storyJumpGravity = 0.6f;
}

// Leaping into a stage wall or a raised floor segment the fighter cannot climb.
bool LeapBlocked(const Wirrac& t) {
    const float dx = t.vx * static_cast<float>(t.facing);
    return static_cast<float>(t.CheckWall()) * dx < 0.0f || IsBlockedAheadAt(t.x, t.y, dx);
}

bool LeapEnds(const Wirrac& t) {
    const float dx = t.target ? t.x - t.target->x : 0.0f;
    if (t.partTicks >= 30 && dx * dx <= 400.0f) return true;
    return t.IsLanding() || LeapBlocked(t) || t.partTicks >= kLeapTickLimit;
}

void UpdateFloorWave(Wirrac& t) {
    if (t.part == 1) {
        t.vy -= t.gravity;
        if (LeapEnds(t)) {
            t.StopMotion();
            t.NextPart();
        }
    } else if (t.part == 3) {
        t.vy = -40.0f;
        if (t.IsLanding()) LandWave(t);
    } else if (t.part == 4) {
        PutOnFloor(t);
    }
    if (StoryStage(t) > 0) RaiseRing(t);
    if (t.StepAnimation()) {
        EndFloorWave(t);
        return;
    }
    if (PartStarted(t, 1)) {
        t.FaceOpponent();
        t.vx = t.storyJumpVelocityX;
        t.vy = t.storyJumpVelocityY;
        t.gravity = t.storyJumpGravity;
    }
    if (PartStarted(t, 2)) t.StopMotion();
}

// 730: two anchors every 5 ticks of part 1, a pair a slot, up to six pairs each further out;
// part 1 lasts 120 ticks, then the volley 731.
void EnterAnchorFan(Wirrac& t) {
    t.FaceOpponent();
    t.hitResult = 0;
    t.StopMotion();
    ScriptedCounter(t) = 0;
    ScriptedValue(t) = 0.0f;
}

void UpdateAnchorFan(Wirrac& t) {
    if (StepEndsIn(t, kStoryVolley)) return;
    if (t.part != 1) return;
    float& value = ScriptedValue(t);
    if (ScriptedCounter(t) % 5 == 0 && value <= 5.0f) {
        const float ahead = 200.0f * value + Roll(100) + 200.0f;
        Spawn(t, kObjectAnchor, t.x + t.facing * ahead, -100.0f, kLayerFront,
              {value, 0.0f, kAnchorEmerging});
        const float behind = 200.0f * value + Roll(100) + 200.0f;
        Spawn(t, kObjectAnchor, t.x - t.facing * behind, -100.0f, kLayerFront,
              {value + 6.0f, 0.0f, kAnchorEmerging});
        value += 1.0f;
    }
    if (ScriptedCounter(t) > 119) {
        t.NextPart();
    } else {
        ++ScriptedCounter(t);
    }
}

// 731: the volley's emitter on 0:8, held through part 1 (180 ticks) and part 2 (120), then a
// hop: on when the wall is far behind, else back.
void EnterVolley(Wirrac& t) {
    t.StopMotion();
    ScriptedCounter(t) = 0;
    StoryStage(t) = 0;
    BossPhase(t) = 0;
    AttackMode(t) = 0;
}

void HopAfterVolley(Wirrac& t) {
    t.FaceOpponent();
    t.SetAction(kStoryHop);
    t.storyJumpVelocityY = 15.0f;
    t.storyJumpGravity = 0.6f;
    const bool roomAhead = (t.facing > 0 && t.x < 480.0f) || (t.facing < 0 && t.x > 800.0f);
    t.storyJumpVelocityX =
        roomAhead ? 10.0f + Roll(10) : -5.0f - static_cast<float>(RollSigned(15));
}

void UpdateVolley(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (t.StepAnimation()) {
        HopAfterVolley(t);
        return;
    }
    if (FrameStarted(t, 0, 8))
        SpawnAt(t, kObjectAnchor, 70.0f, 115.0f, {-10.0f, 20.0f, kAnchorVolley});
    if ((t.part == 1 && t.partTicks >= 180) || (t.part == 2 && t.partTicks >= 120)) t.NextPart();
}

// 780: dropped in from above at 5, landing with a shake into part 1; part 2 holds 20 ticks.
void UpdateScriptedDrop(Wirrac& t) {
    if (t.part == 0) {
        t.vy = -5.0f;
        if (t.IsLanding()) {
            ShakeCamera(5.0f);
            t.PlayCharacterSound(kSoundStamp);
            LandingDust(t);
            t.NextPart();
            t.StopMotion();
            PutOnFloor(t);
        }
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 5)) t.PlayCharacterSound(kSoundDropCall);
    if (t.part == 2 && t.partTicks >= 20) t.NextPart();
}

// 781 / 782: the stamp that splashes the floor both ways and shakes the stage.
void Stamp(Wirrac& t, int frame, int sound) {
    if (!FrameStarted(t, 0, frame)) return;
    SplashBothWays(t, t.x, t.y);
    ShakeCamera(10.0f);
    t.PlayCharacterSound(sound);
}

void UpdateStamp(Wirrac& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    Stamp(t, 11, kSoundWave);
}

void UpdateHeavyStamp(Wirrac& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    Stamp(t, 9, kSoundHeavyStamp);
    if (t.part == 1 && t.partTicks >= 60) t.NextPart();
}

// 788: the camera rises 4 a tick to 480 and holds there, which signals the scene; the pose
// holds still.
void EnterCameraRise(Wirrac& t) {
    ScriptedCounter(t) = 0;
}

void UpdateCameraRise(Wirrac& t) {
    std::int16_t& height = ScriptedCounter(t);
    LockCameraX(true, kCameraX);
    LockCameraY(true, height);
    height = static_cast<std::int16_t>(height + 4);
    if (height >= 480) {
        height = 480;
        t.scriptLanded = 1;
    }
}

// 795, 797, 798: a fall at 15 landing with a shake into part 1, then the hop of part 2 (up
// at 6) landing into part 4, 797 on x 480 and 798 on x 800.
void EnterDrop(Wirrac& t) {
    ScriptedCounter(t) = 0;
    t.vx = 0.0f;
    t.vy = -15.0f;
    t.gravity = 0.5f;
}

void RunDrop(Wirrac& t, float landX) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.NextPart();
            PutOnFloor(t);
            t.StopMotion();
            ShakeCamera(5.0f);
            LandingDust(t);
            t.PlayCharacterSound(kSoundStamp);
        }
    } else if (t.part == 2 || t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(4);
            PlayCommonSound(kSoundLanding);
            if (landX > 0.0f) t.x = landX;
        }
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 2)) {
        t.vy = 6.0f;
        t.gravity = 0.5f;
    }
}

void UpdateDrop(Wirrac& t) {
    RunDrop(t, -1.0f);
}
void UpdateEnterLeft(Wirrac& t) {
    RunDrop(t, 480.0f);
}
void UpdateEnterRight(Wirrac& t) {
    RunDrop(t, 800.0f);
}

constexpr Wirrac::Entry kStoryActionEntries[] = {
    {kStoryStand, kStoryStand, EnterStoryStand, nullptr},
    {kStoryRollingOrb, kStoryRollingOrb, nullptr, UpdateRollingOrb},
    {kStoryFloorWave, kStoryFloorWave, EnterFloorWave, UpdateFloorWave},
    {kStoryAnchorFan, kStoryAnchorFan, EnterAnchorFan, UpdateAnchorFan},
    {kStoryVolley, kStoryVolley, EnterVolley, UpdateVolley},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryScriptedDrop, kStoryScriptedDrop, Stop, UpdateScriptedDrop},
    {kStoryStamp, kStoryStamp, nullptr, UpdateStamp},
    {kStoryHeavyStamp, kStoryHeavyStamp, nullptr, UpdateHeavyStamp},
    {kStoryCameraRise, kStoryCameraRise, EnterCameraRise, UpdateCameraRise},
    {kStoryDrop, kStoryDrop, EnterDrop, UpdateDrop},
    {kStoryEnterLeft, kStoryEnterLeft, EnterDrop, UpdateEnterLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterDrop, UpdateEnterRight},
};

}  // namespace wirrac_story_actions_local
}  // namespace

std::int32_t wirrac::CurrentStoryStage() {
    IScriptEventServices* services = GetScriptEventServices();
    return services ? services->CurrentStage() : 0;
}

void wirrac::ShowWeatherBanner(std::int32_t weather) {
    if (IScriptEventServices* services = GetScriptEventServices()) services->ShowWeather(weather);
}

void wirrac::DeclarePatternCard(Wirrac& t) {
    using namespace wirrac_story_actions_local;
    t.cardDeclared = 1;
    t.DeclareCard(-1);
    t.RestoreFullHealth();
    StoryCounter(t) = 0;
    t.aiStep() = 1;
    t.aiState() = 0;
    t.aiTimer() = 0;
    StoryLatch(t) = 0;
    t.aiFrameRoll() = 0;
    PlayCommonSound(kSoundDeclare);
}

std::int32_t wirrac::FrontPattern(const Wirrac& t) {
    return t.hand.empty() ? -1 : static_cast<std::int32_t>(t.hand.front().cardId);
}

void wirrac::LandingDust(Wirrac& t) {
    ChunkBurst(t, 8, 45.0f, t.x, t.y, 20.0f, kAuraDust);
}

std::span<const Wirrac::Entry> wirrac::StoryActions() {
    return wirrac_story_actions_local::kStoryActionEntries;
}
