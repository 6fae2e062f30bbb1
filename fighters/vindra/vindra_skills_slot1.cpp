// The skills of slot 1: the knife volleys (520, 521) of knives 811, the bouncing knife
// (525, 526) 816 and the burst knife (530, 531), the mother knife 821. Each decides on frame 4
// whether the button is still held (the held form of part 1) and throws on frame 5, or on frame 2
// of part 1.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr std::int16_t kHeldPart = 1;
constexpr int kDecisionFrame = 4;
constexpr int kThrowFrame = 5;
constexpr int kHeldThrowFrame = 2;

void EnterHeldSkill(Vindra& t, std::int8_t card) {
    EnterSkillFrame(t, card, SkillMotion::kStop);
    t.actionValues[0] = 0.0f;
    t.momentumFlag = 0;
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

// The start of a held skill's frame: floor, card index and the hold test (the button that
// started it let go clears the hold).
void BeginHeldSkill(Vindra& t, std::int8_t card) {
    BeginSkillUpdate(t, true, card);
    ReleaseClearsHold(t, IsSkillCForm(t.action) ? kButtonC : kButtonB);
}
// After the step: part 1 reached by itself ends the skill; still held at frame 4, the held
// form starts with its flash. True when the frame ends.
bool AfterHeldSkillStep(Vindra& t) {
    if (Reached(t, kHeldPart)) {
        t.SetAction(kStand);
        return true;
    }
    if (t.part == 0 && AtFrame(t, kDecisionFrame) && t.holdFlag()) {
        t.NextPart();
        EffectAt(t, kEffectCharge, 15.0f, 90.0f);
        return true;
    }
    return false;
}
// The throw: tapped on frame 5, held on frame 2 of part 1; 0 none, 1 tapped, 2 held.
int ThrowNow(const Vindra& t) {
    if (t.part == 0 && AtFrame(t, kThrowFrame)) return 1;
    if (t.part == kHeldPart && AtFrame(t, kHeldThrowFrame)) return 2;
    return 0;
}

// 520, 521: volleys of three knives (four held) every second frame, up to 3, 4 or 5 by
// level; each later volley 3 degrees lower and 1 slower.
std::int16_t& Form(Vindra& t) {
    return t.actionCounters[0];
}
std::int16_t& VolleyFrames(Vindra& t) {
    return t.actionCounters[1];
}
float& Volleys(Vindra& t) {
    return t.actionValues[0];
}

int MaxVolleys(const Vindra& t) {
    const int level = SkillLevel(t, kCardVolley);
    return level >= 4 ? 5 : (level >= 1 ? 4 : 3);
}

void ThrowVolley(Vindra& t) {
    const float thrown = Volleys(t);
    const bool held = Form(t) == 2;
    const int knives = held ? 4 : 3;
    const bool cForm = IsSkillCForm(t.action);
    const float cx = cForm ? -20.0f : 15.0f;
    for (int v = 0; v < knives; ++v) {
        const float fv = static_cast<float>(v);
        float a = 0.0f;
        if (cForm) {
            a = -140.0f + 5.0f * fv - 3.0f * thrown;
        } else if (held) {
            a = -45.0f - 3.0f * thrown - 5.0f * fv;
        } else {
            a = -50.0f + 5.0f * fv - 3.0f * thrown;
        }
        SpawnOnCircle(t, kObjectVolleyKnife, cx, 100.0f, 70.0f, a, {a, 14.0f - thrown, 0.0f});
    }
    Volleys(t) += 1.0f;
}

void EnterVolley(Vindra& t) {
    EnterHeldSkill(t, kCardVolley);
}
void UpdateVolley(Vindra& t) {
    BeginHeldSkill(t, kCardVolley);
    if (Form(t) == 1 || Form(t) == 2) {
        if (VolleyFrames(t) % 2 == 0 && Volleys(t) < static_cast<float>(MaxVolleys(t))) {
            ThrowVolley(t);
        }
        ++VolleyFrames(t);
    }
    if (StepSkill(t) || AfterHeldSkillStep(t)) return;
    if (const int form = ThrowNow(t)) {
        Form(t) = static_cast<std::int16_t>(form);
        t.PlayCharacterSound(kOwnSoundThrow);
        PayForSkill(t);
    }
}

// 530, 531: the mother knife, thrown up ahead; held, it bursts twice.
void EnterBurst(Vindra& t) {
    EnterHeldSkill(t, kCardBurst);
}
void UpdateSlot1Burst(Vindra& t) {
    BeginHeldSkill(t, kCardBurst);
    if (StepSkill(t) || AfterHeldSkillStep(t)) return;
    const int form = ThrowNow(t);
    if (form == 0) return;
    t.PlayCharacterSound(kOwnSoundThrow);
    PayForSkill(t);
    const bool cForm = IsSkillCForm(t.action);
    SpawnAt(t, kObjectMotherKnife, 90.0f, 160.0f,
            {cForm ? -70.0f : -90.0f, cForm ? 20.0f : 15.0f, 0.0f, form == 2 ? 1.0f : 0.0f});
}

// 525, 526: the bouncing knife, thrown up ahead (525) or up behind (526); held, it has two
// more hits.
void EnterBouncing(Vindra& t) {
    EnterHeldSkill(t, kCardBouncing);
}
void UpdateBouncing(Vindra& t) {
    BeginHeldSkill(t, kCardBouncing);
    if (StepSkill(t) || AfterHeldSkillStep(t)) return;
    const int form = ThrowNow(t);
    if (form == 0) return;
    const bool cForm = IsSkillCForm(t.action);
    const float a = cForm ? -135.0f : -45.0f;
    SpawnOnCircle(t, kObjectBouncingKnife, cForm ? 15.0f : -20.0f, 100.0f, 70.0f, a,
                  {a, 15.0f, 4.0f, form == 2 ? 1.0f : 0.0f});
    t.PlayCharacterSound(kOwnSoundThrow);
    PayForSkill(t);
}

constexpr Vindra::Entry kSkillsSlot1[] = {
    {525, 526, EnterBouncing, UpdateBouncing},
    {520, 521, EnterVolley, UpdateVolley},
    {530, 531, EnterBurst, UpdateSlot1Burst},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> SkillSlot1Actions() {
    return kSkillsSlot1;
}

}  // namespace vindra
