// Morvath's movement below action 300: the framework's programs with Morvath's numbers, and
// its own flight 214, whose parts follow the flight's direction (forward, up, back) and end
// in a fall of the same direction.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_movement_local {

using namespace fighter_kit;
using namespace morvath;

// Both the back dash and the guard cancel back step take these numbers, so a change here alters
// the two together. Speeds run along the facing, which makes a backward one negative.
constexpr BackStepNumbers kBackStep = {.speed = -10.0f,
                                       .vy = 3.0f,
                                       .gravity = 0.3f,
                                       .fall = 0.0f,
                                       .slideBrake = 2.0f,
                                       .puffHeight = 80.0f,
                                       .launch = {0, 1},
                                       .groundedUntil = {0, 1},
                                       .landingPart = 2,
                                       .landingStopsMotion = true};

// The table is a template argument of the framework's MovementActions, so it has to stay a
// compile-time constant. Its designated initialisers must also keep the order in which
// MovementNumbers declares the fields.
constexpr MovementNumbers kMorvathMovement = {
    .walkForwardStart = 4.0f,
    .walkBackStart = -4.0f,
    .walkForward = 4.0f,
    .walkBack = -4.0f,
    .standBrake = 0.5f,
    .jump = {.speedUp = 0.0f,
             .speedForward = 3.0f,
             .speedBack = -4.0f,
             .vy = 13.0f,
             .gravity = 0.4f,
             .peakVy = 4.0f},
    .fallGravity = 0.6f,
    // The recovery rolls slide along the floor from their start and stop, turned to the
    // opponent, on frame 6.
    .rollForward = {.launch = kOnEntry,
                    .landingPart = 0,
                    .speed = 11.0f,
                    .vy = 0.0f,
                    .gravity = 0.0f,
                    .face = {0, 6},
                    .stop = {0, 6}},
    .rollBack = {.launch = kOnEntry,
                 .landingPart = 0,
                 .speed = 11.0f,
                 .vy = 0.0f,
                 .gravity = 0.0f,
                 .face = {0, 6},
                 .stop = {0, 6}},
    .getUpFace = {0, 5},
    // The runs launch as part 1 starts; the run stops after its fifth counted frame without
    // forward held (its fifteenth for the guard cancel), or its sixtieth.
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {1, 0},
             .speed = 8.5f,
             .releaseFrames = 4,
             .maxFrames = 59},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {1, 0},
                        .speed = 6.0f,
                        .releaseFrames = 14,
                        .maxFrames = 59},
    .backDash = kBackStep,
    .guardCancelBackStep = kBackStep,
    .airDashForward = {.launch = {0, 2},
                       .speed = 8.0f,
                       .vy = 3.0f,
                       .gravity = 0.4f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {0, 1},
                    .speed = -8.0f,
                    .vy = 3.0f,
                    .gravity = 0.4f,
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
                              .speed = 8.0f,
                              .vy = 3.0f,
                              .gravity = 0.4f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 1,
                              .dustLastPart = 1,
                              .face = {2, 0}},
    .dashStopBrake = 0.5f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.6f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 19.0f, false, true},
                  {8.5f, 15.0f, false, true},
                  {-8.5f, 15.0f, false, true},
                  {3.0f, 19.0f, false, true},
                  {8.5f, 15.0f, false, true},
                  {0.0f, 19.0f, false, true},
                  {8.5f, 15.0f, false, true},
                  {-8.5f, 15.0f, false, true}},
    .flightLandingBrake = 0.5f,
};

// Flight 214.
constexpr std::int16_t kFlight = 214;
// Only 214 is replaced in this file, so the program for 215 has to come from the framework's list.
constexpr std::int16_t kFlightLanding = 215;
constexpr float kFlightGravity = 0.6f;
constexpr float kFlightSpeed = 9.0f;
constexpr float kFlightCeiling = 680.0f;
constexpr std::int32_t kClearWeather = 0;
// In clear weather the flight turns 5 degrees a frame instead of 4 and spends half the spirit, 4 a
// frame instead of 8.
constexpr float kFlightTurn = 4.0f;
constexpr float kFlightTurnClear = 5.0f;
constexpr std::int32_t kFlightSpirit = 8;
constexpr std::int32_t kFlightSpiritClear = 4;
constexpr std::int16_t kFlightReleaseFrames = 10;
constexpr int kSoundFlight = 31;
// The flight's parts: forward 1-2, turning up 3, up 4-5, back 6-7, turning down 8; the
// falls out of it: forward 9, up 10, back 11.
constexpr std::int16_t kFlyUpPart = 4;
constexpr std::int16_t kFlyUpLoopPart = 5;
constexpr std::int16_t kFlyBackPart = 6;
constexpr std::int16_t kTurnUpPart = 3;
constexpr std::int16_t kTurnDownPart = 8;
constexpr std::int16_t kFallForwardPart = 9;
constexpr std::int16_t kFallUpPart = 10;
constexpr std::int16_t kFallBackPart = 11;

// The target is in whole degrees, 0 forward, 90 up and 180 back, with downward angles negative.
// EnterFlight does not set it, so a flight begun with the stick at rest uses the value it finds
// here.
std::int16_t& FlightTarget(CharacterEx& t) {
    return t.actionCounters[1];
}
std::int16_t& FlightFrames(CharacterEx& t) {
    return t.actionCounters[3];
}
float& FlightSpeed(CharacterEx& t) {
    return t.actionValues[0];
}

// Brings an angle into -180 to 180 with both ends kept: 270 becomes -90, while 180 and -180 stay
// as they are.
float Wrapped(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

// The flight starts from a standstill: part 0 gets neither gravity nor a flying speed from
// UpdateFlight, though the stick can already aim it. Fly takes over from part 1.
void EnterFlight(Morvath& t) {
    t.ResetDrawParams();
    t.vx = t.vy = 0.0f;
    t.gravity = kFlightGravity;
    FlightFrames(t) = 0;
    FlightSpeed(t) = kFlightSpeed;
    t.actionValues[4] = 0.0f;
}

// The stick's target angle along the facing; at rest the last one stays.
void AimFlightByStick(Morvath& t) {
    // Multiplying by the facing makes the angles relative to it: facing left with the stick left
    // gives a positive product, which is forward.
    const int along = t.facing * t.stickX;
    const int side = along > 0 ? 0 : (along < 0 ? 2 : 1);  // forward, neutral, back
    // A positive stickY is down, the opposite sense to the fighter's y, so this branch holds the
    // negative angles.
    if (t.stickY > 0) {
        constexpr std::int16_t kDown[3] = {-45, -90, -135};
        FlightTarget(t) = kDown[side];
    } else if (t.stickY < 0) {
        constexpr std::int16_t kUp[3] = {45, 90, 135};
        FlightTarget(t) = kUp[side];
    } else if (side != 1) {
        FlightTarget(t) = side == 0 ? 0 : 180;
    }
}

// The parts follow the direction flown.
void PartByDirection(Morvath& t) {
    // The sign is dropped, so a dive at -90 uses the same parts as a climb at 90. The limits for
    // entering and leaving a direction differ to stop flicker: at 50 degrees a forward flight
    // stays forward and an upward one stays upward. The turning parts 3 and 8 are left to play
    // out.
    const float angle = std::fabs(t.flightAngle());
    if ((t.part == 1 || t.part == 2) && angle > 60.0f) {
        t.GotoPart(kTurnUpPart);
    } else if (t.part == kFlyUpPart || t.part == kFlyUpLoopPart) {
        if (angle <= 45.0f) t.GotoPart(1);
        if (angle >= 135.0f) t.GotoPart(kFlyBackPart);
    } else if ((t.part == kFlyBackPart || t.part == kFlyBackPart + 1) && angle < 120.0f) {
        t.GotoPart(kTurnDownPart);
    }
}

// Turned to the opponent, into the fall of the direction flown.
void EndFlight(Morvath& t) {
    // The frame, part and facing are saved first because the calls below change them.
    const std::int16_t frame = t.frame;
    const std::int16_t from = t.part;
    const std::int8_t before = t.facing;
    FaceByPosition(t);
    // vx runs along the facing, so turning round would reverse the flight. With the sign flipped
    // too, a fighter moving right at 9 still moves right after turning left.
    if (t.facing != before) t.vx = -t.vx;
    if (from <= 2) {
        t.GotoPart(kFallForwardPart);
    } else if (from == kTurnUpPart) {
        t.GotoPart(kFallForwardPart);
        // A turn cut short goes on at the same frame of its fall, so the pose does not jump. The
        // frame has to be set after GotoPart, which picks the part it belongs to.
        t.SetFrame(frame);
    } else if (from <= kFlyUpLoopPart) {
        t.GotoPart(kFallUpPart);
    } else if (from < kTurnDownPart) {
        t.GotoPart(kFallBackPart);
    } else {
        t.GotoPart(kFallBackPart);
        t.SetFrame(frame);
    }
}

// One flying frame; true when the flight ended in its fall.
bool Fly(Morvath& t) {
    ++FlightFrames(t);
    const bool clear = t.weather == kClearWeather;
    // Wrapping the difference picks the shorter way round: from 170 to a target of -135 the raw
    // -305 becomes 55, a turn on through 180. The current angle is cut to whole degrees, so the
    // flight may settle a fraction of a degree off its target.
    const float turn =
        Wrapped(static_cast<float>(FlightTarget(t) - static_cast<std::int32_t>(t.flightAngle())));
    t.actionCounters[2] = static_cast<std::int16_t>(turn);
    // Last frame's step may have carried the angle past 180, for example to 185, which becomes
    // -175 here before the next step is added.
    t.flightAngle() = Wrapped(t.flightAngle());
    const float step = clear ? kFlightTurnClear : kFlightTurn;
    // The step is capped by what is left to turn, so it does not swing past the target and back. A
    // quarter turn from 0 to 90 takes 18 frames at 5 degrees a frame.
    t.flightAngle() += turn > 0.0f ? std::min(step, turn) : std::max(-step, turn);
    t.vx = CosDeg(t.flightAngle()) * FlightSpeed(t);
    t.vy = SinDeg(t.flightAngle()) * FlightSpeed(t);
    // Above the ceiling only the climb is removed. The sideways part stays, so a 45-degree climb
    // slides along at about 6.4 rather than 9.
    if (t.y > kFlightCeiling && t.vy > 0.0f) t.vy = 0.0f;
    t.ConsumeSpirit(clear ? kFlightSpiritClear : kFlightSpirit, 1);
    PartByDirection(t);
    // A flight with the button up runs until its eleventh counted frame. Running out of spirit
    // ends it at any time, tested after this frame's cost is taken.
    if ((t.heldCounts[kButtonD] == 0 && FlightFrames(t) > kFlightReleaseFrames) || t.spirit <= 0) {
        EndFlight(t);
        return true;
    }
    return false;
}

void UpdateFlight(Morvath& t) {
    // The fall parts follow one another, so arriving at the start of 10 or 11 here, or at the end
    // of the animation, means a fall has played out and the common fall takes over. EndFlight
    // chooses its part later in the frame, after this test.
    if (t.StepAnimation() || PartStarted(t, kFallUpPart) || PartStarted(t, kFallBackPart)) {
        t.SetAction(kFall);
        return;
    }
    // Arriving at part 9 at this point means the turning part 8 has run out while still flying,
    // not that the flight ended, so it goes back to the upright loop.
    if (PartStarted(t, kFallForwardPart)) t.GotoPart(kFlyUpLoopPart);
    if (PartStarted(t, 1)) {
        PlayCommonSound(kSoundFlight);
        const float angle = std::fabs(t.flightAngle());
        // The wind-up leads into the forward part whatever the aim, so the part is corrected here
        // to the angle the flight starts with.
        if (angle >= 135.0f) {
            t.GotoPart(kFlyBackPart);
        } else if (angle > 45.0f) {
            t.GotoPart(kFlyUpPart);
        }
    }
    AimFlightByStick(t);
    // Gravity belongs to the falls alone, since Fly sets vy afresh each frame. Coming before Fly,
    // this leaves the frame that ends a flight without gravity; the fall starts to speed up on the
    // next one.
    if (t.part >= kFallForwardPart) t.vy -= t.gravity;
    if (t.part >= 1 && t.part <= kTurnDownPart) Fly(t);
    if (!t.IsLanding()) return;
    PutOnFloor(t);
    t.vy = 0.0f;
    t.gravity = 0.0f;
    // Touching the floor while still flying goes to the flight's own landing and keeps vx, while a
    // fall takes the common landing and stops. A flight that Fly ended this very frame already
    // counts as a fall.
    if (t.part <= kTurnDownPart) {
        t.ResetDrawParams();
        t.SetAction(kFlightLanding);
    } else {
        t.SetAction(kLanding);
        t.StopMotion();
    }
}

constexpr Morvath::Entry kMorvathFlight = {kFlight, kFlight, EnterFlight, UpdateFlight};

}  // namespace morvath_movement_local
using namespace morvath_movement_local;
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> MovementActions() {
    // The list is built once, on the first call, and is static because the returned span only
    // points into it.
    static const std::vector<Morvath::Entry> entries = [] {
        std::vector<Morvath::Entry> kept;
        for (const Morvath::Entry& entry :
             fighter_kit::MovementActions<Morvath, kMorvathMovement>()) {
            // The framework's own row for 214 is left out so that the one added below is the only
            // row starting at that action.
            if (entry.first != kFlight) kept.push_back(entry);
        }
        kept.push_back(kMorvathFlight);
        return kept;
    }();
    return entries;
}

}  // namespace morvath
