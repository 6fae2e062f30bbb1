// The skills of slot 0, variant 0 (500 from B, 501 from C): the sentry 810 flies out on a
// bending arc, stops and guards; casting again calls the standing sentry back.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundSentryOut = 3;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int32_t kSentryCardGauge = 30;

void EnterSentryCast(Pennoc& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
}

void UpdateSentryCast(Pennoc& t, float angle) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 3)) return;
    t.hitResult = 1;
    SpawnAt(t, kObjectSentry, 8.0f, 100.0f, {angle, 30.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundSentryOut);
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    t.GainCardGauge(kSentryCardGauge);
}
void UpdateSentryCastB(Pennoc& t) {
    UpdateSentryCast(t, 20.0f);
}
void UpdateSentryCastC(Pennoc& t) {
    UpdateSentryCast(t, -5.0f);
}

constexpr Pennoc::Entry kPennocSkillsSlot0Entries[] = {
    {500, 500, EnterSentryCast, UpdateSentryCastB},
    {501, 501, EnterSentryCast, UpdateSentryCastC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot0Actions() {
    return kPennocSkillsSlot0Entries;
}

}  // namespace pennoc
