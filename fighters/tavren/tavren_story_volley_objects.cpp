// Objects of the orbiting volleys 740: the anchored orbs 930 held at the fighter's hand and
// fired at the opponent (with side shots at the higher difficulties), the great orbs
// 931-933, and the charge particles 970 that gather at the hand (720 sprays them too).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int16_t kVanishingPart = 2;
constexpr std::int16_t kSideShotPart = 3;
// The held orbs compare these with the owner's animation, not their own part. They must match the
// part UpdateOrbitVolleys jumps to for firing, or a held orb would never be let go.
constexpr std::int16_t kOwnerFiringPart = 3;
constexpr std::int16_t kOwnerFiringFrame = 8;
constexpr int kStoryVoiceOrb = 12;
constexpr int kVoiceGreatOrb = 13;
constexpr std::int32_t kDestroyedReward = 200;
constexpr std::array<std::int8_t, kDifficultyCount> kOrbHits = {3, 4, 6, 7};
constexpr std::array<std::int16_t, kDifficultyCount> kOrbArmour = {500, 1000, 1100, 1200};

// The frameTimer test limits this to the start of the firing frame, so an orb is released as that
// frame begins and not later in it.
bool OwnerFires(const TavrenObject& o) {
    const Tavren& owner = o.Owner();
    return owner.part == kOwnerFiringPart && owner.frame == kOwnerFiringFrame &&
           owner.frameTimer == 0;
}

void HoldAtHand(TavrenObject& o) {
    const Point e = EmissionPoint(o.Owner());
    o.x = e.x;
    o.y = e.y;
}

// The sides are inclusive and the top and bottom are not: x = 1580 is already outside, y = 1280 is
// still inside.
bool OutsideVolleyBox(const TavrenObject& o) {
    return o.x >= 1580.0f || o.x <= -300.0f || o.y > 1280.0f || o.y < -500.0f;
}

// Clearing hitsLeft stops further hits. The vanishing part does not call Destroyed, so the zero
// cannot send the orb back here.
void Vanish(TavrenObject& o) {
    o.counters[0] = 2;
    o.hitsLeft = 0;
    o.GotoPart(kVanishingPart);
}

// Side shots start directly in their own part and take heading and speed from their params; a held
// orb gets its velocity only when it is fired.
void EnterAnchoredOrb(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part == 0 || o.part == kSideShotPart) {
        o.hitsLeft = ByDifficulty(kOrbHits);
        o.hittable = 1;
    }
    if (o.part == kSideShotPart) FlyByParams(o);
}

// Destruction: used up, or broken (a reward to the fighter's break total). True when the
// frame ends here.
bool Destroyed(TavrenObject& o) {
    // With armour 500 an orb at hp -500 still holds and one at -501 breaks. Breaking wins over
    // being used up, so the reward is paid even when no hits are left.
    const bool broken = o.hp < -ByDifficulty(kOrbArmour);
    if (o.hitsLeft >= 1 && !broken) return false;
    if (broken) {
        o.Owner().damageTaken += kDestroyedReward;
        Die(o);
    } else {
        o.GotoPart(kVanishingPart);
    }
    return true;
}

// counters[0] is the orb's state: 0 held, 1 in flight, 2 vanishing.
void FireAnchoredOrb(TavrenObject& o) {
    o.counters[0] = 1;
    o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
    o.PlayCharacterSound(kStoryVoiceOrb);
    o.SetVelocityPolar(o.params[0], 3.0f);
    const int d = StoryCpuDifficulty();
    if (d < 2) return;
    const float heading = o.params[0];
    const float spreads[] = {30.0f, -30.0f, 60.0f, -60.0f};
    // Difficulty 2 uses the first two spreads and 3 uses all four. With a heading of 10,
    // difficulty 2 adds shots at 40 and -20.
    const int sideShots = d == 3 ? 4 : 2;
    for (int i = 0; i < sideShots; ++i) {
        Spawn(o, kObjectAnchoredOrb, o.x, o.y, o.facing, kLayerFront, heading + spreads[i], 3.0f,
              kSideShotPart);
    }
}

// True when the frame ends here.
bool UpdateHeldOrb(TavrenObject& o) {
    o.CheckGrazed(0);
    ReArm(o, 4, o.counters[1]);
    if (Destroyed(o)) return true;
    // While held, the orb depends on the owner staying in the volley action; once fired, only a
    // hit on the owner calls it back.
    if (o.counters[0] == 0) {
        if (o.Owner().action != kStoryOrbitVolleys) {
            Vanish(o);
            return true;
        }
        HoldAtHand(o);
        if (OwnerFires(o)) {
            FireAnchoredOrb(o);
            // Ending the frame here skips Move, so the shot leaves the hand on the next frame.
            return true;
        }
    } else if (o.counters[0] == 1 && OwnerBeingHit(o)) {
        Vanish(o);
        return true;
    }
    return false;
}

void UpdateAnchoredOrb(TavrenObject& o) {
    if (o.part == 0 || o.part == 1) {
        if (UpdateHeldOrb(o)) return;
    } else if (o.part == kVanishingPart) {
        ScaleBy(o, 0.97f);
        o.vx = o.vy = 0.0f;
        if (FadeOut(o, 10)) return;
    } else if (o.part == kSideShotPart) {
        o.CheckGrazed(0);
        ReArm(o, 4, o.counters[1]);
        if (Destroyed(o)) return;
        if (OwnerBeingHit(o)) {
            Vanish(o);
            return;
        }
    }
    Move(o);
    if (OutsideVolleyBox(o)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

// 931-933: one great orb per difficulty, one program.
constexpr std::int8_t kGreatOrbHits = 99;

void EnterGreatOrb(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part == 0) o.hitsLeft = kGreatOrbHits;
}

// Runs the same held, flying and fading states as the anchored orb, but never calls Destroyed, so
// running out of hits or hp does not end it here. It fades without changing part.
void UpdateGreatOrb(TavrenObject& o) {
    if (o.part == 0 || o.part == 1) {
        o.CheckGrazed(0);
        ReArm(o, 4, o.counters[1]);
        if (o.counters[0] == 0) {
            if (o.Owner().action != kStoryOrbitVolleys) {
                o.counters[0] = 2;
                o.hitsLeft = 0;
                return;
            }
            HoldAtHand(o);
            if (OwnerFires(o)) {
                o.PlayCharacterSound(kVoiceGreatOrb);
                o.counters[0] = 1;
                o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
                o.SetVelocityPolar(o.params[0], 2.0f);
                return;
            }
        } else if (o.counters[0] == 1) {
            if (OwnerBeingHit(o)) {
                o.counters[0] = 2;
                o.hitsLeft = 0;
                return;
            }
        } else {
            // Cleared on each fading frame, after the ReArm call above. The velocity is left
            // alone, so the orb drifts on while it shrinks.
            o.hitsLeft = 0;
            ScaleBy(o, 0.98f);
            if (FadeOut(o, 10)) return;
        }
    }
    Move(o);
    if (OutsideVolleyBox(o)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

// 970: particles that close in on the point they were made about (`values`[1], [2]),
// spinning by `values`[0], and fade.
void PlaceParticle(TavrenObject& o) {
    const Point at = Polar(o, o.values[1], o.values[2], o.params[0], o.params[1]);
    o.x = at.x;
    o.y = at.y;
}

void EnterChargeParticle(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part > 2) return;
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, 0.5f + 0.1f * DrawF(15));
    // The hand's position is taken once, so the particle closes in on where the hand was even if
    // the fighter drifts away.
    const Point e = EmissionPoint(o.Owner());
    o.values[1] = e.x;
    o.values[2] = e.y;
}

void UpdateChargeParticle(TavrenObject& o) {
    if (o.part <= 2) {
        // The distance shrinks by 5% a frame: 100 becomes 95, then 90.25.
        o.params[1] *= 0.95f;
        ScaleBy(o, 0.98f);
        o.rotationZ += o.values[0];
        // A hit on the owner skips the rest of the fade-in, and the fade-out begins in this same
        // frame from the current alpha.
        if (OwnerBeingHit(o)) o.counters[0] = 2;
        PlaceParticle(o);
        if (o.counters[0] == 0) {
            // The limit keeps the sum within 255: 240 becomes exactly 255, and the next frame
            // moves on to state 1, which lasts one frame.
            if (Alpha(o) < 241) {
                SetAlpha(o, Alpha(o) + 15);
            } else {
                SetAlpha(o, 255);
                o.counters[0] = 1;
            }
        } else if (o.counters[0] == 1) {
            o.counters[0] = 2;
        } else {
            // From 255 the alpha falls by 5 a frame to 5, and the particle dies on the frame after
            // that instead of going below zero.
            if (Alpha(o) < 6) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 5);
        }
    }
    StepOrDie(o);
}

// Each row covers a range of ids, first to last, so the three great orbs share the middle one.
constexpr TavrenObject::Entry kStoryVolleyObjectsEntries[] = {
    {kObjectAnchoredOrb, kObjectAnchoredOrb, EnterAnchoredOrb, UpdateAnchoredOrb},
    {kObjectGreatOrbEasy, kObjectGreatOrbLunatic, EnterGreatOrb, UpdateGreatOrb},
    {kObjectChargeParticle, kObjectChargeParticle, EnterChargeParticle, UpdateChargeParticle},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StoryVolleyObjects() {
    return kStoryVolleyObjectsEntries;
}

}  // namespace tavren
