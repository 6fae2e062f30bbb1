// Slot 2 (the 214 motion), variant 1: the mist travel, from the ground (545 B, 546 C) or
// once a jump from the air (547 B, 548 C): the fighter fades into mist (part 0), travels
// steered by the stick while the button is held, at most (level + 2) x 20 frames (1),
// reforms for a share of that time (2) and falls (3) to a landing. Puffs 817 trail it.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_mist_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kMistSkill = 6;
constexpr int kVanishSound = 19;
constexpr int kReappearSound = 20;
constexpr float kHighestMist = 300.0f;
constexpr float kFastestDrift = 10.0f;
constexpr int kFastLevel = 3;

// What differs between the B and C bodies: frame 2's length at a high level, the puffs'
// speeds before and during the travel, the steering by level and the reforming's divisor.
struct MistBody {
    std::int16_t shortFrame2;
    float (*puffSpeedBefore)();
    float (*puffSpeedDuring)();
    float steerBase, steerPerLevel;
    bool integerDivision;
};
float FastPuff() {
    return Roll(5) + 5.0f;
}
float SlowPuff() {
    return Roll(3) + 1.0f;
}
constexpr MistBody kMistB = {3, FastPuff, SlowPuff, 0.0f, 0.05f, false};
constexpr MistBody kMistC = {13, SlowPuff, FastPuff, 0.03f, 0.02f, true};

const MistBody& BodyOf(const Luddra& t) {
    return t.action == 545 || t.action == 547 ? kMistB : kMistC;
}

int Level(const Luddra& t) {
    return SkillLevel(t, kMistSkill);
}

// The travel's words: its size and the growth of it (action values 1 and 2), the drift
// (values 4 and 5).
float& MistSize(Luddra& t) {
    return t.actionParam();
}
float& MistGrowth(Luddra& t) {
    return t.actionValues[1];
}
float& DriftX(Luddra& t) {
    return t.actionParam3();
}
float& DriftY(Luddra& t) {
    return t.actionParam4();
}

void EnterMist(Luddra& t) {
    DriftX(t) = 0.0f;
    DriftY(t) = 0.0f;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    EnterSkillFrame(t, kMistSkill, SkillMotion::kStop);
    t.holdFlag() = 1;
}

void Vanish(Luddra& t) {
    PaySkill(t);
    t.actionParam2() = Roll(45);
    MistSize(t) = 10.0f;
    MistGrowth(t) = 15.0f;
    t.hitResult = 1;
    t.PlayCharacterSound(kVanishSound);
}

void RunVanishing(Luddra& t, const MistBody& body) {
    if (t.frame == 2 && t.frameTimer >= body.shortFrame2 && Level(t) >= kFastLevel) {
        t.NextFrame();
    }
    if (FrameStarted(t, 0, 3)) Vanish(t);
    if (t.frame >= 2 && t.partTicks % 2 == 0) MistPuff(t, body.puffSpeedBefore);
    if (t.frame == 3) object_kit::SetAlpha(t, std::max(object_kit::Alpha(t) - 15, 0));
}

// The part 2's length: the travel's frames divided by 2, 2.5 or 3 (B) or by 2, 3 or 4 (C).
std::int16_t ReformingFrames(const Luddra& t, const MistBody& body, std::int16_t travelled) {
    const int level = Level(t);
    if (body.integerDivision) {
        const int divisor = level < 3 ? 2 : level == 3 ? 3 : 4;
        return static_cast<std::int16_t>(travelled / divisor);
    }
    const float divisor = level < 3 ? 2.0f : level == 3 ? 2.5f : 3.0f;
    return static_cast<std::int16_t>(static_cast<float>(travelled) / divisor);
}

void Reappear(Luddra& t, const MistBody& body) {
    object_kit::SetAlpha(t, 255);
    t.PlayCharacterSound(kReappearSound);
    MistSize(t) = 0.0f;
    t.NextPart();
    t.vx *= 0.3f;
    t.vy = 10.0f;
    t.gravity = 0.5f;
    t.actionTimer() = ReformingFrames(t, body, t.actionTimer());
}

void Steer(Luddra& t, const MistBody& body) {
    const float k = Level(t) * body.steerPerLevel + body.steerBase;
    DriftX(t) = std::clamp(DriftX(t) + t.facing * k * t.stickX, -kFastestDrift, kFastestDrift);
    DriftY(t) = std::clamp(DriftY(t) - t.stickY * k, -kFastestDrift, kFastestDrift);
    t.vx = DriftX(t);
    t.vy = t.y >= kHighestMist && DriftY(t) > 0.0f ? 0.0f : DriftY(t);
}

void RunTravel(Luddra& t, const MistBody& body) {
    if (t.partTicks % 2 == 0) MistPuff(t, body.puffSpeedDuring);
    ++t.actionTimer();
    if (t.actionCounter() == 0) {
        MistSize(t) += MistGrowth(t);
        MistGrowth(t) -= 0.75f;
        if (MistGrowth(t) <= 0.0f) {
            MistGrowth(t) = 0.0f;
            t.actionCounter() = 1;
        }
    }
    if (t.actionCounter() == 1) {
        MistGrowth(t) += 0.15f;
        MistSize(t) -= MistGrowth(t);
        if (!t.holdFlag() || t.partTicks >= (Level(t) + 2) * 20) {
            Reappear(t, body);
            return;
        }
    }
    Steer(t, body);
}

// From part 2 on the fighter falls; true when it landed (the frame stops).
bool MistLanded(Luddra& t) {
    if (t.part < 2) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.SetAction(kLanding);
    t.StopMotion();
    PutOnFloor(t);
    return true;
}

void UpdateMist(Luddra& t) {
    const MistBody& body = BodyOf(t);
    t.airSkillLock = 1;
    t.skillSlot = kMistSkill;
    ReleaseClearsHold(t, SkillButton(t.action));
    if (MistLanded(t)) return;
    if (StepSkill(t, kFall)) return;
    switch (t.part) {
        case 0:
            RunVanishing(t, body);
            break;
        case 1:
            RunTravel(t, body);
            break;
        case 2:
            if (t.partTicks >= t.actionTimer()) t.NextPart();
            break;
        default:
            break;
    }
}

constexpr Luddra::Entry kMistEntries[] = {
    {545, 548, EnterMist, UpdateMist},
};

}  // namespace skills_mist_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> MistActions() {
    return skills_mist_local::kMistEntries;
}

}  // namespace luddra
