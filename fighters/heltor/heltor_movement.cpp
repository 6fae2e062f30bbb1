// Heltor's movement below action 300: the framework's programs with Heltor's numbers, but
// its own back dash (which points the drift backward and shows the screen streak) and its
// own flight (which flies by the drift, not by velocity).
#include <algorithm>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "effects/common_sound.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// These numbers are a template argument of MovementActions, so they must stay a compile-time
// constant, and the named fields must keep the order in which their structs declare them. The back
// dash numbers still matter although 201 has its own program, because UpdateBackDash runs the
// framework's update first.
constexpr MovementNumbers kMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 6.0f,
    .walkBack = -5.0f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = true,
    .jump =
        {.speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -5.0f, .vy = 14.0f, .gravity = 0.5f},
    .fallGravity = 0.6f,
    // Grounded before frame 5 (forward) or 4 (back) of part 0, launched on that frame.
    .rollForward = {.launch = {0, 5},
                    .landingPart = 2,
                    .speed = 14.5f,
                    .vy = 6.0f,
                    .gravity = 0.5f,
                    .face = {2, 2}},
    .rollBack = {.launch = {0, 4},
                 .landingPart = 2,
                 .speed = 14.5f,
                 .vy = 6.0f,
                 .gravity = 0.5f,
                 .face = {2, 2}},
    // The get-up ends crouching.
    .getUpFace = {0, 4},
    .getUpEndsIn = 2,
    .dash = {.cap = 12.0f,
             .capDecay = 0.5f,
             .launch = {0, 3},
             .speed = 10.0f,
             .releaseFrames = 5,
             .maxFrames = 45},
    // The guard-cancel dash launches as its run begins.
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 7.5f,
                        .releaseFrames = 15,
                        .maxFrames = 45},
    // The back hops fall under gravity.
    .backDash = {.speed = -10.0f,
                 .vy = 4.0f,
                 .gravity = 0.4f,
                 .fall = 0.0f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f,
                 .end = BackStepEnd::kStopMotion},
    .guardCancelBackStep = {.speed = -14.0f,
                            .vy = 4.0f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = BackStepEnd::kStopXAndGravity,
                            .launchOnce = true},
    .airDashForward = {.launch = {0, 2},
                       .speed = 10.0f,
                       .vy = 4.5f,
                       .gravity = 0.5f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {0, 2},
                    .speed = -10.0f,
                    .vy = 4.5f,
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
    .flightLandingBrake = 0.75f,
};

// Drift angles are in degrees relative to the drift direction, and 180 turns the drift backward.
constexpr float kBackDriftAngle = 180.0f;
constexpr float kStreakAt[2] = {320.0f, 240.0f};

// The screen streak of a back dash or flight.
void CreateStreak(Heltor& t) {
    // The streak goes to a fixed point, not to the fighter's position, and takes only the facing
    // from the fighter. It is a plain object, not a child.
    t.CreateObject(kObjectStreak, kStreakAt[0], kStreakAt[1], t.facing, 1, nullptr, 0);
}

// The search compares only the first id of an entry, so an id further inside a range is not found
// and gives null. The result points into the framework's own table, which has to outlive every use
// of the pointer.
const Heltor::Entry* KitEntry(std::int16_t id) {
    for (const Heltor::Entry& entry : fighter_kit::MovementActions<Heltor, kMovement>()) {
        if (entry.first == id) return &entry;
    }
    return nullptr;
}

// 201: the framework's back hop; its launch also points the drift backward.
void UpdateBackDash(Heltor& t) {
    // The lookup runs once, on the first back dash, and the pointer is kept for all later ones. It
    // relies on the framework's table having an entry that begins at 201.
    static const Heltor::Entry* const kit = KitEntry(kBackDash);
    kit->update(t);
    // The framework's update may already have switched to another action, whose part 1 must not be
    // taken for the launch. That is why the action is compared again before the part is tested.
    if (t.action == kBackDash && PartStarted(t, 1)) {
        t.driftAngle = kBackDriftAngle;
        CreateStreak(t);
    }
}

// 214: flight. Part 1 holds the fighter still and flies it by the drift toward the flight
// angle the stick chose, spending spirit; letting go of D (after 10 frames) or running out of
// spirit drops it through part 2.
constexpr float kFlightGravity = 0.6f;
constexpr float kFlightPivotY = 95.0f;
// The acceleration is added before the speed is used, so the first flying frame has 3.75. The 13th
// would reach 12.75 and is held at 12.5.
constexpr float kFlightStartSpeed = 3.0f;
constexpr float kFlightAcceleration = 0.75f;
constexpr float kFlightTopSpeed = 12.5f;
// The boost comes after the cap, so in clear weather the drift can reach 12.5 * 1.3 = 16.25.
constexpr float kFlightClearBoost = 1.3f;
constexpr std::int32_t kClearWeather = 0;
constexpr std::int16_t kFlightReleaseFrames = 10;

// Fly keeps its state in the general action slots: actionParam is the flight speed and
// actionFrames the count of flying frames. Both have to be set here, since Fly only adds to them.
void EnterFlight(Heltor& t) {
    t.ResetDrawParams();
    t.gravity = kFlightGravity;
    t.pivotX = 0.0f;
    t.pivotY = kFlightPivotY;
    t.actionParam() = kFlightStartSpeed;
    t.actionFrames() = 0;
    t.actionParam4() = 0.0f;
}

// One frame of part 1: it raises the speed, pays the spirit, points the drift and then decides
// whether the flight goes on. Clear weather halves the spirit cost from 10 to 5.
void Fly(Heltor& t) {
    const bool clear = t.weather == kClearWeather;
    ++t.actionFrames();
    t.actionParam() = std::min(kFlightTopSpeed, t.actionParam() + kFlightAcceleration);
    t.ConsumeSpirit(clear ? 5 : 10, 1);
    // Direction and angle are renewed each frame, so the stick can steer throughout the flight.
    t.driftDirection = t.facing;
    t.driftSpeed = t.actionParam() * (clear ? kFlightClearBoost : 1.0f);
    t.driftAngle = t.flightAngle();
    // Part 0 has been pulling vy down by gravity. Without this reset the leftover velocity would
    // add to the drift.
    t.vx = t.vy = 0.0f;
    // The button is read as it stands now, not as an event. If D is let go on frame 4 and stays
    // up, the flight still lasts until frame 11, the first one past the limit of 10.
    const bool released = t.heldCounts[kButtonD] == 0 && t.actionFrames() > kFlightReleaseFrames;
    // Spirit is tested after this frame's cost was taken, so the frame that uses it up is also the
    // last one flown.
    if (released || t.spirit < 1) {
        t.FaceOpponent();
        t.NextPart();
    }
}

void UpdateFlight(Heltor& t) {
    // Only the start-up and the drop fall under gravity; in part 1 the drift alone carries the
    // fighter.
    if (t.part == 0 || t.part == 2) t.vy -= t.gravity;
    if (t.part == 1) Fly(t);
    if (t.IsLanding()) {
        PutOnFloor(t);
        t.gravity = t.vy = 0.0f;
        // Touching the floor during start-up or flight leads to the flight's own landing, 215, and
        // touching it in the drop to the ordinary landing. The return that follows keeps the rest
        // of this program from running on the new action.
        if (t.part <= 1) {
            t.ResetDrawParams();
            t.SetAction(kFlightLanding);
        } else {
            t.SetAction(kLanding);
            t.StopMotion();
        }
        return;
    }
    // If the animation runs out before the floor is reached, the fighter goes over to the ordinary
    // fall.
    if (t.StepAnimation()) {
        t.SetAction(kFall);
        return;
    }
    // This comes after the animation step and the early returns, so the sound and streak are
    // skipped on a frame that has already left the flight.
    if (PartStarted(t, 1)) {
        PlayCommonSound(kSoundDash);
        CreateStreak(t);
    }
}

// Entries beginning at these ids are not copied from the framework. BuildEntries puts Heltor's own
// programs in for 201 and 214, and adds none for 217.
bool OwnProgram(std::int16_t id) {
    return id == kBackDash || id == kFlight || id == 217;
}

// Filtering before adding keeps 201 and 214 from appearing twice. A new program of Heltor's own
// needs both its id in OwnProgram and a line here.
std::vector<Heltor::Entry> BuildEntries() {
    std::vector<Heltor::Entry> entries;
    for (const Heltor::Entry& entry : fighter_kit::MovementActions<Heltor, kMovement>()) {
        if (!OwnProgram(entry.first)) entries.push_back(entry);
    }
    entries.push_back({kBackDash, kBackDash, nullptr, UpdateBackDash});
    entries.push_back({kFlight, kFlight, EnterFlight, UpdateFlight});
    return entries;
}

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> MovementActions() {
    // The list is built on the first call and then kept, so the returned span stays valid; it must
    // not be changed afterwards.
    static const std::vector<Heltor::Entry> entries = BuildEntries();
    return entries;
}

}  // namespace heltor
