#pragma once

#include <cstdint>
#include <vector>

#include "battle/character/actions/common_action_ids.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "support/fighter_test_bench.h"

// What one spell played from its card did, frame by frame, until the fighter left it.
struct SpellCardRun {
    int frames = 0;
    int spends = 0;                    // cards the hand lost
    int declareFrame = -1;             // the frame that spent the card (0: as it began)
    std::int16_t freezeAtDeclare = 0;  // a fighter's own freeze counter: its opponent's freeze
    int framesWithBackdrop = 0;        // frames still in the spell with the backdrop up
    int framesWithoutBackdrop = 0;     // frames still in the spell without it
    int declareSounds = 0;
    std::int32_t forecastSteps = 0;
    int timerSetOn = -1;  // the first frame the watched timer went up, if one was watched
    std::int16_t endAction = -1;
};

// A fixture of the fighter test bench (FighterTestBench<...>) that plays spells from the
// front card of a hand of two and traces what they made.
template <typename Fixture>
class SpellCardBench : public Fixture {
  protected:
    static constexpr std::uint16_t kSpareCard = 100;  // the card behind the spell's

    void HoldCard(std::uint16_t card) {
        auto& caster = *this->fighter;
        caster.hand.clear();
        caster.hand.push_back({card, 1, {}});
        caster.hand.push_back({kSpareCard, 1, {}});
        caster.handCount = 2;
        caster.usedCards.clear();
    }

    // Plays `spell` from `card` until the fighter leaves it (at most `limit` frames), tracing
    // the frames; `watchedTimer`, when given, is a timer of the spell's whose start is noted.
    SpellCardRun PlaySpell(std::int16_t spell, std::uint16_t card,
                           const std::int16_t* watchedTimer = nullptr, int limit = 900) {
        auto& caster = *this->fighter;
        HoldCard(card);
        GetWeatherGlobals().ActiveWeather = kNoWeather;
        GetWeatherGlobals().ForecastWeather = 0;
        SpellCardRun run;
        SetCommonSoundPlayer(
            [&run](int id) { run.declareSounds += id == common_action::kSoundDeclare; });
        const std::size_t held = caster.hand.size();
        caster.StartSpellCardAction(spell, 0);
        if (caster.hand.size() != held) {  // a spell that declares as it begins
            ++run.spends;
            run.declareFrame = 0;
            run.freezeAtDeclare =
                static_cast<std::int16_t>(caster.freezePending + caster.freezeTimer);
        }
        this->StartTrace();
        while (caster.action == spell && run.frames < limit) {
            const std::size_t cards = caster.hand.size();
            const std::int16_t timerBefore = watchedTimer ? *watchedTimer : 0;
            this->RunFrame();
            ++run.frames;
            if (caster.hand.size() != cards) {
                ++run.spends;
                run.declareFrame = run.frames;
                run.freezeAtDeclare =
                    static_cast<std::int16_t>(caster.freezePending + caster.freezeTimer);
            }
            if (caster.action == spell) {
                ++(caster.spellBackgroundTimer > 0 ? run.framesWithBackdrop
                                                   : run.framesWithoutBackdrop);
            }
            if (watchedTimer && *watchedTimer > timerBefore && run.timerSetOn < 0) {
                run.timerSetOn = run.frames;
            }
        }
        SetCommonSoundPlayer(nullptr);
        run.forecastSteps = GetWeatherGlobals().ForecastWeather;
        run.endAction = caster.action;
        return run;
    }

    // The parameters of the objects `id` the fighter's action made while traced, in order.
    std::vector<std::vector<float>> Made(std::int16_t id) {
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : this->Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.byAction) made.push_back(object.params);
            }
        }
        return made;
    }

    // Traced frames the fighter spent in `part` of `spell`.
    int FramesInPart(std::int16_t spell, std::int16_t part) {
        int n = 0;
        for (const TracedFrame& frame : this->Trace(0)) {
            n += frame.action == spell && frame.part == part;
        }
        return n;
    }
};
