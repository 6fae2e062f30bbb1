// The spell objects: the exploding orbs, the barriers and the field, the beams, the ball and
// the conversions toward plus infinity of the colour swings.
#include <algorithm>
#include <cfenv>
#include <set>

#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

namespace {
namespace tavren_spell_objects_test_local {

// The game thread's rounding mode for the length of a test.
class UpwardRounding {
  public:
    UpwardRounding() { std::fesetround(FE_UPWARD); }
    ~UpwardRounding() { std::fesetround(FE_TONEAREST); }
};

std::uint32_t Red(const CharacterObject& o) {
    return (o.color >> 16) & 0xFFu;
}
std::uint32_t Green(const CharacterObject& o) {
    return (o.color >> 8) & 0xFFu;
}
std::uint32_t AlphaOf(const CharacterObject& o) {
    return o.color >> 24;
}

class TavrenSpellObjects : public TavrenFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return fighter->CreateObject(id, x, y, fighter->facing, 1,
                                     params.size() ? params.begin() : nullptr,
                                     static_cast<std::int32_t>(params.size()));
    }
    // The object is still in the fighter's live list (a released one is destroyed in place).
    bool IsLive(const CharacterObject* o) const {
        const auto& list = fighter->objects->GetObjectList();
        return std::find(list.begin(), list.end(), o) != list.end();
    }
    // Updates the fighter's objects only, `n` times.
    void UpdateObjects(int n) {
        for (int i = 0; i < n; ++i) fighter->objects->UpdateAll();
    }
};

TEST_F(TavrenSpellObjects, ColourSwingsConvertTowardPlusInfinity) {
    UpwardRounding upward;
    // Barrier 854 standing at tick 35: -63 cos(105 degrees) = 16.3, taken up to 17.
    CharacterObject* barrier = Make(854, 480.0f, 0.0f, {1.0f});
    ASSERT_EQ(barrier->part, 1);
    barrier->partTicks = 35;
    barrier->UpdateAction();
    EXPECT_EQ(Red(*barrier), 192u - 17u);
    EXPECT_EQ(Green(*barrier), 192u - 17u);
    EXPECT_EQ(barrier->color & 0xFFu, 0xFFu);  // blue stays
    // The glow of a chain orb whose orb is at tick 5: 127 + 127 sin(15 degrees) = 159.9 -> 160.
    fighter->hitChainTimer = 100;
    CharacterObject* orb = Make(869, 480.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    fighter->hitChainCount = 1;
    orb->UpdateAction();  // lights: its glow is a child
    CharacterObject* glow = nullptr;
    for (CharacterObject* o : Objects(*fighter, 869)) {
        if (o->part == 1) glow = o;
    }
    ASSERT_NE(glow, nullptr);
    orb->partTicks = 5;
    glow->UpdateAction();
    EXPECT_EQ(AlphaOf(*glow), 160u);
    EXPECT_EQ(Red(*glow), 160u);
}

TEST_F(TavrenSpellObjects, ColourSwingsDoNotDependOnTheRoundingMode) {
    CharacterObject* barrier = Make(854, 480.0f, 0.0f, {1.0f});
    barrier->partTicks = 35;
    barrier->UpdateAction();
    EXPECT_EQ(Red(*barrier), 175u);
}

TEST_F(TavrenSpellObjects, StopOrbSurvivesGrazesAndOneClashAndExplodesOnTheNext) {
    CharacterObject* orb = Make(850, 600.0f, 120.0f, {0.0f, 15.0f, 3.0f});
    ASSERT_EQ(orb->part, 3);
    UpdateObjects(2);
    orb->hitResult = 6;  // grazed: the hit comes back
    orb->hitsLeft = 0;
    UpdateObjects(1);
    EXPECT_EQ(orb->hitResult, 0);
    EXPECT_EQ(orb->hitsLeft, 1);
    orb->hitResult = 8;  // a survived clash
    UpdateObjects(1);
    EXPECT_EQ(orb->hitResult, 0);
    EXPECT_TRUE(Objects(*fighter, 890).empty());
    orb->hitResult = 8;  // the second clash explodes it
    UpdateObjects(1);
    EXPECT_EQ(orb->frame, 2);
    EXPECT_FLOAT_EQ(orb->scaleX, 4.0f);
    EXPECT_EQ(Objects(*fighter, 890).size(), 1u);
    EXPECT_EQ(Objects(*fighter, 891).size(), 4u);
    // It stays, shrinking in place, about 21 frames.
    const float x = orb->x;
    int frames = 0;
    while (IsLive(orb) && frames < 100) {
        UpdateObjects(1);
        ++frames;
        if (IsLive(orb)) {
            EXPECT_FLOAT_EQ(orb->x, x);
        }
    }
    EXPECT_NEAR(frames, 21, 1);
}

TEST_F(TavrenSpellObjects, StopOrbBrakesThenAimsAtTheOpponentAndHomes) {
    CharacterObject* orb = Make(850, 480.0f, 120.0f, {-90.0f, 15.0f, 3.0f});
    int braking = 0;
    while (orb->frame == 0 && braking < 100) {
        UpdateObjects(1);
        ++braking;
    }
    EXPECT_EQ(braking, 25);  // 15 / 0.6
    // Aimed at once: the opponent (x 800, 100 up) lies ahead and a little below.
    EXPECT_NEAR(orb->Param(0), -Atan2Deg(opponent->y + 100.0f - orb->y, opponent->x - orb->x),
                0.5f);
}

TEST_F(TavrenSpellObjects, SlowOrbRestsAfterThirtyOneFramesThenSpeedsUp) {
    CharacterObject* orb = Make(853, 480.0f, 120.0f, {90.0f, 0.0f, 1.0f});
    EXPECT_EQ(orb->part, 1);
    int frames = 0;
    while (orb->frame == 0 && frames < 100) {
        UpdateObjects(1);
        ++frames;
    }
    EXPECT_EQ(frames, 31);
    auto& slow = static_cast<TavrenObject&>(*orb);
    EXPECT_EQ(slow.counters[1], 0);
    UpdateObjects(2);
    EXPECT_EQ(slow.counters[1], 150);
}

TEST_F(TavrenSpellObjects, HeldBarrierEndsTheHoldWhenItsHitsAreSpent) {
    fighter->StartSpellCardAction(609, 0);
    while (Objects(*fighter, 852).empty()) RunFrame();
    CharacterObject* barrier = Objects(*fighter, 852).front();
    // The fighter's objects wait while its declaration freezes the opponent.
    while (fighter->freezeTimer > 0 || fighter->freezePending > 0) RunFrame();
    Run(2);
    EXPECT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(barrier->x, fighter->x + 228.0f);
    barrier->hitsLeft = 0;
    RunFrame();
    EXPECT_EQ(fighter->actionFlag(), 1);
    EXPECT_EQ(barrier->part, 2);
    RunFrame();
    EXPECT_EQ(fighter->part, 2);  // the fighter saw the flag on its next frame
}

TEST_F(TavrenSpellObjects, HeldBarrierLeftBehindVanishesWithoutTouchingItsOwnersNewAction) {
    fighter->SetAction(300);
    fighter->actionFlag() = 0;
    CharacterObject* barrier = Make(852, 700.0f, 93.0f, {0.0f, 0.0f, 0.0f});
    UpdateObjects(1);
    EXPECT_EQ(barrier->part, 2);
    EXPECT_EQ(fighter->actionFlag(), 0);
}

TEST_F(TavrenSpellObjects, LargeBarrierStandsThreeHundredFramesOrUntilItsOwnerIsHit) {
    CharacterObject* barrier = Make(854, 480.0f, 0.0f, {0.0f});
    EXPECT_EQ(Objects(*fighter, 854).size(), 2u);  // and its ring
    int standing = 0;
    for (int i = 0; i < 400 && barrier->part <= 1; ++i) {
        UpdateObjects(1);
        standing += barrier->part == 1;
    }
    EXPECT_EQ(standing, 301);  // the frame it rose into part 1, then ticks 0-299
    barrier = Make(854, 480.0f, 0.0f, {1.0f});
    UpdateObjects(5);
    fighter->SetAction(50);
    UpdateObjects(1);
    EXPECT_EQ(barrier->part, 2);
}

TEST_F(TavrenSpellObjects, FieldBurstsAtTick120OrWhenItsOwnerLeavesTheSpell) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        fighter->objects->ReleaseAll();
        fighter->SetAction(606);
        CharacterObject* field = Make(856, fighter->x, fighter->y, {0.0f});
        while (field->part == 0) UpdateObjects(1);
        if (leave) {
            UpdateObjects(10);
            fighter->SetAction(0);
        }
        int standing = 0;
        while (Objects(*fighter, 856).size() == 1 && standing < 200) {
            UpdateObjects(1);
            ++standing;
        }
        EXPECT_EQ(standing, leave ? 1 : 121);
        int bursts = 0;
        for (CharacterObject* o : Objects(*fighter, 856)) {
            if (o->part == 2) {
                ++bursts;
                EXPECT_EQ(o->hitsLeft, 1);
            }
        }
        EXPECT_EQ(bursts, 1);
    }
}

TEST_F(TavrenSpellObjects, BeamHitsOnlyWhileItsOrbCruises) {
    CharacterObject* orb = Make(857, 480.0f, 120.0f, {0.0f, 10.0f, 0.0f});
    auto beams = Objects(*fighter, 857);
    ASSERT_EQ(beams.size(), 2u);
    CharacterObject* beam = beams[0] == orb ? beams[1] : beams[0];
    EXPECT_EQ(beam->part, 3);
    std::vector<int> harmful;
    for (int i = 0; i < 120 && IsLive(beam); ++i) {
        UpdateObjects(1);
        if (IsLive(beam) && beam->hitsLeft > 0) harmful.push_back(i);
    }
    ASSERT_FALSE(harmful.empty());
    // From the end of the orb's 15 braking frames to the start of its fade, 60 frames on.
    EXPECT_EQ(harmful.front(), 15);
    EXPECT_EQ(harmful.back(), 15 + 59);
    EXPECT_EQ(harmful.size(), 60u);
}

TEST_F(TavrenSpellObjects, BallBouncesAndIsHarmlessAfterItsSecondLanding) {
    CharacterObject* ball = Make(858, 480.0f, 120.0f, {-80.0f, 0.0f, 0.0f});
    std::vector<float> bounces;
    for (int i = 0; i < 400 && bounces.size() < 3; ++i) {
        const float vyBefore = ball->vy;
        UpdateObjects(1);
        if (!IsLive(ball)) break;  // faded away: the pool has taken the slot back
        if (vyBefore < 0.0f && ball->vy > 0.0f) bounces.push_back(ball->vy);
        if (bounces.size() == 1) {
            EXPECT_EQ(ball->hitsLeft, 2);
        }
        if (bounces.size() == 2) {
            EXPECT_EQ(ball->hitsLeft, 0);
            EXPECT_EQ(ball->frame, 1);
        }
    }
    ASSERT_GE(bounces.size(), 2u);
    EXPECT_LE(bounces[0], 17.5f);
}

TEST_F(TavrenSpellObjects, ChainOrbsKeepMovingWhileTheOpponentIsFrozen) {
    CharacterObject* orb = Make(869, 480.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(orb->freezeExempt, 1);
}

}  // namespace tavren_spell_objects_test_local
}  // namespace
