// Vossel's skills of slot 3: the flight 560-563 (a steered flight with two flames circling the
// hand that drop mines), the flare burst 565-568 (flames that orbit the fighter, with sparks)
// and the summoned mark 570-573 (B places a mark 827; C arms the marks, which fire at the
// fighter's opponent side of the stage until they have counted 60).
#include <algorithm>
#include <initializer_list>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_slot3_local {

using namespace vossel;

constexpr int kSoundFlight = 60;
constexpr int kSoundFlare = 62;
constexpr int kSoundMark = 65;
constexpr std::int32_t kMarkGauge = 30;
constexpr std::int32_t kSkillSpirit = 200;

// An object of the fighter at its hand (frame point 3), in front.
void SpawnAtHand(Vossel& t, std::int16_t id, std::initializer_list<float> params) {
    // The place comes from frame point kEffectPoint of the fighter's current frame, so the same
    // call puts an object elsewhere when it is made on another frame.
    fighter_kit::SpawnAt(t, id, FramePointPosition(t, kEffectPoint), params);
}

// 560-563: the flight ------------------------------------------------------------------------

// Work values of the flight.
constexpr int kSteer = 0;
constexpr int kCruise = 1;
constexpr int kBoost = 2;
constexpr int kSink = 3;
constexpr int kHeading = 4;
constexpr int kPhase = 0;  // work counter

// True for the two flights that start in the air. FlightAngle and TakeOff also test single action
// numbers, so a renumbering has to reach those too.
bool AirFlight(const Vossel& t) {
    return t.action == 562 || t.action == 563;
}

void EnterFlight(Vossel& t) {
    fighter_kit::EnterSkillFrame(t, kFlightIndex, fighter_kit::SkillMotion::kStop);
    t.momentumFlag = 0;
    // Clears values 0 to 3 by index, so kSteer to kSink must stay neighbours in this order.
    // kHeading lies outside the loop because Fly writes it on every call.
    for (int i = kSteer; i <= kSink; ++i) t.actionValues[i] = 0.0f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.holdFlag() = 1;
}

// The heading from the steer: forward for B, backward for C.
float FlightAngle(const Vossel& t) {
    // TakeOff starts the steer at 70 for 562 and at -70 for the others, which gives first headings
    // of -80 (560), -100 (561), 60 (562) and -240 (563). As Cruise shrinks the steer toward 0, the
    // B flights settle at -10 and the C flights at -170.
    const float steer = t.actionValues[kSteer];
    switch (t.action) {
        case 561:
            return -170.0f - steer;
        case 563:
            return steer - 170.0f;
        default:
            return steer - 10.0f;
    }
}

void Fly(Vossel& t, float speed) {
    const float angle = FlightAngle(t);
    t.actionValues[kHeading] = angle;
    t.SetVelocityPolar(angle, speed);
}

// Part 1: the boost dies away, then the flight cruises faster up to 15, steering ever less.
void Cruise(Vossel& t) {
    float* v = t.actionValues;
    const float boostFade = AirFlight(t) ? 0.9f : 0.85f;
    // This phase lasts until the boost is down to 4: ten ticks from 20 on the ground (factor
    // 0.85), thirteen from 15 in the air (factor 0.9). The cruise speed stays at its starting 2
    // meanwhile.
    if (t.actionCounters[kPhase] == 0) {
        v[kSteer] *= 0.93f;
        v[kBoost] *= boostFade;
        if (v[kBoost] <= 4.0f) t.actionCounters[kPhase] = 1;
        Fly(t, v[kCruise] + v[kBoost]);
    }
    // Not an else: on the tick that ends phase 0 this block runs too, so steer and boost shrink
    // twice and the second Fly replaces the velocity of the first. From 2, the cruise speed needs
    // 18 ticks of 0.75 to reach its cap of 15.
    if (t.actionCounters[kPhase] == 1) {
        v[kSteer] *= 0.95f;
        v[kCruise] = std::min(15.0f, v[kCruise] + 0.75f);
        v[kBoost] *= boostFade;
        Fly(t, v[kCruise] + v[kBoost]);
    }
}

// Part 2: slowing, sinking ever faster.
void Sink(Vossel& t) {
    float* v = t.actionValues;
    // The sink grows by 0.2 a tick, so after the 16 ticks of part 2 it is about -3.2. The steer is
    // no longer changed here, so the heading stays where Cruise left it.
    v[kSink] -= 0.2f;
    v[kCruise] = std::max(3.0f, v[kCruise] * 0.98f);
    Fly(t, v[kCruise]);
    // Has to follow Fly, which sets the velocity afresh each tick and would wipe the sink out. For
    // the same reason the sink is kept as a running total in its own value and not left to build
    // up in vy.
    t.vy += v[kSink];
}

// Runs once, as part 1 starts. UpdateFlight calls it after Cruise, so the steer, cruise and boost
// set here are first flown with on the following update.
void TakeOff(Vossel& t) {
    t.ConsumeSpirit(kSkillSpirit, 120);
    t.PlayCharacterSound(kSoundFlight);
    t.GainCardGauge(50);
    // The two flames differ only in their first parameter, 0 and 180, which puts them half a turn
    // apart.
    SpawnAtHand(t, kObjectFlightFlame, {0.0f, 0.0f, 0.0f});
    SpawnAtHand(t, kObjectFlightFlame, {180.0f, 0.0f, 0.0f});
    t.actionValues[kSteer] = t.action == 562 ? 70.0f : -70.0f;
    t.actionValues[kCruise] = 2.0f;
    t.actionValues[kBoost] = AirFlight(t) ? 15.0f : 20.0f;
    t.hitResult = 1;
}

void UpdateFlight(Vossel& t) {
    t.skillSlot = kFlightIndex;
    ReleaseClearsHold(t, fighter_kit::SkillButton(t.action));
    if (t.part == 1) Cruise(t);
    if (t.part == 2) Sink(t);
    // Gravity and the landing test begin only with part 3. Before that Cruise and Sink set the
    // velocity themselves, and ground and air flights alike end through Land.
    if (t.part >= 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            fighter_kit::Land(t);
            return;
        }
    }
    if (fighter_kit::StepSkill(t)) return;
    // From level 1 the startup plays twice as fast (in the air only its first four frames).
    if (t.part == 0 && fighter_kit::SkillLevel(t, kFlightIndex) >= 1 &&
        (!AirFlight(t) || t.frame <= 3)) {
        // The part is read again after the first step, so a step that has just entered part 1 is
        // not followed by a second one, which could carry the flight past the start that TakeOff
        // waits for.
        if (fighter_kit::StepSkill(t)) return;
    }
    if (PartStarted(t, 1)) TakeOff(t);
    if (PartStarted(t, 4)) t.FaceOpponent();
    // Part 1 lasts 40 ticks at least, even if the button was let go during the startup, and 80 at
    // most while it is held.
    if (t.part == 1 && (t.partTicks == 80 || (t.partTicks >= 40 && !t.holdFlag()))) {
        t.NextPart();
    } else if (t.part == 2 && t.partTicks >= 16) {
        t.NextPart();
        // Gives part 3 the gravity that it subtracts from vy each tick; until now the flight has
        // not used any.
        t.gravity = 0.5f;
    }
}

// 565-568: the flare burst ---------------------------------------------------------------------

constexpr std::int16_t kFlareLanding = 3;
constexpr float kFlareHeight = 125.0f;

bool AirFlare(const Vossel& t) {
    return t.action == 567 || t.action == 568;
}

void EnterFlare(Vossel& t) {
    // Read before EnterSkillFrame, because kStop may overwrite the velocity. The air forms then
    // get a fifth of it back, so a vx of 10 carries on as 2.
    const float vx = t.vx;
    const float vy = t.vy;
    fighter_kit::EnterSkillFrame(t, kFlareIndex, fighter_kit::SkillMotion::kStop);
    t.momentumFlag = 0;
    t.holdFlag() = 0;
    if (AirFlare(t)) {
        t.holdFlag() = 1;
        t.actionCounters[0] = 0;
        t.actionCounters[1] = 0;
        t.actionCounters[3] = 0;
        t.vx = vx * 0.2f;
        t.vy = vy * 0.2f;
    }
}

// B makes one orbiting flame, C two at 0 and 180, and C at level 4 three at 0, 120 and 240, so the
// flames are always evenly spaced.
void Burst(Vossel& t, bool c, int level) {
    t.GainCardGauge(50);
    t.PlayCharacterSound(kSoundFlare);
    t.hitResult = 1;
    t.ConsumeSpirit(kSkillSpirit, 120);
    const float y = t.y + kFlareHeight;
    fighter_kit::Spawn(t, kObjectFlareFlame, t.x, y, kLayerFront, {0.0f, 0.0f, 0.0f});
    if (c && level >= 4) {
        fighter_kit::Spawn(t, kObjectFlareFlame, t.x, y, kLayerFront, {0.0f, 120.0f, 0.0f});
        fighter_kit::Spawn(t, kObjectFlareFlame, t.x, y, kLayerFront, {0.0f, 240.0f, 0.0f});
    } else if (c) {
        fighter_kit::Spawn(t, kObjectFlareFlame, t.x, y, kLayerFront, {0.0f, 180.0f, 0.0f});
    }
    for (int i = 0; i < 10; ++i) {
        // Each spark gets a random angle a and size s and starts on an ellipse twice as wide as it
        // is high. With s = 10, a = 0 puts it 20 in front of the fighter and a = 90 puts it 10
        // below the centre. The facing mirrors x only.
        const float a = fighter_kit::Roll(360);
        const float s = fighter_kit::Roll(12) + 6.0f;
        fighter_kit::Spawn(t, kObjectFlareFlame, t.x + t.facing * 2.0f * s * CosDeg(-a),
                           y + s * SinDeg(-a), kLayerFront, {a, s, 2.0f});
    }
}

void UpdateFlare(Vossel& t) {
    const bool air = AirFlare(t);
    // In the air each part but the landing one may fall into part 3. The landing part itself and
    // the ground forms follow the floor instead, and either check ends the update when it returns
    // true.
    if (air && t.part != kFlareLanding) {
        if (FallsIntoLanding(t, kFlareLanding)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kFlareIndex;
    if (fighter_kit::StepSkill(t)) return;
    if (air && fighter_kit::FallAfterAirSkill(t, kFlareLanding)) return;
    if (FrameStarted(t, 0, 1)) {
        fighter_kit::Spawn(t, kObjectFlareFlame, t.x, t.y + kFlareHeight, kLayerBack,
                           {0.0f, 0.0f, 3.0f});
    }
    const bool c = fighter_kit::SkillButton(t.action) == fighter_kit::kSkillButtonC;
    const int level = fighter_kit::SkillLevel(t, kFlareIndex);
    // B skips to frame 7 the sooner the higher its level: from frame 6 at level 2, 5 at 3,
    // 4 at 4.
    if (!c && level >= 2 && t.part == 0 && t.frameTimer == 0 && t.frame >= 8 - level &&
        t.frame <= 6) {
        // Frame 7 is the last one before B's burst on frame 8, so the skip shortens the windup
        // without jumping over the frame that calls Burst.
        t.SetFrame(7);
    }
    if (FrameStarted(t, 0, c ? 14 : 8)) Burst(t, c, level);
    if (air && FrameStarted(t, 2, 2)) t.gravity = 0.25f;
}

// 570-573: the summoned mark -------------------------------------------------------------------

bool AirMark(const Vossel& t) {
    return t.action == 572 || t.action == 573;
}

void EnterMark(Vossel& t) {
    const bool air = AirMark(t);
    fighter_kit::EnterSkillFrame(
        t, kMarkIndex, air ? fighter_kit::SkillMotion::kTenth : fighter_kit::SkillMotion::kStop);
    // No gravity pulls during the cast. UpdateMark turns it on at 0.5 when the cast is over: at
    // the start of part 3 for B, at frame 3 of part 2 for C.
    if (air) t.gravity = 0.0f;
    t.momentumFlag = 0;
    t.holdFlag() = 0;
}

void UpdateMark(Vossel& t) {
    const bool air = AirMark(t);
    const bool c = t.action == 571 || t.action == 573;
    // Air B uses part 3 for its fall, so it lands in part 4. Air C already falls in part 2 and
    // lands in part 3. The value has no effect on the ground forms.
    const std::int16_t landing = t.action == 573 ? 3 : 4;
    if (air && t.part != landing) {
        if (FallsIntoLanding(t, landing)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kMarkIndex;
    if (fighter_kit::StepSkill(t)) return;
    if (air && fighter_kit::FallAfterAirSkill(t, landing)) return;
    if (!c) {
        if (FrameStarted(t, 0, 1)) SpawnAtHand(t, kObjectMark, {0.0f, 0.0f, 4.0f});
        if (PartStarted(t, 1)) {
            t.PlayCharacterSound(kSoundMark);
            t.ConsumeSpirit(kSkillSpirit, air ? 120 : 60);
            t.hitResult = 1;
            t.GainCardGauge(kMarkGauge);
            SpawnAtHand(t, kObjectMark, {0.0f, 0.0f, 0.0f});
        }
        if (air && PartStarted(t, 3)) t.gravity = 0.5f;
        // B ends here. The steps below belong to C, whose parts 1 and 2 have other meanings.
        return;
    }
    if (PartStarted(t, 1)) {
        t.ConsumeSpirit(kSkillSpirit, 120);
        t.GainCardGauge(kMarkGauge);
        if (air) t.hitResult = 1;
    }
    if (t.part == 1 && t.partTicks == 1) {
        t.hitResult = 1;
        SpawnAtHand(t, kObjectMark, {0.0f, 0.25f, 5.0f});
    }
    // C's part 1 is cut off by this count, which leaves room for the spawn on tick 1 above.
    if (t.part == 1 && t.partTicks == 8) t.NextPart();
    if (air && FrameStarted(t, 2, 3)) t.gravity = 0.5f;
}

// Each row takes a whole range of actions, both ends included, and the handlers tell B from C and
// ground from air by t.action. An action added to a range also needs its place in those tests.
constexpr Vossel::Entry kVosselSkillsSlot3[] = {
    {560, 563, EnterFlight, UpdateFlight},
    {565, 568, EnterFlare, UpdateFlare},
    {570, 573, EnterMark, UpdateMark},
};

}  // namespace vossel_skills_slot3_local
using namespace vossel_skills_slot3_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillSlot3Actions() {
    return kVosselSkillsSlot3;
}

}  // namespace vossel
