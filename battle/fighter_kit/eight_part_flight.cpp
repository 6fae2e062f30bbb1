/*
 * Steers a flight by an angle that turns a fixed step each frame toward the stick, and takes the
 * velocity from that angle. EnterEightPartFlight has to run first, because it stores the speed and
 * zeroes the frame count that the update reads. UpdateEightPartFlight then steps the animation,
 * aims, flies parts 1 to 8 or lets an ending fall, and finally tests for landing. Angles are
 * relative to the facing, with 0 forward and 90 up; the target, the remaining turn and the frame
 * count live in actionCounters 1 to 3.
 */
#include "battle/fighter_kit/eight_part_flight.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/action_steps.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"

namespace fighter_kit {

namespace {
namespace eight_part_flight_local {

using Numbers = EightPartFlightNumbers;

constexpr std::int16_t kEightPartFlightLanding = 215;
constexpr std::int32_t kEightPartClearWeather = 0;

std::int16_t& TargetAngle(CharacterEx& t) {
    return t.actionCounters[1];
}
std::int16_t& TurnDifference(CharacterEx& t) {
    return t.actionCounters[2];
}
std::int16_t& FlightFrames(CharacterEx& t) {
    return t.actionCounters[3];
}

// The stick's direction along the facing; at rest the previous target stays.
void AimByStick(CharacterEx& t) {
    // Multiplying by the facing makes forward positive on both sides: facing -1 with the stick at
    // -1 gives 1.
    const int along = t.facing * t.stickX;
    const int side = along > 0 ? 0 : (along < 0 ? 2 : 1);  // forward, neutral, back
    if (t.stickY < 0) {
        static constexpr std::int16_t kUp[3] = {45, 90, 135};
        TargetAngle(t) = kUp[side];
    } else if (t.stickY > 0) {
        static constexpr std::int16_t kDown[3] = {-45, -90, -135};
        TargetAngle(t) = kDown[side];
    } else if (side != 1) {
        TargetAngle(t) = side == 0 ? 0 : 180;
    }
}

void Turn(CharacterEx& t, const Numbers& n) {
    // The difference is brought into -180 to 180 so that the turn takes the shorter way. Target
    // -135 from angle 90 gives -225, then 135, so the angle rises through 180 instead of sweeping
    // back through 0.
    std::int32_t difference = TargetAngle(t) - static_cast<std::int32_t>(t.flightAngle());
    while (difference > 180) difference -= 360;
    while (difference < -180) difference += 360;
    TurnDifference(t) = static_cast<std::int16_t>(difference);
    float& angle = t.flightAngle();
    // The wrap comes before the step, so the angle can stand slightly past 180 until the next
    // frame.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    const float step = t.weather == kEightPartClearWeather ? n.turnClear : n.turn;
    if (difference > 0) angle += step;
    if (difference < 0) angle -= step;
}

// The part the angle asks for; true when it changed the part.
bool FollowAngle(CharacterEx& t) {
    const float angle = t.flightAngle();
    const bool backward = angle >= 135.0f || angle <= -135.0f;
    std::int16_t next = t.part;
    // The limits for leaving a part and coming back differ, which stops the parts from flickering.
    // Forward gives way beyond 60 degrees, but vertical returns to forward only within 45;
    // backward starts at 135 and is left only inside 120.
    if (t.part <= 2 && (angle > 60.0f || angle < -60.0f)) {
        next = 3;
    } else if (t.part == 4 || t.part == 5) {
        if (angle >= -45.0f && angle <= 45.0f) next = 1;
        if (backward) next = 6;
    } else if ((t.part == 6 || t.part == 7) && angle > -120.0f && angle < 120.0f) {
        next = 8;
    }
    if (next == t.part) return false;
    t.GotoPart(next);
    return true;
}

// The ending part of each flying part; the steep and turning parts keep their frame.
void EndFlight(CharacterEx& t) {
    if (OpponentBehind(t)) {
        t.facing = static_cast<std::int8_t>(-t.facing);
        // vx is measured along the facing, so it changes sign with it and the fighter keeps moving
        // the same way on screen.
        t.vx = -t.vx;
    }
    // Read before GotoPart, so that SetFrame can carry the animation position into the ending
    // part.
    const std::int16_t frame = t.frame;
    switch (t.part) {
        case 1:
        case 2:
            t.GotoPart(9);
            break;
        case 3:
            t.GotoPart(9);
            t.SetFrame(frame);
            break;
        case 4:
        case 5:
            t.GotoPart(10);
            break;
        case 6:
        case 7:
            t.GotoPart(11);
            break;
        default:
            t.GotoPart(11);
            t.SetFrame(frame);
            break;
    }
}

// One flying frame (parts 1-8); true when the part changed or the flight ended.
bool Fly(CharacterEx& t, const Numbers& n) {
    ++FlightFrames(t);
    Turn(t, n);
    t.vx = CosDeg(t.flightAngle()) * t.actionParam();
    t.vy = SinDeg(t.flightAngle()) * t.actionParam();
    if (t.y > n.ceiling && t.vy > 0.0f) t.vy = 0.0f;
    // The spirit is paid before the test below, so the frame that uses up the last of it also ends
    // the flight.
    t.ConsumeSpirit(t.weather == kEightPartClearWeather ? n.spiritClear : n.spirit, 1);
    if (FollowAngle(t)) return true;
    // The count was raised above, so with releaseFrames at 10 letting go of D first counts on the
    // eleventh flying frame. Running out of spirit ends the flight at any time.
    if ((t.heldCounts[kButtonD] == 0 && FlightFrames(t) > n.releaseFrames) || t.spirit < 1) {
        EndFlight(t);
        return true;
    }
    return false;
}

}  // namespace eight_part_flight_local
}  // namespace

using namespace eight_part_flight_local;

void EnterEightPartFlight(CharacterEx& t, const EightPartFlightNumbers& n) {
    if (n.resetsDraw) t.ResetDrawParams();
    FlightFrames(t) = 0;
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.gravity = n.gravity;
    t.pivotX = 0.0f;
    t.pivotY = n.pivotY;
    t.actionParam() = n.speed;
    t.actionParam4() = 0.0f;
}

void UpdateEightPartFlight(CharacterEx& t, const EightPartFlightNumbers& n) {
    // StepAnimation comes first in the condition, so the part tests here and below see the
    // animation after its step.
    if (t.StepAnimation() || PartStarted(t, 10) || PartStarted(t, 11)) {
        t.SetAction(common_action::kFall);
        return;
    }
    if (PartStarted(t, 9)) t.GotoPart(5);
    if (PartStarted(t, 1)) {
        PlayCommonSound(common_action::kSoundDash);
        const float angle = t.flightAngle();
        // The starting angle picks the first flying part: 45 stays in part 1, 90 goes to part 4
        // and 135 to part 6.
        if (angle >= 135.0f || angle <= -135.0f) {
            t.GotoPart(6);
        } else if (angle > 45.0f || angle < -45.0f) {
            t.GotoPart(4);
        }
    }
    AimByStick(t);
    if (t.part >= 9) {
        t.vy -= t.gravity;
    } else if (n.whileFlying) {
        n.whileFlying(t);
    }
    // A frame that changes the part or ends the flight returns here, without the landing test.
    if (t.part >= 1 && t.part <= 8 && Fly(t, n)) return;
    if (!t.IsLanding()) return;
    PutOnFloor(t);
    t.vy = 0.0f;
    t.gravity = 0.0f;
    if (t.part >= 9) {
        t.SetAction(n.endingLanding);
        t.StopMotion();
    } else {
        t.ResetDrawParams();
        t.SetAction(kEightPartFlightLanding);
    }
}

}  // namespace fighter_kit
