// Nebbit's shooting and striking spell cards: the bursting shot 600 and its air form 650, the
// lunge 601 with its aura 851, the strike from above 602 (object 852 and its random strikes),
// the orb 603 (853), the set-up 605, the aimed shot 606 (856) and the star 611 with its air
// form 661 (861); and the fighter's own card actions 695 and 696. Every spell renews the
// backdrop each frame and declares once at its frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/common/card_shown.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_spells_local {

using namespace fighter_kit;
using namespace nebbit;

constexpr int kSoundGreatShot = 50;
constexpr int kSoundStar = 51;
constexpr int kSoundLunge = 10;
constexpr int kSoundStrikeBurst = 12;
constexpr int kSoundAimedShot = 13;
constexpr int kSoundOrb = 23;

void EnterStillSpell(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void Declare(Nebbit& t, float ahead, float up) {
    DeclareSpell(t, {ahead, up}, DeclareOrder::kFreezeFirst);
}

// The grounded spell's frame start: the backdrop, the floor and the animation step (the end
// standing); false when the frame's program stops.
bool GroundSpellGoesOn(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    return !t.FollowFloor() && !StepEndsSpell(t);
}

// 600: the shot 850 straight ahead at 25.
void UpdateShotSpell(Nebbit& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 155.0f);
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundGreatShot);
        SpawnAt(t, kObjectBurstingShot, 130.0f, 140.0f, {0.0f, 25.0f, 0.0f});
    }
}

// 650 and 661: from the air, hanging until 0:9 and landing into part 1 (a fall once the
// animation runs into part 1 still in the air); the shot 850 or the star 861 at 0:6.
void UpdateAirSpell(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 1;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kLandingPart)) {
        return;
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 160.0f);
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        if (t.action == 650) {
            t.PlayCharacterSound(kSoundGreatShot);
            SpawnAt(t, kObjectBurstingShot, 130.0f, 145.0f, {0.0f, 25.0f, 0.0f});
        } else {
            t.PlayCharacterSound(kSoundStar);
            SpawnAt(t, kObjectStar, 130.0f, 145.0f, {0.0f, 3.0f, 4.0f});
        }
    }
    if (FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

void EnterLunge(Nebbit& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 99;
}

// 601: launched at 20 with eight sparks, hitting again 3 frames after each contact behind
// its aura 851.
void UpdateLunge(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (t.part == 0 && t.frame >= 7) {
        BrakeLunge(t);
        ReArmAfter(t, 2);
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, -40.0f, 190.0f);
    if (FrameStarted(t, 0, 7)) {
        t.vx = 20.0f;
        t.PlayCharacterSound(kSoundLunge);
        SparkCircle(t, 55.0f, 0.0f, 8, 30.0f, 45.0f, 30, 20.0f);
    }
    if (FrameStarted(t, 0, 8)) SpawnAt(t, kObjectLungeAura, 130.0f, 125.0f, {});
}

// 602's burst at 0:12: the core and glow on the fighter and eight pieces around one draw.
void StrikeBurst(Nebbit& t) {
    t.hitResult = 1;
    SpawnAt(t, kObjectSkyStrike, 0.0f, 0.0f, {0.0f, 0.0f, 2.0f});
    SpawnFacing(t, kObjectSkyStrike, t.x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                {0.0f, 0.0f, 3.0f});
    t.PlayCharacterSound(kSoundStrikeBurst);
    t.actionValues[0] = static_cast<float>(RandomInt(360));
    for (int k = 0; k < 8; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + 22.5f + t.actionValues[0];
        SpawnFacing(t, kObjectSkyStrike, t.x, t.y, t.facing, LayerUpTo180(angle),
                    {angle, 40.0f, 4.0f});
    }
}

// 602: the strike falls from 1320 up at 0:8 and bursts at 0:12; then for 60 frames a flash
// every 6 somewhere within 200 either side and 500 up.
void UpdateSkyStrike(Nebbit& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 58.0f, 85.0f);
    if (FrameStarted(t, 0, 8)) SpawnAt(t, kObjectSkyStrike, 0.0f, 1320.0f, {0.0f, 0.0f, 1.0f});
    if (FrameStarted(t, 0, 12)) StrikeBurst(t);
    if (t.part != 1) return;
    if (t.partTicks % 6 == 0) {
        const float up = static_cast<float>(RandomInt(500));
        const float across = static_cast<float>(RollSigned(400) - 200);
        SpawnFacing(t, kObjectSkyStrike, t.x + across, t.y + up, t.facing, kLayerFront,
                    {0.0f, 0.0f, 5.0f});
    }
    if (t.partTicks >= 60) t.NextPart();
}

void EnterOrbSpell(Nebbit& t) {
    t.hitResult = 1;
    t.StopMotion();
}

// 603: the orb 853 360 above the fighter at 0:12; part 1 held 32 frames.
void UpdateOrbSpell(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor() || HoldReached(t, 1, 32) || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 60.0f, 85.0f);
    if (FrameStarted(t, 0, 12)) {
        t.PlayCharacterSound(kSoundOrb);
        SpawnAt(t, kObjectOrb, 0.0f, 360.0f, {0.0f, 0.0f, 0.0f});
    }
}

void EnterSetUpSpell(Nebbit& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 6;
    t.StopMotion();
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// 605: a set-up with nothing of its own; it still declares (spending its card) and stands
// when its animation ends, so the card cannot start it again and again for free.
void UpdateSetUpSpell(Nebbit& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 155.0f);
}

// 606: the aimed shot 856 at 0:7; the animation running into part 1 ends it.
void UpdateAimedShotSpell(Nebbit& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 155.0f);
    if (FrameStarted(t, 0, 7)) {
        SpawnAt(t, kObjectAimedShot, 99.0f, 145.0f, {0.0f, 20.0f, 0.0f});
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundAimedShot);
    }
}

// 611: the star 861 at 0:6.
void UpdateStarSpell(Nebbit& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 155.0f);
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundStar);
        SpawnAt(t, kObjectStar, 130.0f, 140.0f, {0.0f, 3.0f, 4.0f});
    }
}

// 695: the card's burst of light around the fighter at 0:9.
void UpdateCardBurst(Nebbit& t) {
    if (t.FollowFloor() || StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 9)) card_shown::Show(t);
}

// 696: the guard card's push forward.
void UpdateCardPush(Nebbit& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.85f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) t.vx = 15.0f;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

constexpr Nebbit::Entry kNebbitSpells[] = {
    {600, 600, EnterStillSpell, UpdateShotSpell},
    {601, 601, EnterLunge, UpdateLunge},
    {602, 602, EnterStillSpell, UpdateSkyStrike},
    {603, 603, EnterOrbSpell, UpdateOrbSpell},
    {605, 605, EnterSetUpSpell, UpdateSetUpSpell},
    {606, 606, EnterStillSpell, UpdateAimedShotSpell},
    {611, 611, EnterStillSpell, UpdateStarSpell},
    {650, 650, EnterStillSpell, UpdateAirSpell},
    {661, 661, EnterStillSpell, UpdateAirSpell},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardPush},
};

}  // namespace nebbit_spells_local
using namespace nebbit_spells_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SpellActions() {
    return kNebbitSpells;
}

}  // namespace nebbit
