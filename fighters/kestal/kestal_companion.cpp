// The companion 899: it floats behind the fighter all round, takes the order the fighter
// writes into `companionOrder` when idle and carries it out (a ring of blades, a lunge, a
// dash, a ring blast, a volley), becomes the fighter's double during the replay spells and
// a turret in the story. Its wisps (part 1) and afterimages (part 4) are 899s too.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Move;
using object_kit::ScaleBy;
using object_kit::ScaleUp;
using object_kit::SetAlpha;
using object_kit::SetScale;
using Object = KestalObject;

// The companion's parts.
enum CompanionPart : std::int16_t {
    kIdle = 0,
    kWisp = 1,
    kRing = 2,
    kLunge = 3,
    kAfterimage = 4,
    kTightRing = 5,
    kSpellEntry = 6,
    kReplay = 7,
    kDashAttack = 8,
    kRingBlast = 9,
    kVolley = 10,
    kTurretApproach = 11,
    kTurret = 12,
};

// The strikes end outside these limits, which also stop the drift in story action 720.
constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;
constexpr std::int16_t kDashSkillIndex = 3;
constexpr std::int16_t kBlastSkillIndex = 7;
constexpr std::int16_t kVolleySkillIndex = 11;
constexpr std::int16_t kStoryDashAndBombs = 720;
constexpr std::int16_t kStoryTurretAction = 740;
constexpr std::uint8_t kHalfSeen = 128;
constexpr std::uint32_t kGreyscale = 1;

bool InsideStageX(const Object& o) {
    return o.x >= kStageLeft && o.x <= kStageRight;
}
Kestal& OwnerOf(Object& o) {
    return o.Owner();
}
void PlayOwnerSound(Object& o, int index) {
    o.Owner().PlayCharacterSound(index);
}
float ClampSpeed(float v) {
    return std::clamp(v, -30.0f, 30.0f);
}

void EnterCompanion(Object& o) {
    object_kit::EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    o.unreflectable = 1;
    // The wisp starts upward and UpdateCompanion takes 0.1 off each frame, so its rise slows.
    if (o.part == kWisp) o.vy = 4.0f;
    if (o.part == kAfterimage) {
        o.rotationZ = Turn(360);
        o.rotationX = o.facing * o.Param(0);
        o.rotationY = Turn(30) + 50.0f;
    }
}

// The ease toward a point 100 behind and 200 above `x`, `y` at `rate`.
void EaseBehind(Object& o, float x, float y, float rate) {
    // Speed along x counts in the direction the object faces, hence the second factor. Facing left
    // with the fighter at 500 and the companion at 700, the goal is 600, and (600 - 700) * 0.025 *
    // -1 gives 2.5 forward, which is to the left.
    o.vx = ((x - 100.0f * o.facing) - o.x) * rate * o.facing;
    o.vy = ((y + 200.0f) - o.y) * rate;
}

// The slow pulse of its size and the wisps it sheds.
void PulseAndWisps(Object& o) {
    // Counter 0 is the pulse angle here. Two degrees a frame make a cycle of 180 frames between
    // sizes 0.8 and 1.2, and a wisp falls due every fifth frame. Orders use the same counter for
    // other things, so each sets it anew when it begins.
    o.counters[0] = static_cast<std::int16_t>((o.counters[0] + 2) % 360);
    SetScale(o, 1.0f + 0.2f * SinDeg(o.counters[0]));
    if (o.counters[0] % 10 != 0) return;
    const float dy = Turn(50);
    const float dx = Turn(50);
    SpawnHere(o, kObjectCompanion, o.x + dx - 25.0f, o.y + dy - 25.0f, kLayerBack, {0, 0, 1.0f});
}

// The heading at the opponent, within 10 degrees of level.
float HeadingAtTarget(const Object& o) {
    if (!o.target) return 0.0f;
    // The x distance is mirrored by the facing, so an opponent ahead gives a positive one on
    // either side. One behind gives an angle beyond 90, which the clamp cuts to 10, and the strike
    // still goes the way the companion faces.
    const float aim = -Atan2Deg((o.target->y - o.y) + 100.0f, o.facing * (o.target->x - o.x));
    return std::clamp(aim, -10.0f, 10.0f);
}

// Heading and speed go into parameters 0 and 1. The heading is taken once, so a strike does not
// follow an opponent who moves away after it began.
void StartStrike(Object& o, float speed, std::int16_t part, std::int8_t skillIndex) {
    o.hitResult = 0;
    o.layer = kLayerFront;
    o.hitsLeft = 1;
    o.params[0] = HeadingAtTarget(o);
    o.params[1] = speed;
    o.GotoPart(part);
    o.skillSlot = skillIndex;
    o.counters[0] = 0;
    PlayOwnerSound(o, 2);
}

// Takes the order waiting in the owner's word; true when it took one (the frame ends).
bool TakeOrder(Object& o) {
    Kestal& owner = OwnerOf(o);
    const std::int16_t order = owner.companionOrder;
    if (order == 0) return false;
    // Here hp measures the damage taken since the order. It starts at 0 and the strikes compare it
    // with 0 or a negative limit.
    o.hp = 0;
    // Emptied before the choice below, so an order is carried out once, and a number with no case
    // is used up as well.
    owner.companionOrder = 0;
    switch (order) {
        case kOrderRing:
        case kOrderTightRing:
        case kOrderRingBlast:
            o.GotoPart(order == kOrderRing        ? kRing
                       : order == kOrderTightRing ? kTightRing
                                                  : kRingBlast);
            o.counters[0] = 0;
            PlayOwnerSound(o, 1);
            break;
        case kOrderLunge:
            StartStrike(o, 40.0f, kLunge, -1);
            break;
        case kOrderDash:
        case kOrderArmouredDash:
            StartStrike(o, order == kOrderDash ? 30.0f : 40.0f, kDashAttack, kDashSkillIndex);
            // This has to come after StartStrike, which clears counter 0. The 1 marks the armoured
            // dash for RunCompanionDash.
            o.counters[0] = order == kOrderDash ? 0 : 1;
            break;
        case kOrderVolley:
        case kOrderReverseVolley:
            o.GotoPart(kVolley);
            o.counters[0] = 0;
            // Value 0 is the angle the fan has opened so far and counter 4 its direction.
            o.values[0] = 0.0f;
            PlayOwnerSound(o, 1);
            o.counters[4] = order == kOrderVolley ? 0 : 1;
            break;
        case kOrderTurret:
            o.GotoPart(kTurretApproach);
            o.counters[0] = 0;
            break;
        default:
            break;
    }
    return true;
}

// Part 0: floats behind the fighter (or, on guard post, behind the opponent) until an order
// comes.
bool RunIdle(Object& o) {
    Kestal& owner = OwnerOf(o);
    SetAlpha(o, object_kit::Alpha(owner));
    o.skillSlot = -1;
    owner.companionBusy = 0;
    o.facing = owner.facing;
    // In these story parts it no longer eases after the fighter but speeds up by 1.5 a frame on
    // its level, until it is past the stage limits.
    if (owner.action == kStoryDashAndBombs && (owner.part == 1 || owner.part == 2)) {
        o.vx += 1.5f;
        o.vy = 0.0f;
        if (!InsideStageX(o)) o.vx = 0.0f;
    } else if (owner.guardPostTimer == 0 || !o.target) {
        EaseBehind(o, owner.x, owner.y, 0.025f);
    } else {
        // On guard post it closes in at twice the usual rate. Without a target the branch above
        // keeps it at the fighter.
        EaseBehind(o, o.target->x, o.target->y, 0.05f);
    }
    PulseAndWisps(o);
    // Orders are taken last, because the pulse above moves counter 0 on and would spoil the start
    // value an order gives it. After taking one, the companion does not move that frame.
    return TakeOrder(o);
}

// The end of an order: idle again.
void BackToIdle(Object& o) {
    OwnerOf(o).companionBusy = 0;
    o.GotoPart(kIdle);
    o.counters[0] = 0;
}
void BeginOrderFrame(Object& o) {
    // An order written while another runs is dropped here. Orders do not queue.
    OwnerOf(o).companionOrder = 0;
    OwnerOf(o).companionBusy = 1;
}

// Parts 2 and 5: eleven pairs of ring blades on a circle around it.
void RunRing(Object& o, std::int32_t firstTick, float spacing, float lifetime) {
    BeginOrderFrame(o);
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    // Counter 0 counts the pairs. The ring of part 2 sends them at ticks 10, 15 and so on to 60,
    // with angles from 0 to 200 in steps of 20; the tight ring starts at tick 5 and steps by 25.
    if (o.partTicks >= firstTick && o.partTicks % 5 == 0 && o.counters[0] <= 10) {
        PlayOwnerSound(o, 0);
        const float a = spacing * o.counters[0];
        // The two blades of a pair stand opposite each other, 50 from the centre.
        for (float angle : {a, a + 180.0f}) {
            SpawnHere(o, kObjectRingBlade, o.x + o.facing * CosDeg(-angle) * 50.0f,
                      o.y + SinDeg(-angle) * 50.0f, kLayerFront, {angle, 0, 1.0f, lifetime});
        }
        ++o.counters[0];
    }
    // The blades are all out well before tick 90. The rest is a pause in which the companion takes
    // no new order, and a hit on the fighter cuts it short.
    if (OwnerBeingHit(o) || o.partTicks >= 90) BackToIdle(o);
}

// Part 3: a lunge at the opponent for 14 ticks, leaving afterimages.
void RunLunge(Object& o) {
    OwnerOf(o).companionOrder = 0;
    o.CheckGrazed(0);
    // The lunge has no armour: the first damage that takes hp below 0 ends it, as do a hit on the
    // fighter, the stage limits and tick 14.
    if (o.hp >= 0 && o.partTicks < 14 && InsideStageX(o) && !OwnerBeingHit(o)) {
        // The speed travels along as value 0, which EnterCompanion uses as the tilt of the
        // afterimage: 40 degrees, mirrored by the facing.
        SpawnHere(o, kObjectCompanion, o.x, o.y, kLayerFront, {o.Param(1), 0, 4.0f});
        HeadingMotion(o);
        return;
    }
    // The unused hit is taken back, or the idle companion would go on striking.
    o.hitsLeft = 0;
    o.params[1] = 0.0f;
    o.vx = o.vy = 0.0f;
    o.GotoPart(kIdle);
    o.layer = kLayerBack;
    OwnerOf(o).companionBusy = 0;
}

// Part 8: a dash at the opponent; the armoured one (c0 1) goes on through 150 damage per
// level. A hit sends it on guard post at the opponent.
void RunCompanionDash(Object& o) {
    Kestal& owner = OwnerOf(o);
    owner.companionOrder = 0;
    o.CheckGrazed(0);
    const int level = OwnerLevel(o, kDashSkillIndex);
    // From 180 frames at level 0 to 300 at level 4. It is written again on every frame the result
    // stands, so the time counts from the last of them.
    if (o.hitResult == 1) owner.guardPostTimer = static_cast<std::int16_t>((level + 6) * 30);
    // At level 2 the armoured dash holds until hp falls below -300. At level 0 the product is 0
    // and it stands no more than the plain one.
    const bool standing = o.counters[0] == 0 ? o.hp >= 0 : o.hp >= -150 * level;
    if (o.partTicks < 14 && InsideStageX(o) && !OwnerBeingHit(o) && standing) {
        SpawnHere(o, kObjectDashTrail, o.x, o.y, kLayerFront, {o.Param(1), 0, 1.0f});
        if (o.partTicks % 2 == 0) {
            const float a = Turn(360);
            const float dy = Turn(100);
            const float dx = Turn(100);
            SpawnHere(o, kObjectDashTrail, o.x + 50.0f - dx, o.y + 50.0f - dy, kLayerFront,
                      {a, 0, 0});
        }
    } else {
        // The end is a brake, not a stop: from 30 it runs 26, 22 and so on to 2, and the eighth
        // step makes it idle. At 40 that takes ten steps.
        o.params[1] -= 4.0f;
        if (o.params[1] <= 0.0f) {
            o.vx = o.vy = 0.0f;
            o.GotoPart(kIdle);
            o.layer = kLayerBack;
            owner.companionBusy = 0;
            return;
        }
    }
    HeadingMotion(o);
}

// Part 9: rings of 818 and their sparks.
void RunRingBlast(Object& o) {
    BeginOrderFrame(o);
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    if (o.partTicks >= 10) {
        o.vx = o.vy = 0.0f;
        // Five rings, at ticks 14, 21, 28, 35 and 42, since tick 7 is too early. Value 0 goes from
        // 0 to 80 in steps of 20, and value 1 grows from 0.4 by 0.05 a level.
        if (o.counters[0] < 5 && o.partTicks % 7 == 0) {
            const float growth = OwnerLevel(o, kBlastSkillIndex) * 0.05f + 0.4f;
            SpawnHere(o, kObjectRingBlast, o.x, o.y, kLayerFront,
                      {20.0f * o.counters[0], growth, 0});
            ++o.counters[0];
        }
        // These two kinds have no count of their own. They keep coming until the order ends, at
        // tick 120 at the latest.
        if (o.partTicks % 10 == 0) {
            SpawnHere(o, kObjectRingBlast, o.x, o.y, kLayerFront, {Turn(360), 0, 1.0f});
        }
        if (o.partTicks % 2 == 0) {
            const float heading = Turn(360);
            const float speed = Turn(60) * 0.1f + 10.0f;
            SpawnHere(o, kObjectRingBlast, o.x, o.y, kLayerFront, {heading, speed, 2.0f});
        }
    }
    if (OwnerBeingHit(o) || o.partTicks >= 120) BackToIdle(o);
}

// Part 10: a fan of N + 1 bullets 10 degrees apart, upward (c4 0) or downward (c4 1).
void RunVolley(Object& o) {
    BeginOrderFrame(o);
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    if (o.partTicks >= 5) {
        o.vx = o.vy = 0.0f;
        const int level = OwnerLevel(o, kVolleySkillIndex);
        // Three bullets up to level 1, four at levels 2 and 3, five from level 4, because the
        // count below runs from 0 to n inclusive.
        const int n = level <= 1 ? 2 : (level <= 3 ? 3 : 4);
        if (o.counters[0] <= n && o.partTicks % 7 == 0) {
            const float angle =
                o.counters[4] == 0 ? 30.0f - o.values[0] : 30.0f - 10.0f * n + o.values[0];
            // The bullets start in part 0 from level 3 on and in part 5 below it.
            const float part = level >= 3 ? 0.0f : 5.0f;
            SpawnHere(o, kObjectVolleyBullet, o.x, o.y, kLayerFront, {angle, 15.0f, part});
            ++o.counters[0];
            o.values[0] += 10.0f;
            PlayOwnerSound(o, 0);
        }
    }
    if (OwnerBeingHit(o) || o.partTicks >= 150) BackToIdle(o);
}

// Part 6: the replay spells called it; it joins the fighter until the replay starts.
void RunSpellEntry(Object& o) {
    Kestal& owner = OwnerOf(o);
    BeginOrderFrame(o);
    o.layer = kLayerFront;
    // The spell was left before its replay began, so there is nothing to show and the companion
    // goes back behind the fighter.
    if (owner.action != kSpellShortReplay && owner.action != kSpellLongReplay) {
        owner.companionBusy = 0;
        o.colorMode = 0;
        o.GotoPart(kIdle);
        o.layer = kLayerBack;
        o.counters[0] = 0;
        return;
    }
    // The spell starts the timer in its own time. Until then the companion stays in this part and
    // waits at the fighter.
    if (owner.spellReplayTimer > 0) {
        o.layer = kLayerBack;
        SetAlpha(o, kHalfSeen);
        o.GotoPart(kReplay);
        return;
    }
    o.facing = owner.facing;
    // It covers a tenth of the remaining distance each frame, so it closes quickly at first and
    // then settles. The move is made here because UpdateCompanion returns straight after this
    // part.
    o.vx = (owner.x - o.x) * 0.1f * o.facing;
    o.vy = ((owner.y + 100.0f) - o.y) * 0.1f;
    Move(o);
}

// Part 7: the fighter's own frames of ten frames ago, greyed, while the replay runs.
void RunReplay(Object& o) {
    Kestal& owner = OwnerOf(o);
    BeginOrderFrame(o);
    if (owner.spellReplayTimer > 0) {
        o.colorMode = kGreyscale;
        // Position, pose and frame come from the fighter's history, so this part sets no speed and
        // has no move of its own.
        o.ReplayOwnerMotion(kReplayDelay);
        return;
    }
    owner.companionBusy = 0;
    // Undoes what the double needed: the exemption from the freeze set on entry, the grey and the
    // half transparency.
    o.freezeExempt = 0;
    o.colorMode = 0;
    SetAlpha(o, 255);
    o.GotoPart(kIdle);
    o.counters[0] = 0;
}

// Parts 11 and 12: the story turret flies to the stage's centre, then follows the fighter
// firing rings of bullets by the match's difficulty.
bool LeavesTurret(Object& o) {
    // Both turret parts ask this every frame, so the turret lasts exactly as long as the fighter's
    // story action and drops any order left over.
    if (OwnerOf(o).action == kStoryTurretAction) return false;
    OwnerOf(o).companionOrder = 0;
    o.GotoPart(kIdle);
    return true;
}
void RunTurretApproach(Object& o) {
    o.skillSlot = -1;
    OwnerOf(o).companionBusy = 0;
    o.facing = -1;
    // Facing is -1, so the distance is negated: from x 940 it is 10 forward, which is to the left.
    // The speed shrinks with the distance and is capped at 30 from 900 away.
    o.vx = ClampSpeed(-((640.0f - o.x) / 30.0f));
    o.vy = ClampSpeed((350.0f - o.y) / 30.0f);
    PulseAndWisps(o);
    if (LeavesTurret(o)) return;
    // The fighter's part 2 is the signal to open fire, wherever the companion has got to by then.
    if (OwnerOf(o).part == 2) o.NextPart();
}
void RunTurret(Object& o) {
    PulseAndWisps(o);
    if (LeavesTurret(o)) return;
    Kestal& owner = OwnerOf(o);
    o.vx = ClampSpeed(o.facing * (owner.x - o.x) / 30.0f);
    o.vy = ClampSpeed((owner.y - o.y) / 30.0f);
    // Higher difficulties put more bullets in a ring and, up to the third value, less time between
    // rings.
    const int ringSize = fighter_kit::ByDifficulty<int>({8, 12, 16, 20});
    const int period = fighter_kit::ByDifficulty<int>({150, 120, 90, 90});
    if (o.partTicks % period == 0) {
        float heading = 0.0f;
        float speed = 0.0f;
        for (int i = 0; i < ringSize; ++i) {
            // Whole-number division: 12 bullets stand exactly 30 degrees apart, 16 go 0, 22, 45,
            // 67.
            heading = static_cast<float>(i * 360 / ringSize);
            // The speed is drawn for each bullet, so the ring loses its round shape as it spreads.
            speed = Turn(15) * 0.1f + 3.0f;
            SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {heading, speed, 3.0f});
        }
        // Uses the heading and speed of the ring's last bullet, which is why both live outside the
        // loop. With 8 bullets that heading is 315.
        SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {heading, speed, 7.0f});
        PlayOwnerSound(o, 1);
    }
    const int cutPeriod = fighter_kit::ByDifficulty<int>({180, 120, 120, 120});
    // The cut runs on its own period and is placed at the opponent, not at the turret, so it needs
    // a target.
    if (o.partTicks % cutPeriod == 0 && o.target) {
        SpawnHere(o, kObjectTurretShot, o.target->x, o.target->y + 100.0f, kLayerFront,
                  {Turn(80) - 40.0f, 0, 0});
        PlayOwnerSound(o, 50);
    }
}

void UpdateCompanion(Object& o) {
    Kestal& owner = OwnerOf(o);
    // Copied each frame, so the companion aims at whatever the fighter has as its target now.
    o.target = owner.target;
    // Wisps and afterimages run this same update and must not turn into doubles. The two spell
    // parts are left out because the switch would start them over each frame.
    const bool ownPart =
        o.part != kWisp && o.part != kAfterimage && o.part != kSpellEntry && o.part != kReplay;
    if (ownPart && (owner.action == kSpellShortReplay || owner.action == kSpellLongReplay)) {
        o.hp = 0;
        // A replay spell breaks off whatever order is running and drops the one waiting.
        owner.companionOrder = 0;
        o.GotoPart(kSpellEntry);
        o.counters[0] = 0;
        o.freezeExempt = 1;
        return;
    }
    switch (o.part) {
        case kIdle:
            if (RunIdle(o)) return;
            break;
        case kWisp:
            if (FadeBy(o, 13)) return;
            ScaleBy(o, 0.94f);
            o.vy -= 0.1f;
            break;
        case kAfterimage:
            if (FadeBy(o, 20)) return;
            o.rotationZ += 15.0f;
            ScaleUp(o, 0.05f);
            break;
        case kRing:
            RunRing(o, 10, 20.0f, 15.0f);
            break;
        case kTightRing:
            RunRing(o, 5, 25.0f, 8.0f);
            break;
        case kLunge:
            RunLunge(o);
            break;
        case kSpellEntry:
            RunSpellEntry(o);
            // The spell parts place the companion themselves, so the common move and step at the
            // end must not run for them.
            return;
        case kReplay:
            RunReplay(o);
            return;
        case kDashAttack:
            RunCompanionDash(o);
            break;
        case kRingBlast:
            RunRingBlast(o);
            break;
        case kVolley:
            RunVolley(o);
            break;
        case kTurretApproach:
            RunTurretApproach(o);
            break;
        case kTurret:
            RunTurret(o);
            break;
        default:
            break;
    }
    // Shared by idle, the orders and the shed pieces: the cases above only set speeds, and the
    // position changes here.
    Move(o);
    object_kit::StepOrDie(o);
}

constexpr Object::Entry kCompanionEntries[] = {
    {kObjectCompanion, kObjectCompanion, EnterCompanion, UpdateCompanion},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::CompanionObjects() {
    return kCompanionEntries;
}
