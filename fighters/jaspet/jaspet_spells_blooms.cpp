// The bloom spells: 604 opens a bloom 854 at the hand; 605 strikes in three stages, each
// only after the last one hit, scattering blooms 855; 608 sends thirty comets 858 round the
// stage on a flat orbit.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"
#include "fighters/jaspet/jaspet_spell_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr float kSpellShake = 10.0f;

// The hit is armed after EnterSpell, so the 1 stands whatever that call leaves in hitsLeft.
void EnterArmedSpell(Jaspet& t) {
    EnterSpell(t);
    t.hitsLeft = 1;
}

// Objects `id` at the hand with the heading `heading` and the parts listed.
void AtHand(Jaspet& t, std::int16_t id, float heading, std::initializer_list<float> parts) {
    const WorldPoint hand = SpawnPoint(t);
    for (const float part : parts) SpawnAt(t, id, hand, {heading, 0.0f, part});
}

// 604 -----------------------------------------------------------------------------------
void UpdateBloom(Jaspet& t) {
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, 4)) DeclareAtHand(t);
    if (AtFrame(t, 6)) {
        t.PlayCharacterSound(106);
        AtHand(t, kObjectBloom, -45.0f, {0.0f, 1.0f});
    }
}

// 605 -----------------------------------------------------------------------------------
void StageImpact(Jaspet& t, float ahead) {
    Effect(t, kEffectImpact, t.x + ahead * t.facing, t.y, t.facing, kLayerBack);
    ShakeCamera(kSpellShake);
}

// The 20 pieces stand 18 degrees apart, 0 to 342, and close the circle; the 8 spirals do the same
// at 45 degrees, with a random turn added to the whole ring.
void FinalBurst(Jaspet& t) {
    t.PlayCharacterSound(107);
    AtHand(t, kObjectStrikeBloom, -45.0f, {0.0f, 1.0f, 2.0f});
    const WorldPoint hand = SpawnPoint(t);
    for (int i = 0; i < 20; ++i) {
        const float a = 18.0f * static_cast<float>(i);
        // Heading 90 has sine 1 and goes behind the fighter; heading 270 has sine -1 and goes in
        // front.
        const std::int8_t layer = SinDeg(a) >= 0.0f ? kLayerBack : kLayerFront;
        Spawn(t, kObjectStrikeBloom, hand.x, hand.y, layer, {a, 65.0f, 4.0f});
    }
    const float r = static_cast<float>(RandomInt(360));
    Ring(t, kObjectSpiral, t.x, t.y, 8, 45.0f, 22.5f + r, 30.0f, 1.0f);
}

void UpdateThreeStages(Jaspet& t) {
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    // This stands before the step and so acts one update after frame 8 set vx to 100; placed below
    // that assignment it would cancel the lunge at once.
    if (t.part == 1 && t.frame == 8 && t.frameTimer == 0) t.vx = 0.0f;  // one tick at 100
    // A first strike that hits cuts part 0 short. Clearing hitResult makes the second strike earn
    // its own hit, and the return keeps that 0 from the part 1 check below, which takes anything
    // but 1 for a miss.
    if (t.part == 0 && t.hitResult == 1) {
        t.NextPart();
        t.hitsLeft = 1;
        t.hitResult = 0;
        return;
    }
    if (StepEndsSpell(t)) return;
    // Part 1 reached by the animation running out, not through the branch above, means the first
    // strike never scored a 1.
    if (PartStarted(t, 1) && t.hitResult != 1) {
        t.SetAction(kStand);
        return;
    }
    // Part 1 is not cut short by its hit; it plays out and is judged here. Any hitResult other
    // than 0 lets the spell go on, so a 2 passes here but fails at part 1.
    if (PartStarted(t, 2)) {
        if (t.hitResult == 0) {
            t.SetAction(kStand);
            return;
        }
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
    // Frame 6 is used in both part 0 and part 2, so the part has to be tested before the frame.
    if (t.part == 0) {
        if (AtFrame(t, 3)) DeclareAtHand(t);
        if (AtFrame(t, 6)) {
            t.PlayCharacterSound(106);
            AtHand(t, kObjectStrikeBloom, 0.0f, {0.0f, 1.0f});
            StageImpact(t, 75.0f);
        }
    } else if (t.part == 1 && AtFrame(t, 8)) {
        t.vx = 100.0f;
        t.PlayCharacterSound(106);
        AtHand(t, kObjectStrikeBloom, -60.0f, {0.0f, 1.0f, 2.0f});
        StageImpact(t, 100.0f);
    } else if (t.part == 2 && AtFrame(t, 6)) {
        FinalBurst(t);
    }
}

// 608 -----------------------------------------------------------------------------------
void UpdateComets(Jaspet& t) {
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, 3)) {
        DeclareAtHand(t);
        t.PlayCharacterSound(102);
    }
    if (!AtFrame(t, 6)) return;
    t.PlayCharacterSound(109);
    ShakeCamera(kSpellShake);
    const WorldPoint hand = SpawnPoint(t);
    for (int i = 0; i < 30; ++i) {
        SpawnAt(t, kObjectComet, hand, {12.0f * static_cast<float>(i), 100.0f, 0.0f});
    }
    // One more comet on the loop's last heading, 12 * 29 = 348, as part 2 instead of part 0.
    SpawnAt(t, kObjectComet, hand, {348.0f, 100.0f, 2.0f});
}

constexpr Jaspet::Entry kJaspetBloomSpells[] = {
    {604, 604, EnterArmedSpell, UpdateBloom},
    {605, 605, EnterArmedSpell, UpdateThreeStages},
    {608, 608, EnterSpell, UpdateComets},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> BloomSpellActions() {
    return kJaspetBloomSpells;
}

}  // namespace jaspet
