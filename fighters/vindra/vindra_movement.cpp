// Vindra's movement below action 300: the framework's programs with Vindra's numbers, and a
// flight that starts slower than it flies.
#include <cstdlib>
#include <vector>

#include "battle/fighter_kit/movement_actions.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

// The back hop blinks 50 back before it hops; the guard-cancel step is the same hop.
constexpr BackStepNumbers kBackStep = {.speed = -30.0f,
                                       .vy = 4.0f,
                                       .gravity = 0.6f,
                                       .fall = 0.0f,
                                       .slideBrake = 2.0f,
                                       .puffHeight = 80.0f,
                                       .blink = -50.0f,
                                       .blinkFrame = 2,
                                       .airBrake = 10.0f,
                                       .airSpeedLimit = -10.0f};

// Both the forward air dash and the forward air guard cancel take this one set of numbers, so a
// change here alters both of them.
constexpr AirDashNumbers kAirDashForward = {.launch = {0, 2},
                                            .speed = 11.0f,
                                            .vy = 5.0f,
                                            .gravity = 0.6f,
                                            .puffHeight = 110.0f,
                                            .dustFirstPart = 1,
                                            .dustLastPart = 2,
                                            .face = {2, 0}};
// Not a plain mirror of the forward dash: the speed changes sign, but the launch point is {1, 0}
// instead of {0, 2}, the puff sits 10 higher and the dust starts at part 0. The air guard cancel
// back shares it.
constexpr AirDashNumbers kAirDashBack = {.launch = {1, 0},
                                         .speed = -11.0f,
                                         .vy = 5.0f,
                                         .gravity = 0.6f,
                                         .puffHeight = 120.0f,
                                         .dustFirstPart = 0,
                                         .dustLastPart = 2,
                                         .face = {2, 0}};

// This is a template argument of the kit's MovementActions, so it has to stay a compile-time
// constant, and the designated initialisers must keep the order in which MovementNumbers declares
// its fields. The two rolls differ only in their face: rollBack keeps a positive 12.5, unlike the
// walk, the jump and the air dash, whose backward speeds are negative.
constexpr MovementNumbers kMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -6.0f,
    .walkForward = 6.0f,
    .walkBack = -6.0f,
    .standBrake = 0.5f,
    .jump =
        {.speedUp = 0.0f, .speedForward = 5.0f, .speedBack = -5.0f, .vy = 15.0f, .gravity = 0.7f},
    .fallGravity = 0.6f,
    .rollForward = {.launch = {0, 4},
                    .landingPart = 2,
                    .speed = 12.5f,
                    .vy = 8.0f,
                    .gravity = 0.7f,
                    .face = {2, 1}},
    .rollBack = {.launch = {0, 4},
                 .landingPart = 2,
                 .speed = 12.5f,
                 .vy = 8.0f,
                 .gravity = 0.7f,
                 .face = {2, 3}},
    .getUpFace = {0, 9},
    .dash = {.cap = 11.0f,
             .capDecay = 0.75f,
             .launch = {0, 3},
             .speed = 15.0f,
             .releaseFrames = 5,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 3},
                        .speed = 7.5f,
                        .releaseFrames = 13,
                        .maxFrames = 45},
    .backDash = kBackStep,
    .guardCancelBackStep = kBackStep,
    // The air guard cancels are the air dashes ending in a fall.
    .airDashForward = kAirDashForward,
    .airDashBack = kAirDashBack,
    .airGuardCancelBack = kAirDashBack,
    .airGuardCancelForward = kAirDashForward,
    .dashStopBrake = 0.5f,
    .highJumpGravity = 0.7f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    .highJumps = {{0.0f, 20.0f, false, true},
                  {10.0f, 15.0f, false, true},
                  {-10.0f, 15.0f, false, true},
                  {2.5f, 20.0f, false, true},
                  {10.0f, 15.0f, false, true},
                  {0.0f, 20.0f, false, true},
                  {10.0f, 15.0f, false, true},
                  {-10.0f, 15.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 75.0f,
    .flightResetsDraw = false,
    .flightSpeed = 12.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    .flight = {.turn = 0.5f,
               .turnClear = 1.0f,
               .spirit = 10,
               .spiritDelay = 1,
               .spiritClear = 5,
               .spiritDelayClear = 1,
               .releaseFrames = 10},
    .homingFlight = {.turn = 0.25f,
                     .turnClear = 0.75f,
                     .spirit = 15,
                     .spiritDelay = 60,
                     .spiritClear = 10,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20},
    .flightLandingBrake = 0.75f,
};

// Both flights start at 10.5 and speed up to the kit's 12.
constexpr float kFlightStartSpeed = 10.5f;

// Looks a row up by the first id of its range, so an id further inside a range is not found. The
// result refers to the kit's own row and is no copy, which means the kit's table must outlive the
// call.
const Vindra::Entry& KitEntry(std::int16_t id) {
    for (const Vindra::Entry& entry : fighter_kit::MovementActions<Vindra, kMovement>()) {
        if (entry.first == id) return entry;
    }
    // There is no row to return for an unknown id, so the program stops here. For the flights this
    // would show when one is entered, not when the table is built.
    std::abort();
}

void EnterFlight(Vindra& t) {
    // The kit's set-up has to run before the next line, so that the start speed is the last value
    // written to the action parameter. The gap from 10.5 to flightSpeed 12 is 1.5, or five steps
    // of flightAcceleration 0.3.
    KitEntry(kFlight).enter(t);
    t.actionParam() = kFlightStartSpeed;
}
void EnterHomingFlight(Vindra& t) {
    // Same order as in EnterFlight: the kit's set-up first, then the slower start speed over it.
    KitEntry(kHomingFlight).enter(t);
    t.actionParam() = kFlightStartSpeed;
}

// Copies the kit's table row by row in its own order and swaps only the set-up of the two flights.
// Their update stays the kit's, so a change to the kit's flight program reaches Vindra too.
std::vector<Vindra::Entry> BuildEntries() {
    std::vector<Vindra::Entry> entries;
    for (const Vindra::Entry& entry : fighter_kit::MovementActions<Vindra, kMovement>()) {
        if (entry.first == kFlight) {
            // The new row covers the single id kFlight. Were the kit's row ever widened to a
            // range, its other ids would drop out here.
            entries.push_back({kFlight, kFlight, EnterFlight, entry.update});
        } else if (entry.first == kHomingFlight) {
            entries.push_back({kHomingFlight, kHomingFlight, EnterHomingFlight, entry.update});
        } else {
            // Copied whole, so a row that spans several ids keeps its range.
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> MovementActions() {
    // Built once, on the first call, and kept until the program ends. The span handed out points
    // into this vector, so it must not be a plain local, nor grow or change after that.
    static const std::vector<Vindra::Entry> entries = BuildEntries();
    return entries;
}

}  // namespace vindra
