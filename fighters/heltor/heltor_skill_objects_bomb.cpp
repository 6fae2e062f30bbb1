// The lottery bomb 815 of skill 520: thrown in an arc, it bursts where it lands or strikes
// with one of four outcomes drawn at random (a long many-hit blast, homing orbs, a lasting
// blast, a blast that beats projectiles), each with its flash, ring of sparks and banner.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {
namespace heltor_skill_objects_bomb {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kObjectLotteryBomb = 815;
constexpr int kSkillIndex = 1;

int Level(const HeltorObject& o) {
    return OwnerSkillLevel(o, kSkillIndex);
}

// The red and green bytes of the colour fall by `step` each (the bytes wrap).
void LowerRedGreen(HeltorObject& o, std::uint32_t step) {
    // Unsigned arithmetic and the mask make the byte wrap: 10 less 20 gives 246.
    const std::uint32_t red = ((o.color >> 16) - step) & 0xFFu;
    const std::uint32_t green = ((o.color >> 8) - step) & 0xFFu;
    o.color = (o.color & 0xFF0000FFu) | red << 16 | green << 8;
}
std::uint32_t Green(const HeltorObject& o) {
    return (o.color >> 8) & 0xFFu;
}

// The second param depends on the part: a vy for the bomb, the first growth for a blast, a speed
// for orbs and sparks. The third is the start part.
void EnterLotteryBomb(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kSkillIndex;
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        case 5:
            // 10 to 14 hits for levels 0 to 4.
            o.hitsLeft = static_cast<std::int8_t>(Level(o) + 10);
            break;
        case 7:
        case 8:
        case 16:
        case 17:
            o.hitsLeft = 1;
            break;
        case 9:
        case 12:
            o.values[0] = 0.5f;
            break;
        case 10:
        case 13:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(10) - 5.0f;
            break;
        case 11:
            o.rotationZ = DrawF(360);
            o.values[0] = 0.2f;
            break;
        case 14:
            // An orb gets no hits here; RunHomingOrb grants one when it is fully grown.
            SetScale(o, 0.1f);
            break;
        default:
            break;
    }
}

void Piece(HeltorObject& o, float a, float b, float part) {
    SpawnFrom(o, kObjectLotteryBomb, o.x, o.y, kLayerFront, {a, b, part});
}

void Ring(HeltorObject& o, int count, float speed, float part) {
    // Ten pieces stand 36 degrees apart and eight 45, so the count must not be 0.
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i);
        SpawnFrom(o, kObjectLotteryBomb, o.x, o.y, LayerBySineOf(angle), {angle, speed, part});
    }
}

void HomingOrbs(HeltorObject& o) {
    const int level = Level(o);
    // Two orbs at level 0, three at levels 1 and 2, four from level 3. Three of them start 120
    // degrees apart, from a random first angle.
    const int count = level >= 3 ? 4 : level >= 1 ? 3 : 2;
    const float a = DrawF(180);
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) Piece(o, a + step * static_cast<float>(i), 6.0f, 14.0f);
}

// The four outcomes of the burst: r in 0-25, 26-50, 51-75 and 76-100.
void Burst(HeltorObject& o) {
    const std::uint32_t r = RandomInt(100);
    const int outcome = r <= 25 ? 0 : r <= 50 ? 1 : r <= 75 ? 2 : 3;
    o.Owner().PlayCharacterSound(31 + outcome);
    const int level = Level(o);
    switch (outcome) {
        case 0:
            // In a blast or flash the first param goes unused. For a blast 0.15 is the first
            // growth, which is halved on each frame.
            Piece(o, 0.0f, 0.15f, 5.0f);
            Piece(o, 0.0f, 0.15f, 12.0f);
            Ring(o, 10, 30.0f, 13.0f);
            break;
        case 1:
            Piece(o, 0.0f, 0.15f, 6.0f);
            Piece(o, 0.0f, 0.15f, 12.0f);
            Ring(o, 8, 15.0f, 13.0f);
            HomingOrbs(o);
            break;
        case 2:
            Piece(o, 0.0f, 0.15f, 7.0f);
            Piece(o, 0.0f, 0.15f, 9.0f);
            Ring(o, 8, 15.0f, 10.0f);
            break;
        default:
            Piece(o, 0.0f, 0.15f, level >= 3 ? 17.0f : level >= 1 ? 16.0f : 8.0f);
            Piece(o, 0.0f, 0.15f, 9.0f);
            Piece(o, 0.0f, 0.15f, 11.0f);
            Ring(o, 10, 30.0f, 10.0f);
            break;
    }
    // The banner gets a facing of 1 whatever the bomb's own, so its picture isn't mirrored.
    // Outcomes 0 to 3 map to parts 1 to 4.
    SpawnFrom(o, kObjectLotteryBomb, o.x, o.y, kLayerFront,
              {0.0f, 0.0f, static_cast<float>(1 + outcome)}, 1);
}

// False when the bomb ended.
bool RunBomb(HeltorObject& o) {
    // A new throw removes a bomb still in flight, without a burst.
    if (o.CheckOwnerHit(0, 4, 3) || NewCast(o, 520)) {
        Die(o);
        return false;
    }
    o.rotationZ += 16.0f;
    o.vy -= 0.5f;
    // Tested before Move and the landing, so a bomb that leaves by the side ends without an
    // outcome.
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return false;
    }
    Move(o);
    DriftWithOwner(o, 1.0f, false);
    // Any contact result bursts the bomb here, except the lost clash that UpdateLotteryBomb
    // handles first.
    if (FloorUnder(o) >= o.y || o.hitResult != 0) {
        Burst(o);
        Die(o);
        return false;
    }
    return true;
}

// The blasts' three phases: growing (0, while `activeUntil` runs), shrinking (1, to
// `shrinkUntil`), fading (2). False when the blast faded away.
bool RunBlastPhases(HeltorObject& o, std::int32_t activeUntil, std::int32_t shrinkUntil,
                    bool reddens) {
    switch (o.counters[0]) {
        case 0:
            SetScale(o, o.scaleX + o.params[1]);
            // The growth runs 0.15, 0.075, 0.0375, so the scale gains less than 0.3 in total.
            o.params[1] *= 0.5f;
            if (o.partTicks >= activeUntil) {
                o.counters[0] = 1;
                // The blast stops hitting as soon as it leaves the growing phase, though it stays
                // visible.
                o.hitsLeft = 0;
            }
            return true;
        case 1:
            SetScale(o, o.scaleX - 0.005f);
            // Both limits count from the start of the part. Where activeUntil is the larger, as
            // with 40 against 12, the shrinking phase lasts a single frame.
            if (o.partTicks >= shrinkUntil) o.counters[0] = 2;
            return true;
        default:
            SetScale(o, o.scaleX * 0.95f);
            // The test stops the reddening before the green byte would wrap.
            if (reddens && Green(o) >= 20) LowerRedGreen(o, 20);
            return !FadeOut(o, 10);
    }
}

// Sequence 5: many hits, re-armed every 4 frames, until a new cast, its time or its hits
// run out.
bool RunManyHitBlast(HeltorObject& o) {
    // The growing phase is handled here because it can end early. Setting counters[0] to 1 hands
    // the rest to RunBlastPhases, whose activeUntil of 0 therefore isn't consulted.
    if (o.counters[0] == 0) {
        SetScale(o, o.scaleX + o.params[1]);
        o.params[1] *= 0.5f;
        ReArmEvery(o, 4, o.counters[1]);
        // The time fits one hit per 4 frames: 10 hits in 40 ticks at level 0, 14 in 56 at level 4.
        if (NewCast(o, 520) || o.partTicks >= 40 + 4 * Level(o) || o.hitsLeft == 0) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
        }
        return true;
    }
    return RunBlastPhases(o, 0, 12, false);
}

// Indexed by the skill level, which must be 0 to 4.
constexpr std::int32_t kLastingBlastTime[5] = {15, 40, 40, 50, 60};

bool RunBlast(HeltorObject& o) {
    switch (o.part) {
        case 5:
            return RunManyHitBlast(o);
        case 6:
            if (o.counters[0] == 0) o.CheckGrazed(0);
            return RunBlastPhases(o, 2, 4, false);
        case 7:
            if (o.counters[0] == 0) o.CheckGrazed(0);
            return RunBlastPhases(o, kLastingBlastTime[Level(o)], 12, true);
        default:  // 8, 16, 17
            // Grazes and projectile clashes are checked during the growing phase alone, which
            // lasts until tick 6.
            if (o.counters[0] == 0) {
                o.CheckGrazed(0);
                o.CheckBulletClash(0);
            }
            return RunBlastPhases(o, 6, 12, true);
    }
}

// Sequence 14: it turns towards the opponent, grows, trails sparks and bursts at contact or
// after 240 ticks. False when it ended.
bool RunHomingOrb(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 2, 4)) {
        Die(o);
        return false;
    }
    o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
    // From 0.1 the orb needs about a dozen frames to reach full size. Until then it has no hit of
    // its own from this code, trails no sparks and can't burst.
    if (o.counters[0] == 0) {
        o.scaleX += 0.075f;
        if (o.scaleX > 1.0f) {
            o.scaleX = 1.0f;
            o.hitsLeft = 1;
            o.counters[0] = 1;
        }
        o.scaleY = o.scaleX;
    } else {
        if (o.partTicks % 3 == 0) {
            // The order in which function arguments are evaluated isn't fixed in C++, so a named
            // value keeps the sequence of random draws the same.
            const float angle = DrawF(360);  // drawn before the speed
            Piece(o, angle, DrawF(5) + 5.0f, 15.0f);
        }
        o.CheckGrazed(5);
        if (o.hitResult != 0 || o.partTicks >= 240) {
            for (int i = 0; i < 8; ++i) {
                const float angle = 45.0f * static_cast<float>(i) + DrawF(20);
                Piece(o, angle, DrawF(6) + 10.0f, 15.0f);
            }
            Die(o);
            return false;
        }
    }
    // Derived after the turn, so the orb moves on its new angle in the same frame.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    // An orb that leaves the area vanishes without the eight sparks.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1280.0f || o.y < -250.0f) {
        Die(o);
        return false;
    }
    return true;
}

bool RunSpark(HeltorObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    o.values[1] += 0.1f;
    // Moves by hand in place of Move: only a quarter of vy counts, which flattens the ring, and
    // values[1] adds a lift that grows by 0.1 a frame.
    o.x += o.facing * o.vx;
    o.y += o.vy * 0.25f + o.values[1];
    SetScale(o, o.scaleX + 0.01f);
    if (FadeOut(o, 6)) return false;
    LowerGreenBlue(o, 6);
    return true;
}

bool RunPiece(HeltorObject& o) {
    switch (o.part) {
        case 0:
            return RunBomb(o);
        case 1:
        case 2:
        case 3:
        case 4:  // the banners rise and fade
            SetScale(o, o.scaleX + 0.005f);
            // The fade isn't called before tick 30, so the banner stays at full strength while it
            // rises.
            if (o.partTicks >= 30 && FadeOut(o, 10)) return false;
            o.y += 3.0f;
            return true;
        case 9:
        case 12:  // flash
            SetScale(o, o.scaleX + o.values[0]);
            // The flash grows by 0.5, then 0.45, then 0.405, while its alpha, red and green drop
            // by 30 a frame.
            o.values[0] *= 0.9f;
            if (FadeOut(o, 30)) return false;
            LowerRedGreen(o, 30);
            return true;
        case 10:
        case 13:
            return RunSpark(o);
        case 11:  // glow
            SetScale(o, o.scaleX + o.values[0]);
            o.values[0] *= 0.85f;
            // The growth shrinks by 15% a frame from 0.2, so the glow gains less than 1.34 in
            // scale, and it holds its alpha for 30 ticks.
            return o.partTicks < 30 || !FadeOut(o, 8);
        case 14:
            return RunHomingOrb(o);
        case 15:  // trail spark
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
            SetScale(o, o.scaleX + 0.01f);
            if (FadeOut(o, 6)) return false;
            Move(o);
            return true;
        default:  // 5-8, 16, 17
            return RunBlast(o);
    }
}

void UpdateLotteryBomb(HeltorObject& o) {
    // Comes before RunPiece, so a bomb or orb beaten in a clash disappears without bursting.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    // A piece can die inside its step, so both the result and `alive` are asked before the
    // animation goes on.
    if (!RunPiece(o) || !o.alive) return;
    StepOrDie(o);
}

constexpr HeltorObject::Entry kBombObjectEntries[] = {
    {kObjectLotteryBomb, kObjectLotteryBomb, EnterLotteryBomb, UpdateLotteryBomb},
};

}  // namespace heltor_skill_objects_bomb
}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> LotteryBombObjects() {
    return heltor_skill_objects_bomb::kBombObjectEntries;
}

}  // namespace heltor
