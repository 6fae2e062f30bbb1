// Objects of the slot-1 skills: the seal 815 (a flying charm that sets a standing seal,
// whose lifetime and hits grow with card 101), the waves and aura 816 of the shots around
// the opponent, and the proximity mine 817 with its glow, blast, rings, sparks and debris
// (its lifetime grows with card 109).
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_skill_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int16_t kSeal = 815;
constexpr std::int16_t kWave = 816;
constexpr std::int16_t kMineObject = 817;
constexpr int kVoiceSealStands = 5;
constexpr int kVoiceMineBlast = 16;

bool OwnerIn(const TavrenObject& o, std::int16_t first, std::int16_t last) {
    const std::int16_t action = o.Owner().action;
    return action >= first && action <= last;
}

// An object of the owner's (no parent) with three parameters.
void OwnerSpawns(TavrenObject& o, std::int16_t action, float x, float y, std::int8_t layer,
                 float p0, float p1, float p2) {
    const float params[3] = {p0, p1, p2};
    o.Owner().CreateObject(action, x, y, o.facing, layer, params, 3);
}

// --- 815: the flying charm (parts 0 and 2), its pulse (1), the standing seal (3) and the
// seal's appearance (4).

std::int32_t SealLifetime(int level) {
    constexpr std::int32_t kFrames[] = {90, 150, 180, 210, 240};
    return kFrames[level];
}

void EnterSeal(TavrenObject& o) {
    EnsureParams(o, 3);
    o.skillSlot = 1;
    o.rotationZ = -o.Param(0);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (o.part == 3) {
        const int level = OwnerSkillLevel(o, 101);
        o.hitsLeft = static_cast<std::int8_t>(level > 3 ? 4 : (level > 0 ? 3 : 2));
    }
}

// The standing seal; true when the frame ends here.
bool StandSeal(TavrenObject& o) {
    if (o.CheckOwnerHit(1, 5, 10)) {
        Die(o);
        return true;
    }
    const bool newSeal = OwnerIn(o, 520, 524) && o.Owner().part == 0;
    if (o.CheckGrazed(10) || newSeal) o.hitsLeft = 0;
    if (o.hitsLeft > 0) {
        // A clash never ends the seal by itself (a lost one has already spent its hits).
        o.CheckBulletClash(3);
        if (o.hitResult == kHitDestroyedInClash || o.hitResult == kHitSurvivedClash) {
            o.hitResult = kHitNone;
        }
        ReArm(o, 5, o.counters[1]);
    }
    return false;
}

void UpdateSeal(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == 0 && o.partTicks == 15) {
        OwnerSpawns(o, kSeal, o.x, o.y, kLayerFront, 0.0f, 0.0f, 4.0f);
        o.Owner().PlayCharacterSound(kVoiceSealStands);
        Die(o);
        return;
    }
    if (o.part == 1) {
        ScaleUp(o, 0.1f * CosDeg(3.0f * static_cast<float>(o.partTicks)));
        if (FadeOut(o, 15)) return;
    }
    if (o.part == 2 && o.partTicks == 15) {
        o.GotoPart(1);
        return;
    }
    if (o.part == 0 || o.part == 2) {
        // The charm climbs for positive headings.
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.x += o.facing * o.vx;
        o.y -= o.vy;
    }
    const int level = OwnerSkillLevel(o, 101);
    if ((o.part == 3 && (o.partTicks > SealLifetime(level) || o.hitsLeft == 0)) || o.part == 4) {
        o.hitsLeft = 0;
        if (FadeDarkening(o, 10)) return;
    }
    if (o.part == 3 && StandSeal(o)) return;
    if (o.part == 4 && o.partTicks == 5) {
        OwnerSpawns(o, kSeal, o.x, o.y, kLayerFront, 0.0f, 0.0f, 3.0f);
    }
    if (!InsideScreenBox(o, -120.0f)) {
        Die(o);
        return;
    }
    StepAndRelease(o, 2);
}

// --- 816: the sliding wave (part 0), the rising or falling wave (4), their flashes (2, 6)
// and trails (3, 7), and the aura on the hanging owner (8). Each wave fades in harmless,
// then hits once while the owner is still in the skill.

void EnterWave(TavrenObject& o) {
    EnsureParams(o, 3);
    o.skillSlot = 5;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        SetAlpha(o, 0);
        o.vx = -30.0f;
    } else if (o.part == 4) {
        SetAlpha(o, 0);
        o.SetVelocityPolar(o.Param(0), o.Param(1));
    } else if (o.part == 8) {
        SetAlpha(o, 0);
        o.rotationX = 80.0f;
    }
}

// Rule W: a hit, or the owner leaving the skill (or its part 2), spends the wave.
void WaveContact(TavrenObject& o) {
    o.CheckGrazed(0);
    if (o.hitResult == kHitStaggered) {
        o.hitsLeft = 0;
    } else if (!OwnerIn(o, 525, 529) || o.Owner().part > 2) {
        o.hitsLeft = 0;
    }
    o.CheckBulletClash(0);
}

// Fading in: alpha up by 20; fully opaque, the wave may hit (phase 1).
void WaveFadeIn(TavrenObject& o) {
    SetAlpha(o, std::min(Alpha(o) + 20, 255));
    if (Alpha(o) == 255) {
        o.hitsLeft = 1;
        o.counters[0] = 1;
    }
}

// Spent in phase 1 or 2: the first frame leaves a flash; then fade 40. True when released.
bool WaveSpent(TavrenObject& o, float flashHeading, float flashPart) {
    if (o.hitsLeft != 0 || o.counters[0] == 0) return false;
    if (o.counters[0] == 1) {
        o.counters[0] = 2;
        Spawn(o, kWave, o.x, o.y, o.facing, kLayerFront, flashHeading, 0.0f, flashPart);
    }
    return FadeOut(o, 40);
}

bool SlideWave(TavrenObject& o) {
    if (o.CheckOwnerHit(0, 1, 5)) {
        Die(o);
        return true;
    }
    if (o.counters[0] == 0) {
        o.vx = std::min(o.vx + 2.5f, -1.0f);
        if (o.partTicks % 3 == 0)
            Spawn(o, kWave, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
        WaveFadeIn(o);
    } else if (o.counters[0] == 1) {
        o.vx = std::min(o.vx + 2.5f, 1.5f);
        WaveContact(o);
    }
    if (o.hitsLeft == 0 && o.counters[0] == 1) o.vx = 0.0f;
    if (WaveSpent(o, 0.0f, 2.0f)) return true;
    o.x += o.facing * o.vx;
    return false;
}

bool RiseWave(TavrenObject& o) {
    if (o.CheckOwnerHit(0, 1, 5)) {
        Die(o);
        return true;
    }
    if (o.counters[0] == 0) {
        if (o.vy < 0.0f) {
            o.vy = std::min(o.vy + 2.5f, -0.5f);
        } else if (o.vy > 0.0f) {
            o.vy = std::max(o.vy - 2.5f, 0.5f);
        }
        if (o.partTicks % 3 == 0) {
            Spawn(o, kWave, o.x, o.y, o.facing, kLayerFront, -o.rotationZ, 0.0f, 7.0f);
        }
        WaveFadeIn(o);
    } else if (o.counters[0] == 1) {
        if (SinDeg(-o.params[0]) >= 0.0f) {
            o.vy = std::max(o.vy - 2.5f, -1.5f);
        } else {
            o.vy = std::min(o.vy + 2.5f, 1.5f);
        }
        WaveContact(o);
    }
    if (WaveSpent(o, -o.rotationZ, 6.0f)) return true;
    o.y += o.vy;
    return false;
}

void Aura(TavrenObject& o) {
    o.rotationZ += 2.0f;
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(Alpha(o) + 20, 255));
        const Tavren& owner = o.Owner();
        if ((owner.action == 527 || owner.action == 528) && owner.part < 3) {
            o.x = owner.x;
            o.y = owner.y;
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) FadeOut(o, 15);
}

void UpdateWave(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    switch (o.part) {
        case 0:
            if (SlideWave(o)) return;
            break;
        case 2:
        case 6:
            ScaleUp(o, 0.02f);
            if (FadeOut(o, 10)) return;
            break;
        case 3:
        case 7:
            ScaleUp(o, 0.01f);
            if (FadeDarkening(o, 10)) return;
            break;
        case 4:
            if (RiseWave(o)) return;
            break;
        case 8:
            Aura(o);
            if (!o.alive) return;
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 4) || PartJustBegun(o, 8)) Die(o);
}

// --- 817: the laid mine (part 0) or the sent one (9), its glow (2), the triggered mine (6,
// 7) with its blast (4), rings (1), lightning sparks (3) and debris (8).

std::int32_t MineLifetime(const TavrenObject& o) {
    return (OwnerSkillLevel(o, 109) + 3) * 60;
}

void EnterMine(TavrenObject& o) {
    EnsureParams(o, 3);
    o.skillSlot = 9;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    switch (o.part) {
        case 9:
            o.vx = o.Param(1);
            [[fallthrough]];
        case 0:
            SpawnChild(o, kMineObject, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 2.0f);
            break;
        case 3:
            o.values[0] = 255.0f;
            break;
        case 4:
            o.hitResult = kHitNone;
            o.hitsLeft = 5;
            o.values[0] = 1.0f;
            break;
        case 8: {
            SetScale(o, 0.5f + 0.1f * DrawF(5));
            o.values[0] = DrawF(10) + 5.0f;
            o.values[1] = DrawF(5) + 4.0f;
            if (Draw(100) <= 50) o.values[1] = -o.values[1];
            o.rotationZ = DrawF(360);
            break;
        }
        default:
            break;
    }
}

// The target close by (120 px across, 10 px up or down, inclusive) sets the mine off: the
// blast and 14 pieces of debris. Otherwise a few lightning sparks every 30 frames. True
// when the mine went off (the frame ends).
bool ArmedMine(TavrenObject& o) {
    const Character* target = o.target;
    if (target && std::fabs(target->x - o.x) <= 120.0f && std::fabs(target->y - o.y) <= 10.0f) {
        o.GotoPart(6);
        SpawnChild(o, kMineObject, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 4.0f);
        for (int i = 0; i < 14; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(25) + 15.0f;
            SpawnChild(o, kMineObject, o.x, o.y, o.facing, kLayerFront, heading, speed, 8.0f);
        }
        return true;
    }
    const std::int32_t phase = o.partTicks % 30;
    if (phase == 0 || phase == 2 || phase == 4) {
        const float r1 = DrawF(270);
        const float r2 = DrawF(40);
        const float r3 = DrawF(100);
        const float r4 = DrawF(200);
        OwnerSpawns(o, kMineObject, o.x + 100.0f - r4, o.y + 50.0f - r3, kLayerFront, 45.0f - r1,
                    r2, 3.0f);
    }
    return false;
}

// A new mine of the owner's (its skill in part 0) replaces this one.
bool Replaced(const TavrenObject& o) {
    return OwnerIn(o, 530, 531) && o.Owner().part == 0;
}

// The laid mine; true when the frame ends here.
bool LaidMine(TavrenObject& o) {
    if (o.partTicks >= 30 && ArmedMine(o)) return true;
    if (o.partTicks >= MineLifetime(o) || Replaced(o)) {
        Die(o);
        return true;
    }
    return false;
}

bool SentMine(TavrenObject& o) {
    if (o.vx > 0.0f) o.vx = std::max(o.vx - 0.5f, 0.0f);
    if (o.vx <= 0.0f && ArmedMine(o)) return true;
    if (o.partTicks >= MineLifetime(o) || Replaced(o)) {
        Die(o);
        return true;
    }
    o.x += o.facing * o.vx;
    return false;
}

// Red falls by `step` with green; once red is spent, alpha falls (release below `step`).
bool BurnOut(TavrenObject& o, std::int32_t step) {
    if (Red(o) < step) {
        if (Alpha(o) < step) {
            Die(o);
            return true;
        }
        SetAlpha(o, Alpha(o) - step);
        SetRed(o, 0);
        SetGreen(o, 0);
    } else {
        SetRed(o, Red(o) - step);
        SetGreen(o, Green(o) - step);
    }
    return false;
}

bool LightningSpark(TavrenObject& o) {
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectSparkTrail, 4.0f, 60, 1, 2);
    o.params[0] += DrawF(360) - 180.0f;
    o.params[1] = DrawF(60) + 40.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[0]));
    if (o.values[0] < 5.0f) {
        Die(o);
        return true;
    }
    o.values[0] -= 5.0f;
    Move(o);
    return false;
}

bool Blast(TavrenObject& o) {
    const TavrenObject* mine = o.parent;
    if (!mine) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    ReArm(o, 5, o.counters[1]);
    if (o.hitsLeft > 0 && mine->counters[0] != 1) {
        SetScale(o, 1.0f + 0.01f * DrawF(10));
    } else {
        // The blast stretches into a column and fades.
        o.hitsLeft = 0;
        o.scaleX *= 0.9f;
        o.scaleY += o.values[0];
        o.values[0] = std::max(o.values[0] - 0.1f, 0.0f);
        SetAlpha(o, std::max(Alpha(o) - 10, 0));
    }
    return false;
}

bool TriggeredMine(TavrenObject& o) {
    SetScale(o, 1.0f + 0.01f * DrawF(10));
    if (o.partTicks < 40) {
        if (o.partTicks % 10 == 0) {
            if (o.partTicks < 21) o.Owner().PlayCharacterSound(kVoiceMineBlast);
            OwnerSpawns(o, kMineObject, o.x, o.y, kLayerBack, 0.0f, 0.0f, 1.0f);
        }
        return false;
    }
    o.counters[0] = 1;
    return o.partTicks >= 55 && FadeDarkening(o, 20);
}

bool Debris(TavrenObject& o) {
    o.params[1] *= 0.9f;
    o.rotationZ += o.values[1];
    o.values[1] *= 0.98f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (BurnOut(o, static_cast<std::int32_t>(o.values[0]))) return true;
    Move(o);
    return false;
}

bool Glow(TavrenObject& o) {
    SetScale(o, 1.0f + 0.01f * DrawF(100));
    const TavrenObject* mine = o.parent;
    if (!mine) {
        Die(o);
        return true;
    }
    o.x = mine->x;
    o.y = mine->y;
    if (mine->part != 0 && mine->part != 9) {
        Die(o);
        return true;
    }
    return false;
}

bool Ring(TavrenObject& o) {
    ScaleUp(o, 0.5f);
    return BurnOut(o, 20);
}

void UpdateMine(TavrenObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool ended = false;
    switch (o.part) {
        case 0:
            ended = LaidMine(o);
            break;
        case 9:
            ended = SentMine(o);
            break;
        case 1:
            ended = Ring(o);
            break;
        case 2:
            ended = Glow(o);
            break;
        case 3:
            ended = LightningSpark(o);
            break;
        case 4:
            ended = Blast(o);
            break;
        case 6:
        case 7:
            ended = TriggeredMine(o);
            break;
        case 8:
            ended = Debris(o);
            break;
        default:
            break;
    }
    if (ended) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

constexpr TavrenObject::Entry kSkillObjectsSlot1Entries[] = {
    {kSeal, kSeal, EnterSeal, UpdateSeal},
    {kWave, kWave, EnterWave, UpdateWave},
    {kMineObject, kMineObject, EnterMine, UpdateMine},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> SkillSlot1Objects() {
    return kSkillObjectsSlot1Entries;
}

}  // namespace tavren
