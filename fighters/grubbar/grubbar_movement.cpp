// Grubbar's movement below action 300: the framework's programs with Grubbar's numbers
// (standing, crouching, walks, the forward and back jumps, the fall, the dashes and their
// stop, the back hop, the air dashes, the high jumps, the flight's landing and the guard
// cancels), its flight on the kit's eight parts, and its own neutral jump (the arc the story
// program gives it), landing and get-up.
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/eight_part_flight.h"
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_movement_local {

using namespace fighter_kit;
using namespace grubbar;

// Its own programs take these ids; the recovery rolls 197 and 198 are the framework's common
// ones, and 217 (the homing flight) is not built.
constexpr std::int16_t kNotKitShapes[] = {kNeutralJump, kLanding, 197, 198, kGetUp, kFlight, 217};
constexpr std::int16_t kGetUpInvulnerability = 3;

constexpr AirDashNumbers kAirDashForward = {.launch = {1, 0},
                                            .speed = 7.5f,
                                            .vy = 3.5f,
                                            .gravity = 0.45f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 2,
                                            .face = {2, 5}};
constexpr BackStepNumbers kBackHop = {.speed = -10.0f,
                                      .vy = 2.0f,
                                      .gravity = 0.2f,
                                      .fall = 0.0f,
                                      .slideBrake = 0.0f,
                                      .puffHeight = 80.0f,
                                      .end = BackStepEnd::kStopX,
                                      .landingPart = 4,
                                      .landingStopsMotion = true};

constexpr MovementNumbers kGrubbarMovement = {
    .walkForwardStart = 4.0f,
    .walkBackStart = -4.0f,
    .walkForward = 4.0f,
    .walkBack = -4.0f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = false,
    .jump =
        {.speedUp = 0.0f, .speedForward = 4.0f, .speedBack = -4.0f, .vy = 12.0f, .gravity = 0.4f},
    .fallGravity = 0.6f,
    // A faster run falls back to 6 by 0.5 a frame; the run stops after 5 counted frames
    // without forward held, or after 60.
    .dash = {.cap = 6.0f,
             .capDecay = 0.5f,
             .launch = {1, 0},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 60},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 60},
    // The back dash and its guard cancel: a hop back from part 1, falling in parts 0-3 and
    // landing stopped into part 4.
    .backDash = kBackHop,
    .guardCancelBackStep = kBackHop,
    .airDashForward = kAirDashForward,
    .airDashBack = {.launch = {0, 1},
                    .speed = -7.5f,
                    .vy = 3.5f,
                    .gravity = 0.45f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 1,
                    .face = {1, 2}},
    // The air guard cancels as the air dashes, ending in the fall; the back one raises dust
    // through part 2 and turns at 0:9.
    .airGuardCancelBack = {.launch = {0, 1},
                           .speed = -7.5f,
                           .vy = 3.5f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 0,
                           .dustLastPart = 2,
                           .face = {0, 9}},
    .airGuardCancelForward = kAirDashForward,
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.5f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {-10.0f, 13.5f, false, true, 0.5f},
                  {2.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {0.0f, 18.5f, false, true, 0.55f},
                  {10.0f, 13.5f, false, true, 0.5f},
                  {-10.0f, 13.5f, false, true, 0.5f}},
    .flightLandingBrake = 0.75f,
};

// The flight on eight parts; its endings land in the flight's landing too.
constexpr EightPartFlightNumbers kGrubbarFlight = {.gravity = 0.6f,
                                                   .pivotY = 95.0f,
                                                   .speed = 9.0f,
                                                   .ceiling = 680.0f,
                                                   .turn = 5.0f,
                                                   .turnClear = 6.0f,
                                                   .spirit = 8,
                                                   .spiritClear = 4,
                                                   .releaseFrames = 10,
                                                   .endingLanding = kFlightLanding};

void EnterFlight(Grubbar& t) {
    EnterEightPartFlight(t, kGrubbarFlight);
}
void UpdateFlight(Grubbar& t) {
    UpdateEightPartFlight(t, kGrubbarFlight);
}

// The neutral jump flies the arc the story program wrote just before it. After a round reset
// there is none: the boss then lands as soon as its air part begins.
void UpdateNeutralJump(Grubbar& t) {
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        if (!t.momentumFlag) t.StopMotion();
    } else {
        t.vy -= t.gravity;
        // A jump with no arc would stand on the floor in the air part for ever: it lands.
        const bool noArc = t.vy <= 0.0f && t.gravity == 0.0f && t.y <= t.GetFloorHeight();
        if (t.IsLanding() || noArc) {
            Land(t);
            return;
        }
    }
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.vx = t.storyJumpVelocityX;
        t.vy = t.storyJumpVelocityY;
        t.gravity = t.storyJumpGravity;
    }
}

void UpdateLanding(Grubbar& t) {
    if (t.FollowFloor()) return;
    t.StopMotion();
    StepEndsIn(t, kStand);
}

// Knocked out it stays untouchable; standing again it turns to the opponent.
void UpdateGetUp(Grubbar& t) {
    if (t.FollowFloor()) return;
    if (t.hp <= 0) {
        t.strikeInvulTimer = kGetUpInvulnerability;
        t.projectileInvulTimer = kGetUpInvulnerability;
    }
    if (!t.StepAnimation()) return;
    t.strikeInvulTimer = kGetUpInvulnerability;
    t.projectileInvulTimer = kGetUpInvulnerability;
    t.SetAction(kStand);
    if (t.target && t.target->x < t.x) t.facing = -1;
    if (t.target && t.target->x > t.x) t.facing = 1;
}

constexpr Grubbar::Entry kGrubbarOwnMovement[] = {
    {kNeutralJump, kNeutralJump, nullptr, UpdateNeutralJump},
    {kLanding, kLanding, nullptr, UpdateLanding},
    {kGetUp, kGetUp, nullptr, UpdateGetUp},
    {kFlight, kFlight, EnterFlight, UpdateFlight},
};

}  // namespace grubbar_movement_local
using namespace grubbar_movement_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> MovementActions() {
    static const std::vector<Grubbar::Entry> entries = [] {
        std::vector<Grubbar::Entry> list(std::begin(kGrubbarOwnMovement),
                                         std::end(kGrubbarOwnMovement));
        for (const Grubbar::Entry& entry :
             fighter_kit::MovementActions<Grubbar, kGrubbarMovement>()) {
            if (std::find(std::begin(kNotKitShapes), std::end(kNotKitShapes), entry.first) ==
                std::end(kNotKitShapes)) {
                list.push_back(entry);
            }
        }
        return list;
    }();
    return entries;
}

}  // namespace grubbar
