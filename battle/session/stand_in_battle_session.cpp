/*
 * Runs a small match between two boxes as a chain of timed phases: intro, fight, match over, win
 * quote, end. StartMatch seeds the generator and resets the fighters, then each UpdateMatch
 * advances one frame and DrawMatch paints the state it left. A fighter with a binding follows its
 * input manager, and one without is moved by random draws. Phases are counted in updates rather
 * than in time, so the outcome depends on the seed, the inputs and the number of updates.
 */
#include "battle/session/stand_in_battle_session.h"

#include <cmath>
#include <cstdlib>

#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "engine/input/input_manager.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kReach = 110.0f;
constexpr float kMinGap = 50.0f;
constexpr float kLeftWall = 40.0f;
constexpr float kRightWall = 600.0f;
constexpr int kStrikeFrames = 20;
// The timer starts at 20 and first drops on the following frame, so the blow lands six frames
// after the strike begins (19, 18, 17, 16, 15, 14).
constexpr int kStrikeActiveFrame = 14;  // attackTimer value on the frame the strike lands
constexpr int kHitFlashFrames = 10;
constexpr int kStrikeSound = 20;

constexpr float kGroundY = 400.0f;
constexpr float kBodyWidth = 40.0f;
constexpr float kBodyHeight = 110.0f;

const uint32_t kBodyColors[2] = {0xFF3060D0, 0xFFD04030};

// What a fighter does this frame.
struct TestFighterInput {
    int walk = 0;  // -1 left, +1 right
    bool strike = false;
};

TestFighterInput ReadHuman(InputBinding* binding) {
    CInputManager* manager = binding->manager;
    TestFighterInput input;
    // A binding without a manager gives an idle fighter; it does not hand the fighter to the
    // computer.
    if (!manager) return input;
    const int32_t horizontal = manager->GetHorizontal();
    input.walk = horizontal < 0 ? -1 : (horizontal > 0 ? 1 : 0);
    input.strike = manager->GetButton(0) == 1;
    return input;
}

// The computer walks in, strikes when close and sometimes backs off; every choice is one
// draw from the shared generator, so the match replays from its seed.
TestFighterInput ReadComputer(const StandInBattleSession::TestFighter& self, float distance) {
    TestFighterInput input;
    // Rolls 0 to 7 walk towards the opponent, 8 and 9 step back, 10 to 12 strike if the opponent
    // is within reach, and higher rolls stand still.
    const uint32_t roll = RandomInt(16);
    if (roll < 8) {
        input.walk = self.facing;
    } else if (roll < 10) {
        input.walk = -self.facing;
    } else if (roll < 13) {
        input.strike = distance < kReach;
    }
    return input;
}

}  // namespace

void StandInBattleSession::StartMatch(MatchSettings* settings) {
    // Seeding comes before any update, since each computer-controlled fighter takes one draw per
    // fight frame, even in the middle of a strike. Drawing more or fewer numbers would change
    // every later choice.
    SeedRandom(settings->seed);
    for (int side = 0; side < 2; ++side) {
        TestFighter& fighter = fighters_[side];
        fighter = TestFighter{};
        // A null binding is what marks the fighter as computer-controlled in UpdateFighter.
        fighter.binding = settings->players[side].binding;
    }
    fighters_[0].x = 200.0f;
    fighters_[1].x = 440.0f;
    fighters_[0].facing = 1;
    fighters_[1].facing = -1;
    phase_ = kPhaseIntro;
    phaseFrames_ = 0;
    exitRequest_ = 0;
    winner_ = -1;
    loaded_ = true;
}

// Replaces player 2's fighter at once, with full health and no running strike. Player 1, the phase
// and the frame count stay as they are. The settings must not be null.
void StandInBattleSession::LoadNextOpponent(PlayerSettings* settings) {
    fighters_[1] = TestFighter{};
    fighters_[1].x = 440.0f;
    fighters_[1].facing = -1;
    fighters_[1].binding = settings->binding;
}

int32_t StandInBattleSession::UpdateMatch() {
    // A pending request ends this update before anything moves. It is cleared first, so it is
    // reported once.
    if (exitRequest_ != 0) {
        const int32_t request = exitRequest_;
        exitRequest_ = 0;
        return request;
    }
    ++phaseFrames_;
    switch (phase_) {
        case kPhaseIntro:
            if (phaseFrames_ >= kIntroFrames) {
                phase_ = kPhaseFight;
                phaseFrames_ = 0;
            }
            break;
        case kPhaseFight:
            // Each bound input manager is read once per frame, as a fighter reads it.
            for (int side = 0; side < 2; ++side) {
                InputBinding* binding = fighters_[side].binding;
                // Two bindings may share one manager. Player 1's pass has already updated it, and
                // a second update would advance the input twice in one frame.
                const bool shared = side == 1 && fighters_[0].binding && binding &&
                                    fighters_[0].binding->manager == binding->manager;
                if (binding && binding->manager && !shared) binding->manager->Update();
            }
            // Both fighters act before health is checked, so a player 2 knocked out by player 1 on
            // this frame can still land a blow that is due, and both can fall together.
            UpdateFighter(0);
            UpdateFighter(1);
            if (fighters_[0].health <= 0 || fighters_[1].health <= 0 ||
                phaseFrames_ >= kFightFrameLimit) {
                EndFight();
            }
            break;
        case kPhaseMatchOver:
            if (phaseFrames_ >= kMatchOverFrames) {
                phase_ = kPhaseWinQuote;
                phaseFrames_ = 0;
            }
            break;
        case kPhaseWinQuote:
            if (phaseFrames_ >= kWinQuoteFrames) {
                phase_ = kPhaseEnd;
                phaseFrames_ = 0;
            }
            break;
        // Once the end phase is reached, each further update asks for the selection until
        // StartMatch sets the phase back.
        default:
            return kBattleToSelection;
    }
    // Runs in the later phases too, so the flash of the last blow fades after the fight. A blow's
    // timer of 10 already reads 9 at its first drawing.
    for (TestFighter& fighter : fighters_) {
        if (fighter.hitTimer > 0) --fighter.hitTimer;
    }
    return kBattleContinue;
}

void StandInBattleSession::UpdateFighter(int side) {
    TestFighter& self = fighters_[side];
    TestFighter& other = fighters_[1 - side];
    const float distance = std::fabs(other.x - self.x);
    // The input is read even during a strike, which then ignores it. This keeps the computer at
    // one draw per frame.
    const TestFighterInput input =
        self.binding ? ReadHuman(self.binding) : ReadComputer(self, distance);
    if (self.attackTimer > 0) {
        --self.attackTimer;
        // Testing for one exact timer value makes a strike hit at most once. At 125 a blow, eight
        // blows empty 1000 health.
        if (self.attackTimer == kStrikeActiveFrame && distance < kReach) {
            other.health -= kStrikeDamage;
            other.hitTimer = kHitFlashFrames;
            PlayCommonSound(kStrikeSound);
        }
        // A striking fighter neither walks nor turns until the timer has run out.
        return;
    }
    if (input.strike) {
        self.attackTimer = kStrikeFrames;
        return;
    }
    float x = self.x + static_cast<float>(input.walk) * kWalkSpeed;
    if (x < kLeftWall) x = kLeftWall;
    if (x > kRightWall) x = kRightWall;
    // A step that would leave less than 50 between the fighters is dropped whole, not shortened:
    // at a distance of 52 a step of 4 would give 48, so the fighter stays where it is.
    if (std::fabs(other.x - x) >= kMinGap) self.x = x;
    self.facing = other.x >= self.x ? 1 : -1;
}

void StandInBattleSession::EndFight() {
    const int32_t left = fighters_[0].health;
    const int32_t right = fighters_[1].health;
    // Equal health is a draw, whether both fell on the same frame or the time limit came with both
    // at, say, 500.
    winner_ = left == right ? -1 : (left > right ? 0 : 1);
    phase_ = kPhaseMatchOver;
    phaseFrames_ = 0;
}

void StandInBattleSession::DrawMatch() {
    CRenderer* renderer = GetRenderer();
    renderer->SetClearColor(0xFF80A8D8);
    renderer->Clear();
    renderer->DrawRect(0.0f, kGroundY, 640.0f, 480.0f, 0xFF506838, true);
    for (int side = 0; side < 2; ++side) {
        const TestFighter& fighter = fighters_[side];
        const float left = fighter.x - kBodyWidth / 2.0f;
        const uint32_t body = fighter.hitTimer > 0 ? 0xFFFFFFFF : kBodyColors[side];
        renderer->DrawRect(left, kGroundY - kBodyHeight, left + kBodyWidth, kGroundY, body, true);
        if (fighter.attackTimer > 0) {
            // The arm is short while the timer reads 20 to 15 and long from 14 down, so it extends
            // on the frame the blow is tested.
            const float reach = fighter.attackTimer <= kStrikeActiveFrame ? kReach - 20.0f : 30.0f;
            const float from = fighter.x;
            const float to = fighter.x + static_cast<float>(fighter.facing) * reach;
            // A fighter facing left has its arm's end left of its body, so the two ends are sorted
            // into left and right edges.
            renderer->DrawRect(std::fmin(from, to), kGroundY - 80.0f, std::fmax(from, to),
                               kGroundY - 66.0f, kBodyColors[side], true);
        }
        // Health bars grow from the screen's centre outwards.
        const float share = static_cast<float>(fighter.health < 0 ? 0 : fighter.health) /
                            static_cast<float>(kMaxHealth);
        // At half health the share is 0.5: player 1's bar runs from 170 to 300 and player 2's from
        // 340 to 470.
        const float barLeft = side == 0 ? 300.0f - 260.0f * share : 340.0f;
        const float barRight = side == 0 ? 300.0f : 340.0f + 260.0f * share;
        renderer->DrawRect(side == 0 ? 40.0f : 340.0f, 20.0f, side == 0 ? 300.0f : 600.0f, 36.0f,
                           0xFF202020, true);
        renderer->DrawRect(barLeft, 20.0f, barRight, 36.0f, 0xFFF0D030, true);
        // In a draw the winner is -1, which matches neither side, so no marker appears.
        if (phase_ >= kPhaseMatchOver && winner_ == side) {
            renderer->DrawRect(left, kGroundY - kBodyHeight - 30.0f, left + kBodyWidth,
                               kGroundY - kBodyHeight - 14.0f, 0xFFFFD700, true);
        }
    }
    if (phase_ == kPhaseIntro) {
        renderer->DrawRect(220.0f, 200.0f, 420.0f, 230.0f, 0xC0FFFFFF, true);
    }
}
