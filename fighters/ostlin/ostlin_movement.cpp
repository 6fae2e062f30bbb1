// Ostlin's movement below action 300: the framework's programs with Ostlin's numbers, but
// its own jumps and high jumps, which glide.
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {

using namespace ostlin;
using namespace fighter_kit;

// The framework's programs take this table as a template argument, while the gliding jumps below
// read jump, highJumps and the high-jump limits from it directly. The order in highJumps matters:
// entries 0, 1 and 2 belong to 208, 209 and 210.
constexpr MovementNumbers kMovement = {
    // The first step of a walk is slower than the walk itself.
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 6.5f,
    .walkBack = -6.5f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = true,
    .jump =
        {.speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -5.0f, .vy = 16.0f, .gravity = 0.75f},
    .fallGravity = 0.6f,
    // Launched as part 1 starts, landing into part 3.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 3,
                    .speed = 15.5f,
                    .vy = 6.0f,
                    .gravity = 0.4f,
                    .face = {3, 2}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 3,
                 .speed = 15.5f,
                 .vy = 6.0f,
                 .gravity = 0.4f,
                 .face = {3, 2}},
    .getUpFace = {0, 8},
    // The runs launch as part 1 starts.
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {1, 0},
             .speed = 11.5f,
             .releaseFrames = 5,
             .maxFrames = 60},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    // The back dash slides along the floor, leaving part 2 after its 12th tick.
    .backDash = {.speed = -11.5f,
                 .vy = 0.0f,
                 .gravity = 0.0f,
                 .fall = 0.0f,
                 .slideBrake = 0.75f,
                 .puffHeight = 80.0f,
                 .end = BackStepEnd::kStopMotion,
                 .part2Ticks = 11},
    .guardCancelBackStep = {.speed = -14.0f,
                            .vy = 4.0f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = BackStepEnd::kStopXAndGravity,
                            .launchOnce = true},
    .airDashForward = {.launch = {1, 0},
                       .speed = 11.5f,
                       .vy = 4.0f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {1, 0},
                    .speed = -11.5f,
                    .vy = 4.0f,
                    .gravity = 0.5f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -11.0f,
                           .vy = 4.0f,
                           .gravity = 0.5f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 2,
                           .dustLastPart = kAnyLaterPart,
                           .face = kNever,
                           .fallsFromPart = 1},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 11.0f,
                              .vy = 4.0f,
                              .gravity = 0.5f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.85f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true},
                  {3.0f, 22.5f, false, true},
                  {10.0f, 16.0f, false, true, 0.7f},
                  {0.0f, 22.5f, false, true},
                  {10.0f, 18.0f, false, true},
                  {-10.0f, 18.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    .flight = {.turn = 0.5f,
               .turnClear = 1.5f,
               .clampTurn = false,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .flightLandingBrake = 0.75f,
};

// 6, 7, 8: take-off in part 0, then a gliding flight until landing.
void UpdateGlidingJump(Ostlin& t, float speed) {
    // Part 0 is still on the floor. Without carried momentum the fighter is held still until the
    // launch, and a true FollowFloor ends the tick because the floor is gone.
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        if (!t.momentumFlag) t.StopMotion();
    } else {
        // Gravity comes before the drift so that the drift can cap the new fall speed. Launched at
        // 16 with gravity 0.75, vy is -1.25 after 23 ticks; the 24th makes it -2, which the drift
        // lifts to -1.5, and there it stays while the glide lasts.
        t.vy -= t.gravity;
        // True means the action has already changed to the fast fall, so nothing more of this jump
        // may run.
        if (t.UpdateAirDrift()) return;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    t.StepAnimation();
    // Tested after the step, so the launch falls on the tick that enters part 1, and gravity first
    // acts on the next one. Carried momentum ends here because the jump sets its own speed.
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(speed);
        t.vy = kMovement.jump.vy;
        t.gravity = kMovement.jump.gravity;
        t.momentumFlag = 0;
    }
}
void UpdateJumpUp(Ostlin& t) {
    UpdateGlidingJump(t, kMovement.jump.speedUp);
}
void UpdateJumpForward(Ostlin& t) {
    UpdateGlidingJump(t, kMovement.jump.speedForward);
}
void UpdateJumpBack(Ostlin& t) {
    UpdateGlidingJump(t, kMovement.jump.speedBack);
}

// 208, 209, 210: the high jumps that glide once they rise.
constexpr std::int32_t kEffectHighJump = 63;

// Part 0 is the take-off, part 1 the rise and part 2 the peak and the glide. Unlike the plain
// jump, it tests for landing before it changes vy.
void UpdateGlidingHighJump(Ostlin& t, const HighJumpNumbers& jump) {
    if (t.part == 0 && t.FollowFloor()) return;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    // Renewed on each tick spent on the floor or rising, and no longer once the fall begins.
    if (t.IsOnGround() || t.vy > 0.0f) t.grazeTimer = 2;
    if (t.part >= 1) {
        // The drift runs before gravity here, the other way round from the plain jump. A gliding
        // tick lifts vy to -1.5 and then takes 0.85 off, leaving -2.35, well short of the -20
        // limit.
        if (t.UpdateAirDrift()) return;
        t.vy = std::max(kMovement.highJumpMaxFall, t.vy - t.gravity);
    }
    // The peak pose starts shortly before the top. From 22.5 with gravity 0.85, vy first drops
    // below 4 on the 22nd tick, at 3.8; from 18 it does so on the 17th, at 3.55.
    if (t.part == 1 && t.vy < kMovement.highJumpPeakVy) t.GotoPart(2);
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(jump.speed);
        t.vy = jump.vy;
        t.gravity = kMovement.highJumpGravity;
        t.momentumFlag = 0;
        Effect(t, kEffectHighJump, t.x, t.y);
    }
}
// The table holds plain functions without a place for numbers, so the index is bound at compile
// time, one function for each high jump.
template <int kIndex>
void UpdateGlidingHighJumpOf(Ostlin& t) {
    UpdateGlidingHighJump(t, kMovement.highJumps[kIndex]);
}

// The ids whose framework entries are left out because this file supplies its own. Add an id here
// whenever BuildEntries gains a program for it, or the table would hold two entries for that id.
bool OwnProgram(std::int16_t id) {
    return (id >= kJumpUp && id <= kJumpBack) || (id >= kHighJumpUp && id <= kHighJumpBack);
}

std::vector<Ostlin::Entry> BuildEntries() {
    std::vector<Ostlin::Entry> entries;
    for (const Ostlin::Entry& entry : fighter_kit::MovementActions<Ostlin, kMovement>()) {
        // Only the entry's first id is tested, so an entry that spans several ids is kept or
        // dropped whole.
        if (OwnProgram(entry.first)) continue;
        entries.push_back(entry);
        // The fast fall runs the fall's program.
        if (entry.first == kFall) entries.push_back({kFastFall, kFastFall, nullptr, entry.update});
    }
    // The jumps have no set-up function: speed, gravity and momentumFlag are set at the launch
    // instead, so part 0 still sees the values the previous action left.
    entries.push_back({kJumpUp, kJumpUp, nullptr, UpdateJumpUp});
    entries.push_back({kJumpForward, kJumpForward, nullptr, UpdateJumpForward});
    entries.push_back({kJumpBack, kJumpBack, nullptr, UpdateJumpBack});
    entries.push_back({208, 208, nullptr, UpdateGlidingHighJumpOf<0>});
    entries.push_back({209, 209, nullptr, UpdateGlidingHighJumpOf<1>});
    entries.push_back({210, 210, nullptr, UpdateGlidingHighJumpOf<2>});
    return entries;
}

// The glide's limits.
constexpr float kGlideFall = -1.5f;
// A speed the stick grants at once, not an acceleration, and a floor rather than a cap: a faster
// drift the same way is kept.
constexpr float kGlideSteer = 7.0f;
// Applied on each gliding tick with the stick neutral: 7 becomes 6.65, then about 6.32, and
// roughly half is left after 14 ticks.
constexpr float kGlideDrag = 0.95f;

}  // namespace

// Shared by the jumps and the high jumps. It returns true only when it has switched to the fast
// fall, and the caller must then return at once. Otherwise it may have changed vx and vy, and the
// caller's program goes on.
bool Ostlin::UpdateAirDrift() {
    // Positive vy is upward and positive stickY is down, so holding down does nothing during the
    // rise and drops the fighter from the top onward.
    if (vy <= 0.0f && stickY > 0) {
        SetAction(kFastFall);
        return true;
    }
    // Steering belongs to the glide alone: while vy is still between 0 and -1.5, the stick leaves
    // vx as it was.
    if (vy < kGlideFall) {
        vy = kGlideFall;
        // vx is measured along the facing, so the stick is turned the same way: facing -1 with
        // stickX -1 gives 1, which is forward.
        const int along = facing * stickX;
        // A forward high jump at 10 keeps its 10 while forward is held, but holding back turns it
        // to -7 within a single tick.
        if (along > 0 && vx < kGlideSteer) vx = kGlideSteer;
        if (along < 0 && vx > -kGlideSteer) vx = -kGlideSteer;
        if (along == 0) vx *= kGlideDrag;
    }
    return false;
}

namespace ostlin {

// Built on the first call and kept for the whole run, so the returned span stays valid; the vector
// must not change afterwards.
std::span<const Ostlin::Entry> MovementActions() {
    static const std::vector<Ostlin::Entry> entries = BuildEntries();
    return entries;
}

}  // namespace ostlin
