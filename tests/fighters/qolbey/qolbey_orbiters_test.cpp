// Qolbey's orbiters (615, object 865) and their commands 420-432: the release and the
// launch, an orbiter firing once when its turn is drawn, the shields of a C command, what
// ends the orbiters and the launched orbiter, the commands' input while the orbiters are
// out, and card 215 refused while an orbiter is launched.
#include <algorithm>

#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_orbit.h"
#include "fighters/qolbey/qolbey_orbiter_parts.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_orbiters_test_local {

using namespace qolbey;

// Checks how the fighter and its orbiter objects work on each other through fields held by the
// fighter: the time left, the mode, the mode's own time and the mark of a launched orbiter. Some
// tests let Cast play 615 so that real objects exist, then write those fields to reach a state and
// run a few frames. What came of it is counted by part number, which tells orbiters, shots,
// shields, glows and vanish effects apart. The input tests set the stick and held counts by hand
// and call HandleInput without a frame, so they see only which action is chosen.
constexpr int kNone = -1;
constexpr int kB = 1;
constexpr int kC = 2;

class QolbeyOrbiters : public QolbeyFixture {
  protected:
    // Builds a new list at each call, so a count after further frames needs a new call.
    std::vector<CharacterObject*> Parts(int part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, kObjectOrbiter)) {
            if (o->part == part) found.push_back(o);
        }
        return found;
    }
    // Each released orbiter has its own part, from 0 to kLastOrbiterPart, so adding up those parts
    // leaves out the shots, shields and launched orbiter that share the object id.
    std::size_t OrbiterCount() {
        std::size_t n = 0;
        for (int k = 0; k <= kLastOrbiterPart; ++k) n += Parts(k).size();
        return n;
    }
    // Plays 615 from the stand until the fighter leaves it.
    void Cast() {
        fighter->hand.assign(2, {215, 1, {}});
        // The count is a field apart from the vector, so it is set to match by hand.
        fighter->handCount = 2;
        fighter->StartSpellCardAction(kSpellOrbiters, 0);
        RunWhileAction(kSpellOrbiters, 200);
    }
    // Orbiters out and circling, the opponent far enough not to be hit.
    void Release() {
        opponent->x = 1200.0f;
        Cast();
        // A failed ASSERT_EQ returns from this helper only, not from the test that called it; the
        // macro also requires the helper to return void.
        ASSERT_EQ(OrbiterCount(), 4u);
        Run(30);
    }
};

TEST_F(QolbeyOrbiters, TheSpellReleasesFourOrbitersOrLaunchesOneWhileTheyAreOut) {
    opponent->x = 1200.0f;
    Cast();
    EXPECT_EQ(fighter->orbitTime, kOrbitLifetime);
    for (int k = 0; k <= kLastOrbiterPart; ++k) {
        const auto orbiter = Parts(k);
        ASSERT_EQ(orbiter.size(), 1u) << k;
        // The starting angles lie 90 apart and the last value is the orbiter's own part: orbiter 3
        // is made with 270, 0 and 3.
        EXPECT_EQ(orbiter.front()->params, (std::vector<float>{90.0f * k, 0.0f, float(k)}));
        EXPECT_EQ(orbiter.front()->layer, -1);
    }
    EXPECT_EQ(Objects(*fighter, kObjectSparkle).size(), 8u);
    EXPECT_EQ(Parts(kLaunchedOrbiterPart).size(), 0u);
    EXPECT_EQ(fighter->action, kStand) << "the release ends where it runs into the launch";

    // Cast again with the orbiters out: no second release, one launched orbiter.
    Run(10);
    // Read after ten frames of circling, so the last check can tell a clock that stood still from
    // one set back to kOrbitLifetime.
    const std::int16_t timeLeft = fighter->orbitTime;
    // The same spell takes its other course here: what it does depends on whether orbiters are
    // out, not on how it is started.
    Cast();
    EXPECT_EQ(OrbiterCount(), 4u);
    EXPECT_EQ(Parts(0).size(), 1u) << "no second release";
    ASSERT_EQ(Parts(kLaunchedOrbiterPart).size(), 1u);
    EXPECT_FLOAT_EQ(Parts(kLaunchedOrbiterPart).front()->params[2], 22.0f);
    EXPECT_EQ(fighter->orbitMode, Qolbey::kOrbitLaunched);
    EXPECT_EQ(fighter->launchedOrbiterActive, 1);
    EXPECT_EQ(fighter->orbitTime, timeLeft) << "the time stands still in 615 and the launch";
}

TEST_F(QolbeyOrbiters, TheOrbiterWhoseTurnIsDrawnFiresExactlyOnce) {
    for (int k = 0; k <= kLastOrbiterPart; ++k) {
        SCOPED_TRACE(k);
        Reset();
        Release();
        // The firing modes follow one another from kOrbitFireFirst, one for each orbiter: with k =
        // 2 the mode is kOrbitFireFirst + 2 and orbiter 2 must shoot.
        fighter->orbitMode = static_cast<std::int16_t>(k + Qolbey::kOrbitFireFirst);
        fighter->orbitModeTime = 41;  // counted down to 40 first: no new draw before 35
        const CharacterObject* shooter = Parts(k).front();
        RunFrame();
        // One frame is enough for the shooter to hand the mode back. If the firing mode stayed,
        // the three frames below could bring more shots.
        EXPECT_EQ(fighter->orbitMode, Qolbey::kOrbitCommanded);
        const float shooterX = shooter->x;
        Run(3);
        const auto shots = Parts(kOrbiterShotPart);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(Parts(kShotFlashPart).size(), 1u);
        EXPECT_EQ(Parts(kShotFlashPart + 1).size(), 1u);
        EXPECT_GT(shots.front()->x, shooterX) << "from the orbiter whose turn it was";
        // Leaves room for 16 units in each of four frames, the one that drew the turn and the
        // three after it: 64 units in all.
        EXPECT_LT(shots.front()->x, shooterX + 4 * 16.0f);
        EXPECT_FLOAT_EQ(shots.front()->params[0], 0.0f) << "level with the opponent";
    }
}

TEST_F(QolbeyOrbiters, AnOrbiterShotEndsWhenTheOwnerIsHitOrItHits) {
    struct Case {
        const char* name;
        bool ownerHit;
        bool hit;
        bool ends;
    };
    const Case cases[] = {
        {"flying", false, false, false},
        {"owner hit", true, false, true},
        {"hit", false, true, true},
    };
    for (const Case& c : cases) {
        Reset();
        const float params[3] = {0.0f, 15.0f, 8.0f};
        // Made directly instead of by an orbiter, and moved only by the one UpdateAction below, so
        // nothing but the case's own change can end it.
        auto* shot = static_cast<QolbeyObject*>(
            fighter->CreateObject(kObjectOrbiter, 600.0f, 300.0f, 1, 1, params, 3));
        // Action 60 stands for the owner being hit; the shot is not touched itself and has to
        // notice its owner's action.
        if (c.ownerHit) fighter->SetAction(60);
        if (c.hit) {
            // Stands in for a contact: the hit is used up and a result is left for the update to
            // find.
            shot->hitsLeft = 0;
            shot->hitResult = 1;
        }
        shot->UpdateAction();
        EXPECT_EQ(shot->alive == 0, c.ends) << c.name;
    }
}

TEST_F(QolbeyOrbiters, ACommandOfCRaisesOneShieldAndGlowPerOrbiterWhichGoWhenItEnds) {
    Release();
    // Writes the mode and time that a C command sets, without playing the command.
    fighter->orbitMode = Qolbey::kOrbitSlow;
    fighter->orbitModeTime = kOrbitShieldTime;
    Run(5);
    EXPECT_EQ(Parts(kShieldPart).size(), 4u);
    EXPECT_EQ(Parts(kShieldGlowPart).size(), 4u);
    for (CharacterObject* shield : Parts(kShieldPart)) EXPECT_EQ(shield->hitsLeft, 1);
    // With the five frames already run, this goes past the end of the mode's time, so the orbiters
    // are circling again.
    Run(kOrbitShieldTime);
    EXPECT_EQ(fighter->orbitMode, Qolbey::kOrbitCircling);
    // A shield may outlast the mode while it goes away, so here only its hits must be gone; that
    // the objects have left is checked after 200 more frames.
    for (CharacterObject* shield : Parts(kShieldPart)) EXPECT_EQ(shield->hitsLeft, 0);
    Run(200);
    EXPECT_EQ(Parts(kShieldPart).size(), 0u);
    EXPECT_EQ(Parts(kShieldGlowPart).size(), 0u) << "the glows shrink away instead of staying";
    EXPECT_EQ(OrbiterCount(), 4u);
}

TEST_F(QolbeyOrbiters, OrbitersEndWhenTheirTimeRunsOutOrAFighterFalls) {
    struct Case {
        const char* name;
        std::int16_t orbitTime;
        std::int32_t ownHp;
        std::int32_t opponentHp;
    };
    // Each case changes one cause alone: with 300 frames left the time cannot run out in the two
    // frames run, and with both fighters at 1000 nobody is down.
    const Case cases[] = {
        {"time out", 1, 1000, 1000},
        {"owner down", 300, 0, 1000},
        {"opponent down", 300, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Release();
        // Set after Release, because casting the spell sets the orbit time itself.
        fighter->orbitTime = c.orbitTime;
        fighter->hp = c.ownHp;
        opponent->hp = c.opponentHp;
        StartTrace();
        Run(2);
        EXPECT_EQ(OrbiterCount(), 0u);
        // Each of the four orbiters leaves one object of each of the two vanish parts.
        EXPECT_EQ(Parts(kVanishPart).size(), 4u);
        EXPECT_EQ(Parts(kVanishPart + 1).size(), 4u);
    }
}

TEST_F(QolbeyOrbiters, TheLaunchedOrbiterStopsWaitsAndComesBackToEndTheLaunch) {
    Release();
    Cast();
    ASSERT_EQ(Parts(kLaunchedOrbiterPart).size(), 1u);
    float farthest = 0.0f;
    const int frames = RunUntil(
        [&] {
            // Tested before the distance is taken, so the position is read only while an orbiter
            // is launched.
            if (fighter->launchedOrbiterActive == 0) return true;
            farthest = std::max(farthest, fighter->launchedOrbiterX - fighter->x);
            return false;
        },
        600);
    // 100 frames to slow from 15 by 0.15 and 45 waiting (the spell's last frames before).
    EXPECT_GT(frames, 120);
    // Slowing from 15 to 0 over 100 frames covers about 15 × 100 / 2 = 750 units, so 500 is a
    // loose lower bound. The distance is signed and counts only the way toward greater x.
    EXPECT_GT(farthest, 500.0f);
    EXPECT_EQ(fighter->orbitMode, Qolbey::kOrbitCircling);
    EXPECT_EQ(Parts(kLaunchedOrbiterPart).size(), 0u);
    EXPECT_EQ(OrbiterCount(), 4u);
}

TEST_F(QolbeyOrbiters, BAndCCommandTheOrbitersWhileTheyAreOut) {
    struct Case {
        const char* name;
        int button;
        bool air;
        int stickY;
        std::int16_t orbitTime;
        std::int16_t orbitMode;
        int want;
    };
    // Stick and height choose among the three forms of each command. Without orbiters, or with one
    // launched, the same buttons give the plain attacks 400 and 410; a slow mode already running
    // does not block a new command.
    const Case cases[] = {
        {"B", kB, false, 0, 300, 0, kOrbitFire},
        {"down B", kB, false, 1, 300, 0, kOrbitFireLow},
        {"air B", kB, true, 0, 300, 0, kOrbitFireAir},
        {"C", kC, false, 0, 300, 0, kOrbitShield},
        {"down C", kC, false, 1, 300, 0, kOrbitShieldLow},
        {"air C", kC, true, 0, 300, 0, kOrbitShieldAir},
        {"B while commanded", kB, false, 0, 300, Qolbey::kOrbitSlow, kOrbitFire},
        {"B with no orbiters", kB, false, 0, 0, 0, 400},
        {"C with no orbiters", kC, false, 0, 0, 0, 410},
        {"B while one is launched", kB, false, 0, 300, Qolbey::kOrbitLaunched, 400},
        {"C while one is launched", kC, false, 0, 300, Qolbey::kOrbitLaunched, 410},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.air) {
            fighter->y = 200.0f;
            // The height alone is not enough: the fighter is also put into its falling action
            // before the input is read.
            fighter->SetAction(kFall);
        }
        fighter->orbitTime = c.orbitTime;
        fighter->orbitMode = c.orbitMode;
        fighter->orbitModeTime = 10;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        // Called on its own, so no frame counts the mode down and any change to it comes from the
        // choice of action.
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.name;
        // Takes in the six commands and leaves out 400 and 410. Of these cases only "B while
        // commanded" starts with a mode set, so that is the one that shows it being cleared.
        if (c.want >= kOrbitFire && c.want <= kOrbitShieldAir) {
            EXPECT_EQ(fighter->orbitMode, 0) << c.name << ": the command clears the mode";
        }
    }
}

TEST_F(QolbeyOrbiters, CommandsSpendSpiritAndSetTheModeAtTheirOrder) {
    struct Case {
        std::int16_t command;
        bool air;
        std::int16_t mode;
        std::int16_t modeTime;
        std::int16_t endsIn;
    };
    const Case cases[] = {
        {kOrbitFire, false, Qolbey::kOrbitCommanded, kOrbitFireTime, kStand},
        {kOrbitFireLow, false, Qolbey::kOrbitCommanded, kOrbitFireTime, kCrouch},
        {kOrbitFireAir, true, Qolbey::kOrbitCommanded, kOrbitFireTime, kFall},
        {kOrbitShield, false, Qolbey::kOrbitSlow, kOrbitShieldTime, kStand},
        {kOrbitShieldLow, false, Qolbey::kOrbitSlow, kOrbitShieldTime, kCrouch},
        {kOrbitShieldAir, true, Qolbey::kOrbitSlow, kOrbitShieldTime, kFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Reset();
        if (c.air) fighter->y = 300.0f;
        if (c.endsIn == kCrouch) fighter->stickY = 1;  // held down, it stays crouching
        // Only the time is set and 615 is not played, so the modes checked below come from the
        // command itself.
        fighter->orbitTime = 300;
        const std::int32_t spirit = fighter->spirit;
        fighter->SetAction(c.command);
        // Stops on the first frame with a mode set, so the part and frame checked next are the
        // moment the order is given.
        const int frames = RunUntil([&] { return fighter->orbitMode != 0; }, 120);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(fighter->part, 2);
        EXPECT_EQ(fighter->frame, 2);
        EXPECT_EQ(fighter->orbitMode, c.mode);
        EXPECT_EQ(fighter->orbitModeTime, c.modeTime);
        // By the frame of the order the cost must have been paid exactly once.
        EXPECT_EQ(fighter->spirit, spirit - kShotSpirit);
        RunWhileAction(c.command, 300);
        EXPECT_EQ(fighter->action, c.endsIn);
    }
}

TEST_F(QolbeyOrbiters, Card215IsRefusedWhileAnOrbiterIsLaunched) {
    for (std::uint8_t launched : {std::uint8_t{0}, std::uint8_t{1}}) {
        Reset();
        fighter->hand.assign(3, {215, 1, {}});
        fighter->handCount = 3;
        fighter->orbitTime = 300;
        // The mode is left alone, so the refusal must rest on this mark.
        fighter->launchedOrbiterActive = launched;
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        // A refused card leaves the fighter standing, while an accepted one enters 615 within this
        // call. The cast makes the message print a number, since a std::uint8_t prints as a
        // character.
        EXPECT_EQ(fighter->action, launched ? kStand : kSpellOrbiters) << int(launched);
    }
}

}  // namespace qolbey_orbiters_test_local
}  // namespace
