#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "fighters/qolbey/qolbey_fixture.h"

// Qolbey's spells played from their cards on the test bench: the card spent, the freeze,
// the declaration sound, the backdrop and the forecast traced frame by frame, and what the
// spell made.
namespace qolbey_spell_bench {

constexpr std::uint16_t kSpareCard = 100;

class QolbeySpellBench : public QolbeyFixture {
  protected:
    // The front card is the spell's, with one more behind it.
    void HoldCard(std::uint16_t card) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
        fighter->hand.push_back({kSpareCard, 1, {}});
        fighter->handCount = 2;
        fighter->usedCards.clear();
    }

    struct Run {
        int frames = 0;
        int declareFrame = -1;
        int spends = 0;
        std::int16_t freezeAtDeclare = 0;
        int framesWithBackdrop = 0;
        int declareSounds = 0;
        std::int32_t forecastSteps = 0;
        std::int16_t endAction = -1;
    };

    // Plays the spell from its card until the fighter leaves it, tracing the frames.
    Run Play(std::int16_t spell, std::uint16_t card) {
        HoldCard(card);
        GetWeatherGlobals().ActiveWeather = kNoWeather;
        GetWeatherGlobals().ForecastWeather = 0;
        Run run;
        SetCommonSoundPlayer(
            [&run](int id) { run.declareSounds += id == common_action::kSoundDeclare; });
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
        while (fighter->action == spell && run.frames < 900) {
            const std::size_t before = fighter->hand.size();
            RunFrame();
            ++run.frames;
            if (fighter->hand.size() != before) {
                ++run.spends;
                run.declareFrame = run.frames;
                run.freezeAtDeclare =
                    static_cast<std::int16_t>(fighter->freezePending + fighter->freezeTimer);
            }
            if (fighter->action == spell && fighter->spellBackgroundTimer > 0)
                ++run.framesWithBackdrop;
        }
        SetCommonSoundPlayer(nullptr);
        run.forecastSteps = GetWeatherGlobals().ForecastWeather;
        run.endAction = fighter->action;
        return run;
    }

    // The parameters of the objects `id` the fighter's action made, in order.
    std::vector<std::vector<float>> Made(std::int16_t id) {
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.byAction) made.push_back(object.params);
            }
        }
        return made;
    }

    // Frames the fighter spent in `part` of its spell.
    int FramesInPart(std::int16_t spell, std::int16_t part) {
        int n = 0;
        for (const TracedFrame& frame : Trace(0)) n += frame.action == spell && frame.part == part;
        return n;
    }
};

}  // namespace qolbey_spell_bench
