// The function keys of the practice and versus options, and the practice dummy's recorder.
#include "battle/battle_deck.h"
#include "battle/character/character.h"
#include "battle/weather_cycle.h"
#include "effects/weather_globals.h"
#include "engine/input/input_manager_ex.h"
#include "frontend/practice/practice_options.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/system_input.h"

namespace {

constexpr std::int32_t kCycledWeathers = 19;  // F5 and F6 step through weathers 0-18
// F1 in practice goes through options 0 to 10 and back to 0; ApplyDummyGauges takes 1000 life off
// per step.
constexpr std::int32_t kLifeOptions = 11;
constexpr int kCardKeyRepeats = 5;
// Kept apart from the device's own input: both recording and playback mask these bits out of the
// word that stands for the dummy's controls.
constexpr std::uint16_t kCardKeyBits = kDummyWordF2 | kDummyWordF3;

bool Pressed(int key) {
    return IsKeyJustPressed(key, false, false, false);
}

// The dummy's input manager when it can take words from outside; null otherwise.
CInputManagerEx* DummyInput(const Character& dummy) {
    return dummy.binding ? dynamic_cast<CInputManagerEx*>(dummy.binding->manager) : nullptr;
}

void SetExternalFeed(const Character& dummy, bool on) {
    if (CInputManagerEx* input = DummyInput(dummy)) {
        input->SetExternalFeed(on);
        // Starts from an empty word, so that nothing left from an earlier feed acts before
        // PlayRecording supplies the first one.
        if (on) input->SetExternalWord(0);
    }
}

void HoldWeather(PracticeOptions& options, std::int32_t weather) {
    // The flag makes ApplyVersus refill the weather timer on each call, which keeps the weather
    // from running out.
    options.weatherHeld = 1;
    ActivateWeather(weather, true);
}

void HandleVersusKeys(PracticeOptions& options) {
    const std::int32_t active = GetWeatherGlobals().ActiveWeather;
    if (Pressed(kKeyF7)) {
        options.weatherHeld = 0;
        GetWeatherGlobals().WeatherTimer = 0;
        ActivateWeather(kNoWeather, true);
    }
    // Adding 18 instead of subtracting 1 keeps the remainder from going negative: weather 0 steps
    // back to 18, and with F5 weather 18 steps on to 0.
    if (Pressed(kKeyF6)) HoldWeather(options, (active + kCycledWeathers - 1) % kCycledWeathers);
    if (Pressed(kKeyF5)) HoldWeather(options, (active + 1) % kCycledWeathers);
    // ApplyVersus acts on option 1 alone, so here the setting is a plain switch, and a value left
    // from elsewhere turns to 1 first.
    if (Pressed(kKeyF1)) options.lifeOption = options.lifeOption == 1 ? 0 : 1;
}

void HandlePracticeKeys(PracticeOptions& options, Character& dummy) {
    if (Pressed(kKeyF1)) options.lifeOption = (options.lifeOption + 1) % kLifeOptions;
    // Without a binding there is no input manager to record from or feed, so the recorder keys do
    // nothing.
    if (!dummy.binding) return;
    if (Pressed(kKeyF7)) {
        options.recorderState = PracticeOptions::kRecorderPlaying;
        SetExternalFeed(dummy, true);
    }
    if (Pressed(kKeyF6)) {
        options.recorderState = PracticeOptions::kRecorderOff;
        SetExternalFeed(dummy, false);
    }
    if (Pressed(kKeyF5)) {
        options.recorderState = PracticeOptions::kRecorderRecording;
        options.recording.clear();
        // The outside feed must be off while recording, so that the words taken are those of the
        // device.
        SetExternalFeed(dummy, false);
    }
}

// F3 empties both hands and refills both draw piles; F2 then deals five cards each.
void HandleCardKeys(Character& fighter1, Character& fighter2) {
    // One fighter in hit stun blocks both keys for both fighters.
    if (fighter1.IsInHitStun() || fighter2.IsInHitStun()) return;
    // F3 comes before F2 so that both keys in one frame give new hands from the refilled piles.
    if (Pressed(kKeyF3)) {
        for (Character* fighter : {&fighter1, &fighter2}) {
            for (int i = 0; i < kCardKeyRepeats; ++i) fighter->DiscardFrontCard();
            if (fighter->deck) fighter->deck->ResetPile(true);
        }
    }
    if (Pressed(kKeyF2)) {
        for (Character* fighter : {&fighter1, &fighter2}) {
            for (int i = 0; i < kCardKeyRepeats; ++i) fighter->DrawCard();
        }
    }
}

// The recorder runs only for a dummy driven through player 2's device.
bool RecorderRuns(const PracticeOptions& options, const Character& dummy, std::int32_t state) {
    return options.recorderState == state && GetGameMode() == kGameModePractice &&
           options.dummyControl == 3 && DummyInput(dummy) != nullptr;
}

}  // namespace

void PracticeOptions::HandleKeys(Character& fighter1, Character& fighter2) {
    if (GetNetworkSession()) return;
    const std::int32_t mode = GetGameMode();
    if (mode == kGameModeVersusComputer || mode == kGameModeVersusPlayer) {
        HandleVersusKeys(*this);
    } else if (mode == kGameModePractice) {
        HandlePracticeKeys(*this, fighter2);
    } else {
        return;
    }
    HandleCardKeys(fighter1, fighter2);
}

void PracticeOptions::PlayRecording(Character& dummy) {
    if (!RecorderRuns(*this, dummy, kRecorderPlaying) || recording.empty()) return;
    // Past the end, playback starts over, so the recording loops. This also catches a position
    // left beyond the end of a newer, shorter recording.
    if (playbackPosition < 0 || static_cast<std::size_t>(playbackPosition) >= recording.size()) {
        playbackPosition = 0;
    }
    const std::uint16_t word = recording[static_cast<std::size_t>(playbackPosition)];
    DummyInput(dummy)->SetExternalWord(static_cast<InputWord>(word & ~kCardKeyBits));
    // The card keys return as key states because HandleCardKeys reads keys, not input words.
    // Writing 0 as well releases a key that the previous word pressed.
    SetKeyState(kKeyF2, (word & kDummyWordF2) ? 1 : 0);
    SetKeyState(kKeyF3, (word & kDummyWordF3) ? 1 : 0);
    ++playbackPosition;
}

void PracticeOptions::RecordInput(Character& dummy) {
    if (!RecorderRuns(*this, dummy, kRecorderRecording)) return;
    // The card bits are cleared before the keys set them, so a bit from the device is not replayed
    // as F2 or F3. Each call adds one word, and playback uses one per call.
    std::uint16_t word = DummyInput(dummy)->GetCurrentWord() & ~kCardKeyBits;
    if (Pressed(kKeyF2)) word |= kDummyWordF2;
    if (Pressed(kKeyF3)) word |= kDummyWordF3;
    recording.push_back(word);
}
