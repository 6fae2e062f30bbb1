// Nebbit's story actions: the declaration on the ground 770 and in the air 740 (a flight to
// the middle of the stage, the animation running at double speed), the beam 710 (object 900),
// the strikes 720 (object 910, its mode the story choice) and the homing flight 730 over its
// field (object 920), which ends in the story fall after 360 ticks of homing.
#include <algorithm>
#include <cmath>

#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_story_actions_local {

using namespace nebbit;
using common_action::kStoryFall;
using common_action::kStoryStand;

constexpr int kStoryBackdropPicture = 2;
constexpr int kSoundStory = 13;
constexpr float kStageCentre = 640.0f;

void Declare(Nebbit& t) {
    DeclareStoryPattern(t, kStoryBackdropPicture);
}

// The action ends in the story stance facing the opponent; true then.
bool EndsFacing(Nebbit& t) {
    if (!fighter_kit::StepEndsIn(t, kStoryStand)) return false;
    t.FaceOpponent();
    return true;
}

void UpdateDeclaration(Nebbit& t) {
    if (fighter_kit::StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 10)) Declare(t);
}

void EnterAttack(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateBeam(Nebbit& t) {
    if (EndsFacing(t)) return;
    if (!FrameStarted(t, 0, 7)) return;
    fighter_kit::SpawnAt(t, kObjectStoryBeam, 99.0f, 145.0f, {0.0f, 0.0f, 5.0f});
    t.PlayCharacterSound(kSoundStory);
}

// 720 holds part 1 for 120 ticks; entering it, the strikes' controller in the story choice's
// mode and a ring of sparks.
void UpdateStrikes(Nebbit& t) {
    if (EndsFacing(t)) return;
    if (t.part == 1 && t.partTicks >= 120) {
        t.NextPart();
        return;
    }
    if (!PartStarted(t, 1)) return;
    fighter_kit::SpawnAt(t, kObjectStoryStrike, 0.0f, 0.0f,
                         {0.0f, static_cast<float>(t.aiIdleRoll()), 0.0f});
    SparkRing(t, 0.0f, 0.0f, 25.0f);
}

std::int16_t& FlightTicks(Nebbit& t) {
    return t.actionCounters[2];
}

void EnterAirDeclaration(Nebbit& t) {
    t.StopMotion();
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
    t.actionCounters[1] = 0;
    t.actionCounter() = 0;
}

// Parts 1-3 rise toward the middle, out of reach, for 60 ticks; then part 4 declares there.
// True when the frame's program stops.
bool FlyToTheMiddle(Nebbit& t) {
    if (t.part < 1 || t.part > 3) return false;
    if (++t.actionCounter() >= 60) {
        t.GotoPart(4);
        Declare(t);
        t.StopMotion();
        t.strikeInvulTimer = 60;
        t.projectileInvulTimer = 60;
        return true;
    }
    t.strikeInvulTimer = 2;
    t.projectileInvulTimer = 2;
    t.vy -= t.gravity;
    return false;
}

void UpdateAirDeclaration(Nebbit& t) {
    if (FlyToTheMiddle(t)) return;
    if (fighter_kit::StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.facing = static_cast<std::int8_t>(t.x < kStageCentre ? 1 : -1);
        t.vx = std::fabs(kStageCentre - t.x) / 60.0f;
        t.vy = 10.0f;
        t.gravity = 0.25f;
        t.actionCounter() = 0;
    }
    if (PartStarted(t, 5)) {
        t.actionCounter() = 0;
        FlightTicks(t) = 0;
        t.partTicks = 0;
        fighter_kit::StepEndsIn(t, kStoryStand);
        return;
    }
    // The animation runs at double speed (a part begun on this step goes unseen). The second
    // step ends the action too when it runs out: the animation would start it over, and the
    // fighter would declare in the air for ever.
    fighter_kit::StepEndsIn(t, kStoryStand);
}

void EnterStoryFlight(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
    FlightTicks(t) = 0;
}

// Turns the flight toward the opponent by 0.5 a tick, each velocity within +-`most`.
void Home(Nebbit& t, float most) {
    ++FlightTicks(t);
    const Character* target = t.target;
    if (target) {
        t.aimAngle() = -Atan2Deg(target->y - t.y, (target->x - t.x) * t.facing);
    }
    t.vx = std::clamp(t.vx + 0.5f * CosDeg(-t.aimAngle()), -most, most);
    t.vy = std::clamp(t.vy + 0.5f * SinDeg(-t.aimAngle()), -most, most);
    t.FaceOpponent();
}

float HomingLimit() {
    const int difficulty = fighter_kit::StoryCpuDifficulty();
    return difficulty == 3 ? 6.0f : difficulty == 0 ? 4.0f : 5.0f;
}

// The field's shots: a ring of twelve at speed 6 from difficulty 1, 4 (offset 10) from 2 and
// 2 (offset 20) at 3.
void SpawnField(Nebbit& t) {
    fighter_kit::Spawn(t, kObjectStoryField, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 1.0f});
    fighter_kit::Spawn(t, kObjectStoryField, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 2.0f});
    const int difficulty = fighter_kit::StoryCpuDifficulty();
    for (int ring = 0; ring < difficulty; ++ring) {
        const float speed = 6.0f - 2.0f * static_cast<float>(ring);
        for (int k = 0; k < 12; ++k) {
            const float angle = 30.0f * static_cast<float>(k) + 10.0f * static_cast<float>(ring);
            fighter_kit::SpawnAt(t, kObjectStoryField, 0.0f, 100.0f, {angle, speed, 7.0f});
        }
    }
    t.PlayCharacterSound(kSoundStory);
}

// True when the frame's program stops.
bool Steer(Nebbit& t) {
    if (t.part == 2 || t.part == 3) t.vy -= t.gravity;
    if (t.part == 5 && t.partTicks >= 60) {
        t.NextPart();
        return true;
    }
    if (t.part == 7 || t.part == 8) Home(t, HomingLimit());
    if (t.part == 9 || t.part == 10) {
        Home(t, 5.0f);
        if (t.vx > 0.0f) {
            t.GotoPart(7);
            return true;
        }
    }
    if (FlightTicks(t) >= 360 && t.part <= 10) {
        t.SetAction(kStoryFall);
        t.gravity = 0.2f;
        return true;
    }
    return false;
}

void UpdateStoryFlight(Nebbit& t) {
    if (Steer(t) || EndsFacing(t)) return;
    if (PartStarted(t, 1)) {
        t.vy = 10.0f;
        t.gravity = 0.5f;
        t.vx = 4.0f - static_cast<float>(fighter_kit::RollSigned(8));
    }
    if (PartStarted(t, 4)) t.StopMotion();
    if (PartStarted(t, 5)) SpawnField(t);
    if (PartStarted(t, 7)) t.FaceOpponent();
}

constexpr Nebbit::Entry kNebbitStoryActions[] = {
    {kStoryBeam, kStoryBeam, EnterAttack, UpdateBeam},
    {kStoryStrikes, kStoryStrikes, EnterAttack, UpdateStrikes},
    {kStoryFlight, kStoryFlight, EnterStoryFlight, UpdateStoryFlight},
    {kStoryAirDeclaration, kStoryAirDeclaration, EnterAirDeclaration, UpdateAirDeclaration},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
};

}  // namespace nebbit_story_actions_local
using namespace nebbit_story_actions_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> StoryActions() {
    return kNebbitStoryActions;
}

}  // namespace nebbit
