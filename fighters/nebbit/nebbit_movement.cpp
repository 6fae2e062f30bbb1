// Nebbit's movement below action 300: the framework's programs over Nebbit's numbers, with
// the movement cover of spell 607 (strike invulnerability while it dashes, hops, jumps high
// or flies) and the kit's eight-part flight 214.
#include <utility>
#include <vector>

#include "battle/fighter_kit/eight_part_flight.h"
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {

using namespace fighter_kit;
using namespace nebbit;

constexpr MovementNumbers kNebbitMovement = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 2.5f,
    .walkBack = -3.0f,
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = false,
    .jump = {.speedUp = 0.0f,
             .speedForward = 3.5f,
             .speedBack = -3.5f,
             .vy = 11.0f,
             .gravity = 0.35f,
             .vyUp = 12.0f},
    .fallGravity = 0.6f,
    // The rolls slide along the floor in part 1 (its 41 ticks end the slide) and stop as
    // part 2 begins, turning on its frame 3.
    .rollForward = {.launch = {1, 0},
                    .landingPart = 2,
                    .speed = 14.5f,
                    .vy = 0.0f,
                    .gravity = 0.0f,
                    .face = {2, 3},
                    .stop = {2, 0}},
    .rollBack = {.launch = {1, 0},
                 .landingPart = 2,
                 .speed = 14.5f,
                 .vy = 0.0f,
                 .gravity = 0.0f,
                 .face = {2, 3},
                 .stop = {2, 0}},
    .getUpFace = {0, 5},
    .getUpEndsIn = kStand,
    .dash = {.cap = 0.0f,
             .capDecay = 0.0f,
             .launch = {0, 2},
             .speed = 8.5f,
             .releaseFrames = 1,
             .maxFrames = 45},
    .guardCancelDash = {.cap = 0.0f,
                        .capDecay = 0.0f,
                        .launch = {0, 2},
                        .speed = 4.25f,
                        .releaseFrames = 11,
                        .maxFrames = 45},
    // The hops back fall from part 0 (201, by the gravity they set) or part 1 (224, 0.5 a
    // frame) and slide out in part 3, gaining 1 a frame up to 0.
    .backDash = {.speed = -8.5f,
                 .vy = 4.0f,
                 .gravity = 0.5f,
                 .fall = 0.0f,
                 .slideBrake = 1.0f,
                 .puffHeight = 80.0f,
                 .landingClearsGravity = false},
    .guardCancelBackStep = {.speed = -8.5f,
                            .vy = 4.0f,
                            .gravity = 0.0f,
                            .fall = 0.5f,
                            .slideBrake = 1.0f,
                            .puffHeight = 80.0f,
                            .landingClearsGravity = false},
    .airDashForward = {.launch = {0, 2},
                       .speed = 9.0f,
                       .vy = 3.0f,
                       .gravity = 0.35f,
                       .puffHeight = 110.0f,
                       .dustFirstPart = 1,
                       .dustLastPart = 2,
                       .face = {2, 0}},
    .airDashBack = {.launch = {0, 2},
                    .speed = -9.0f,
                    .vy = 3.0f,
                    .gravity = 0.35f,
                    .puffHeight = 120.0f,
                    .dustFirstPart = 0,
                    .dustLastPart = 2,
                    .face = {2, 0}},
    // Dust all along (its parts are shorter than 8 frames); no turn.
    .airGuardCancelBack = {.launch = {1, 0},
                           .speed = -7.5f,
                           .vy = 3.5f,
                           .gravity = 0.45f,
                           .puffHeight = 120.0f,
                           .dustFirstPart = 0,
                           .dustLastPart = kAnyLaterPart,
                           .face = kNever},
    .airGuardCancelForward = {.launch = {1, 0},
                              .speed = 9.0f,
                              .vy = 3.0f,
                              .gravity = 0.35f,
                              .puffHeight = 110.0f,
                              .dustFirstPart = 2,
                              .dustLastPart = 2,
                              .face = {2, 0}},
    .dashStopBrake = 0.35f,
    .dashStopEndsStopped = false,
    .highJumpGravity = 0.5f,
    .highJumpMaxFall = -20.0f,
    .highJumpPeakVy = 4.0f,
    // 208, 209, 210, 211, 212, 220, 221, 222.
    .highJumps = {{0.0f, 18.5f, false, true},
                  {7.0f, 15.0f, false, true},
                  {-7.0f, 15.0f, false, true},
                  {2.0f, 17.5f, false, true},
                  {8.0f, 15.0f, false, true},
                  {0.0f, 18.5f, false, true},
                  {7.0f, 15.0f, false, true},
                  {-7.0f, 15.0f, false, true}},
    .flightGravity = 0.6f,
    .flightPivotY = 95.0f,
    .flightResetsDraw = true,
    .flightSpeed = 10.0f,
    .flightAcceleration = 0.3f,
    .flightCeiling = 680.0f,
    // 217 homes in on the opponent, a degree a frame (3 in clear weather), never clamped.
    .homingFlight = {.turn = 1.0f,
                     .turnClear = 3.0f,
                     .clampTurn = false,
                     .spirit = 8,
                     .spiritDelay = 60,
                     .spiritClear = 4,
                     .spiritDelayClear = 1,
                     .releaseFrames = 20},
    .flightLandingBrake = 0.75f,
};

// While spell 607's cover runs, the fighter cannot be struck.
void StrikeCover(CharacterEx& t) {
    if (static_cast<Nebbit&>(t).movementCoverTimer > 0) t.strikeInvulTimer = 2;
}

constexpr EightPartFlightNumbers kNebbitFlight = {.gravity = 0.6f,
                                                  .pivotY = 95.0f,
                                                  .speed = 10.0f,
                                                  .ceiling = 680.0f,
                                                  .turn = 2.5f,
                                                  .turnClear = 3.0f,
                                                  .spirit = 8,
                                                  .spiritClear = 4,
                                                  .releaseFrames = 10,
                                                  .resetsDraw = true,
                                                  .whileFlying = StrikeCover};

void EnterFlight(Nebbit& t) {
    EnterEightPartFlight(t, kNebbitFlight);
}
void UpdateFlight(Nebbit& t) {
    UpdateEightPartFlight(t, kNebbitFlight);
}

constexpr Nebbit::Entry kNebbitOwnMovement[] = {
    {kFlight, kFlight, EnterFlight, UpdateFlight},
};

// When the cover applies to a kit program: the runs on every frame, the hops back before
// they land, the air dashes on every frame they stay in the air, the high jumps on the floor
// and rising.
enum class Cover { kUncovered, kAlways, kBeforeLanding, kInTheAir, kRising };

Cover CoverOf(std::int16_t id) {
    switch (id) {
        case 200:
        case 223:
            return Cover::kAlways;
        case 201:
        case 224:
            return Cover::kBeforeLanding;
        case 202:
        case 203:
        case 225:
        case 226:
            return Cover::kInTheAir;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
        case 220:
        case 221:
        case 222:
            return Cover::kRising;
        default:
            return Cover::kUncovered;
    }
}

constexpr std::int16_t kBackDashLandingPart = 3;

template <std::size_t I>
void UpdateCovered(Nebbit& t) {
    const MovementProgramEntry& program = MovementProgram(I);
    switch (CoverOf(program.first)) {
        case Cover::kAlways:
            StrikeCover(t);
            break;
        case Cover::kBeforeLanding:
            if (t.part < kBackDashLandingPart) StrikeCover(t);
            break;
        case Cover::kRising:
            if (t.IsOnGround() || t.vy > 0.0f) StrikeCover(t);
            break;
        default:
            break;
    }
    const std::int16_t action = t.action;
    program.update(t, kNebbitMovement);
    if (CoverOf(program.first) == Cover::kInTheAir && t.action == action) StrikeCover(t);
}

// The kit's entries in their order, the covered ones running through UpdateCovered and the
// flight left to Nebbit's own.
template <std::size_t... I>
std::vector<Nebbit::Entry> KitEntries(std::index_sequence<I...>) {
    const auto kit = fighter_kit::MovementActions<Nebbit, kNebbitMovement>();
    constexpr Nebbit::Entry::Program kCovered[] = {&UpdateCovered<I>...};
    std::vector<Nebbit::Entry> list;
    for (std::size_t i = 0; i < kit.size(); ++i) {
        Nebbit::Entry entry = kit[i];
        if (entry.first == kFlight) continue;
        if (CoverOf(entry.first) != Cover::kUncovered) entry.update = kCovered[i];
        list.push_back(entry);
    }
    return list;
}

}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> MovementActions() {
    static const std::vector<Nebbit::Entry> entries =
        KitEntries(std::make_index_sequence<kMovementProgramCount>());
    return entries;
}

std::span<const Nebbit::Entry> OwnMovementActions() {
    return kNebbitOwnMovement;
}

}  // namespace nebbit
