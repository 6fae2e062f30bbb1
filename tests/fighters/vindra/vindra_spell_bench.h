#pragma once

#include <algorithm>
#include <cstdint>

#include "vindra_fixture.h"

// What one spell did, frame by frame.
struct VindraSpellRun {
    int frames = 0;
    int cardsSpent = 0;
    int declaredOn = -1;
    std::int16_t opponentFreezeAtDeclaration = 0;
    int framesWithoutBackdrop = 0;
    int timerSetOn = -1;  // the frame the spell's own timer started
};

// Vindra casting one spell card from the front of a hand of two, run to its end.
class VindraSpellBench : public VindraFixture {
  protected:
    static constexpr std::uint16_t kBehindCard = 100;

    VindraSpellRun Cast(std::int16_t spell, std::uint16_t card, const std::int16_t& timer) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
        fighter->hand.push_back({kBehindCard, 1, {}});
        fighter->handCount = 2;
        fighter->StartSpellCardAction(spell, 0);
        VindraSpellRun run;
        while (fighter->action == spell && run.frames < 600) {
            const std::size_t cards = fighter->hand.size();
            const std::int16_t timerBefore = timer;
            RunFrame();
            ++run.frames;
            if (fighter->hand.size() != cards) {
                ++run.cardsSpent;
                run.declaredOn = run.frames;
                // A fighter's own freeze counter is the freeze it holds its opponent in.
                run.opponentFreezeAtDeclaration =
                    std::max(fighter->freezePending, fighter->freezeTimer);
            }
            if (fighter->action == spell && fighter->spellBackgroundTimer <= 0) {
                ++run.framesWithoutBackdrop;
            }
            if (timer > timerBefore && run.timerSetOn < 0) run.timerSetOn = run.frames;
        }
        return run;
    }
};
