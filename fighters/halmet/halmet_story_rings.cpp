// The story opponent's pattern of closing rings: its opening declaration 770 and the rings
// of spirits 710 that close in on the hand and, from difficulty 1, fly at the opponent
// (object 900).
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundRings = 13;
// Goes with the 40-degree step in CastRing: 9 times 40 is 360, so the spirits fill the circle
// evenly.
constexpr std::int16_t kRingSpirits = 9;

void UpdateOpening(Halmet& t) {
    if (StepEndsIn(t, kStoryStance)) return;
    if (!FrameStarted(t, 0, 7)) return;
    DeclareStoryPattern(t, kSpellBackdrop.picture);
}

// The part times of the rings and the part time at which the casting ends, by difficulty.
struct RingCasting {
    // A slot of -1 casts nothing: UpdateRings compares it for equality with partTicks, which
    // counts up from 0.
    std::array<std::int32_t, 3> rings;
    std::int32_t ends;
};
constexpr std::array<RingCasting, kStoryDifficultyCount> kRingCasting = {{
    {{0, -1, -1}, 90},
    {{0, -1, -1}, 120},
    {{0, 60, -1}, 150},
    {{0, 60, 120}, 180},
}};

void EnterRings(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
}

// One random base angle turns the whole ring: with a base of 10 the spirits stand at 10, 50, 90
// and so on up to 330. The parameters are angle, starting radius and starting part.
void CastRing(Halmet& t) {
    const float base = Roll(360);
    t.PlayCharacterSound(kOwnSoundRings);
    for (int k = 0; k < kRingSpirits; ++k) {
        Spawn(t, kObjectClosingRing, t.x, t.y, kLayerFront,
              {base + 40.0f * static_cast<float>(k), 700.0f, 0.0f});
    }
}

void UpdateRings(Halmet& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1) {
        const RingCasting& casting = ByDifficulty(kRingCasting);
        for (std::int32_t at : casting.rings) {
            if (at == t.partTicks) CastRing(t);
        }
        if (t.partTicks >= casting.ends) t.NextPart();
    }
    if (StepEndsIn(t, kStoryStance)) return;
    // The last parameter picks the hand glow (4) and a burst (5) that grows and fades in the
    // default case of UpdateClosingRing. The offset of 50 and 170 matches the centre set in
    // EnterClosingRing, so change them together.
    if (PartStarted(t, 1)) {
        SpawnAt(t, kObjectClosingRing, 50.0f, 170.0f, {0.0f, 0.0f, 4.0f});
        SpawnAt(t, kObjectClosingRing, 50.0f, 170.0f, {0.0f, 0.0f, 5.0f});
    }
}

// 900.
using Object = HalmetObject;
using namespace object_kit;

constexpr std::int16_t kClosing = 0;
constexpr std::int16_t kFlying = 1;
constexpr std::int16_t kDissolving = 2;
constexpr std::int16_t kRingSpark = 3;
constexpr std::int16_t kHandGlow = 4;
constexpr float kRingRadius = 150.0f;

void EnterClosingRing(Object& o) {
    EnsureParams(o, 3);
    // The centre is taken from the owner once, at creation: an owner at x 400 facing -1 gives 350.
    // Closing spirits keep that point even if the owner moves.
    const CharacterEx& owner = o.Owner();
    o.values[0] = owner.x + 50.0f * owner.facing;
    o.values[1] = owner.y + 170.0f;
    o.values[2] = 1.0f;
    StartInPart(o);
    if (o.part == kClosing || o.part == kHandGlow) SetAlpha(o, 0);
    if (o.part == kRingSpark) o.vy = 5.0f;
    if (o.part == 5) o.rotationZ = DrawF(360);
}

// The angle is negated, so 90 degrees at radius 150 lies 150 below the centre.
void PlaceAboutCentre(Object& o) {
    o.x = o.values[0] + CosDeg(-o.Param(0)) * o.Param(1);
    o.y = o.values[1] + SinDeg(-o.Param(0)) * o.Param(1);
}

void RingSparks(Object& o) {
    if (o.partTicks % 6 != 0) return;
    const float dy = DrawF(50) - 25.0f;
    const float dx = DrawF(50) - 25.0f;
    Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, kRingSpark);
}

void Closing(Object& o) {
    if (o.counters[0] == 0) {
        // Opacity climbs by 10 from 0 to 240 in 24 calls and the 25th sets 255. The spirit is
        // given its hit there, not during the fade-in.
        if (Alpha(o) + 10 >= 246) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
            o.hitsLeft = 1;
        } else {
            SetAlpha(o, Alpha(o) + 10);
        }
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (OwnerIsDown(o)) o.GotoPart(kDissolving);
    o.params[0] -= 2.0f;
    o.params[1] -= 3.0f;
    // From 700 at 3 a call, the radius passes 150 on call 184, at 148. The part test is needed
    // because a fallen owner has just sent the spirit to kDissolving, and NextPart must not move
    // it on from there.
    if (o.part == kClosing && o.Param(1) <= kRingRadius) {
        if (StoryCpuDifficulty() == 0) {
            o.GotoPart(kDissolving);
            o.counters[0] = 0;
        } else {
            o.params[1] = kRingRadius;
            o.hitsLeft = 1;
            o.NextPart();
            if (o.target) {
                // Aims from the shared centre, not from the spirit, so a ring that closes together
                // flies as one. If the point 100 above the target's y is 300 ahead of the centre
                // and 300 below it, the heading is 45.
                o.values[3] = -Atan2Deg(o.target->y + 100.0f - o.values[1],
                                        o.facing * (o.target->x - o.values[0]));
            }
        }
    }
    PlaceAboutCentre(o);
    RingSparks(o);
}

void Flying(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // After a contact the count runs up to 10; then a fresh hit and a cleared result let the
    // spirit strike again.
    if (o.hitResult != 0 && ++o.counters[0] >= 10) {
        o.hitsLeft = 1;
        o.counters[0] = 0;
        o.hitResult = 0;
    }
    if (OwnerIsDown(o)) o.GotoPart(kDissolving);
    o.values[4] = std::min(5.0f, o.values[4] + 0.5f);
    o.SetVelocityPolar(o.values[3], o.values[4]);
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.params[0] -= 4.0f;
    PlaceAboutCentre(o);
    RingSparks(o);
    if (o.partTicks >= 300) o.GotoPart(kDissolving);
}

bool RingHandGlow(Object& o) {
    const CharacterEx& owner = o.Owner();
    if (o.counters[0] == 0) FadeIn(o, 10);
    const bool casting = owner.action == 710 && owner.part <= 1;
    // counters[0] goes from 0 (fading in) through 1 (shown) to 2 (shrinking away). The owner is
    // tested at 1, so an interrupted cast still lets the fade-in finish first.
    if (o.counters[0] == 1 && !casting) o.counters[0] = 2;
    if (o.counters[0] == 2) {
        ScaleBy(o, 0.95f);
        return !FadeOut(o, 13);
    }
    o.FollowOwner(50, 170);
    return true;
}

void UpdateClosingRing(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kClosing:
            Closing(o);
            break;
        case kFlying:
            Flying(o);
            break;
        case kDissolving:
            o.vx = 0.0f;
            o.vy = 0.0f;
            ScaleBy(o, 0.96f);
            goesOn = !FadeOut(o, 13);
            break;
        case kRingSpark:
            ScaleBy(o, 0.94f);
            o.vy += 0.1f;
            goesOn = !FadeOut(o, 13);
            break;
        case kHandGlow:
            goesOn = RingHandGlow(o);
            break;
        default:
            ScaleUp(o, 0.2f);
            goesOn = !FadeOut(o, 15);
            break;
    }
    // A false result means a fade has finished, so the tail is skipped. Closing and Flying give no
    // result; they end by way of kDissolving.
    if (goesOn) MovingTail(o);
}

constexpr Halmet::Entry kHalmetStoryRingActions[] = {
    {710, 710, EnterRings, UpdateRings},
    {770, 770, nullptr, UpdateOpening},
};

constexpr HalmetObject::Entry kHalmetStoryRingObjects[] = {
    {kObjectClosingRing, kObjectClosingRing, EnterClosingRing, UpdateClosingRing},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> StoryRingActions() {
    return kHalmetStoryRingActions;
}

std::span<const HalmetObject::Entry> StoryRingObjects() {
    return kHalmetStoryRingObjects;
}

}  // namespace halmet
