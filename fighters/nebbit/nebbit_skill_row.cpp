// Nebbit's action 599 (started by no input of its own): from frame 5 a row of eleven bursts
// along the facing, 20 apart, each a spark 807 thrown up and back and a bullet flash 801.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skill_599_local {

using namespace nebbit;

constexpr int kSoundRow = 0;
constexpr std::int16_t kLastBurst = 11;

void EnterRow(Nebbit& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
    t.actionCounter() = 0;
}

void Burst(Nebbit& t) {
    std::int16_t& count = t.actionCounter();
    t.actionCounters[2] = static_cast<std::int16_t>(RandomU32() % 35);
    const float x = t.x + static_cast<float>((count + 1) * t.facing * 20);
    const float speed = static_cast<float>(RandomU32() % 5) + 10.0f;
    fighter_kit::Spawn(t, kObjectRowSpark, x, t.y, kLayerFront,
                       {-20.0f - static_cast<float>(t.actionCounters[2]), speed, 0.0f});
    const auto angle = static_cast<float>(RandomU32() % 360);
    fighter_kit::Spawn(t, kObjectBullet, x, t.y, kLayerFront, {angle, 0.0f, 1.0f});
    if (count == 1) {
        t.PlayCharacterSound(kSoundRow);
        t.ConsumeSpirit(200, 120);
    }
    ++count;
}

void UpdateRow(Nebbit& t) {
    if (t.actionCounter() >= 1 && t.actionCounter() <= kLastBurst && t.frame < 7) Burst(t);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 5)) t.actionCounter() = 1;
}

constexpr Nebbit::Entry kNebbitSkill599[] = {
    {599, 599, EnterRow, UpdateRow},
};

}  // namespace nebbit_skill_599_local
using namespace nebbit_skill_599_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> RowActions() {
    return kNebbitSkill599;
}

}  // namespace nebbit
