// The kicked bomb of 614 (object 864) and the star explosion it shares with 859: kicks by
// each launch value, from the kicking foot, and again only after 20 frames of rest, the glow, the
// explosion only on the floor and only from its 180th frame, the blast's and after-glow's
// lifetimes.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "fighters/qolbey/qolbey_star_blast.h"

namespace {
namespace qolbey_kick_bomb_test_local {

using namespace qolbey;

class QolbeyKickBomb : public QolbeyFixture {
  protected:
    QolbeyObject* Make(float x, float y, float part = 0.0f) {
        const float params[3] = {0.0f, 0.0f, part};
        return static_cast<QolbeyObject*>(
            fighter->CreateObject(kObjectKickBomb, x, y, 1, 1, params, 3));
    }
    std::size_t Count(int part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectKickBomb)) n += o->part == part;
        return n;
    }
    // The fighter shows a frame of `action` with launch value `value`.
    void ShowKickingFrame(std::int16_t action, int value) {
        fighter->SetAction(action);
        for (int i = 0; i < 60 && !(fighter->characterFrame &&
                                    fighter->characterFrame->frameParams[0] == value);
             ++i) {
            fighter->UpdateAction();
        }
        ASSERT_NE(fighter->characterFrame, nullptr);
        ASSERT_EQ(fighter->characterFrame->frameParams[0], value);
    }
};

TEST_F(QolbeyKickBomb, EachLaunchValueKicksItAndTheNextKickWaitsTwentyFrames) {
    struct Case {
        std::int16_t action;
        int value;
        float vy;
    };
    const Case cases[] = {{321, 1, 6.0f}, {304, 2, 9.0f}, {302, 3, 12.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Reset();
        ShowKickingFrame(c.action, c.value);
        QolbeyObject* bomb = Make(fighter->x + 40.0f, fighter->GetFloorHeight());
        std::vector<int> kicks;
        for (int update = 0; update < 45; ++update) {
            // Kept lying in reach.
            bomb->x = fighter->x + 40.0f;
            bomb->y = fighter->GetFloorHeight();
            bomb->vx = bomb->vy = 0.0f;
            bomb->UpdateAction();
            if (bomb->counters[4] == 20) {
                kicks.push_back(update);
                EXPECT_FLOAT_EQ(bomb->vy, c.vy);
            }
        }
        EXPECT_EQ(kicks, (std::vector<int>{0, 21, 42})) << "20 frames of rest between kicks";
    }
}

TEST_F(QolbeyKickBomb, TheKickReachesFromTheKickingFootNotFromTheBody) {
    struct Case {
        float ahead;  // of the fighter; the slide's foot is 100 ahead
        bool kicked;
    };
    const Case cases[] = {{180.0f, true}, {100.0f, true}, {-50.0f, false}, {220.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        Reset();
        ShowKickingFrame(304, 2);
        QolbeyObject* bomb = Make(fighter->x + c.ahead, fighter->GetFloorHeight());
        bomb->UpdateAction();
        EXPECT_EQ(bomb->counters[4] == 20, c.kicked);
    }
}

TEST_F(QolbeyKickBomb, ItGlowsFromItsHundredAndTwentiethFrameAndBlowsUpOnlyOnTheFloor) {
    struct Case {
        const char* name;
        float height;    // above the floor at the start, falling from rest
        int explodesAt;  // the update that blows it up
    };
    const Case cases[] = {
        {"lying", 0.0f, 181},
        {"still falling at 180", 7000.0f, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->x = 100.0f;  // out of reach: no kick
        QolbeyObject* bomb = Make(700.0f, fighter->GetFloorHeight() + c.height);
        int updates = 0;
        while (bomb->alive && updates < 400) {
            bomb->UpdateAction();
            ++updates;
            if (updates == 121) {
                EXPECT_EQ(bomb->colorMode, 3u);
            }
            if (updates == 185 || (updates == 200 && bomb->alive)) {
                EXPECT_EQ(bomb->tint & 0xFFFFFFu, 0xFFFFFFu) << "full from 184 on";
            }
        }
        EXPECT_EQ(updates, c.explodesAt);
        EXPECT_EQ(Count(kStarBlastPart), 1u);
        EXPECT_EQ(Count(kStarGlowPart), 1u);
        EXPECT_EQ(Count(kStarBurstSparkPart), 20u);
    }
}

TEST_F(QolbeyKickBomb, TheBlastLivesForItsPartAndLeavesOneAfterGlowThatLivesForItsOwn) {
    QolbeyObject* blast = Make(700.0f, 0.0f, kStarBlastPart);
    EXPECT_EQ(blast->hitsLeft, 1);
    int updates = 0;
    while (blast->alive && updates < 200) {
        blast->UpdateAction();
        ++updates;
    }
    EXPECT_EQ(updates, 32) << "16 frames of 2 ticks";
    ASSERT_EQ(Count(kStarAfterGlowPart), 1u);
    auto* afterGlow = static_cast<QolbeyObject*>(Objects(*fighter, kObjectKickBomb).back());
    EXPECT_EQ(afterGlow->layer, -1);
    updates = 0;
    while (afterGlow->alive && updates < 200) {
        afterGlow->UpdateAction();
        ++updates;
    }
    EXPECT_EQ(updates, 18) << "6 frames of 3 ticks";
}

}  // namespace qolbey_kick_bomb_test_local
}  // namespace
