/*
 * Turns the stored practice and versus settings into fighter and weather state, overwriting it
 * again on each Apply. Practice mode treats the first fighter as the player and the second as the
 * dummy; other modes follow the versus rules, which look just at the held weather and the life
 * option. The guard choice is worked out in Apply and kept in dummyGuarding, so DummyOptions
 * reports the decision of the last Apply. Menu and keys edit the same single record that
 * GetPracticeOptions returns.
 */
#include "frontend/practice/practice_options.h"

#include <algorithm>

#include "battle/character/character.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/weather_cycle.h"
#include "effects/weather_globals.h"
#include "engine/input/input_manager_ex.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"

namespace {

constexpr std::int16_t kHeldWeatherTimer = 999;
constexpr std::int32_t kLifeStep = 1000;
constexpr std::int16_t kSpiritStep = 200;
constexpr std::int32_t kSpiritOptionUncapped = 6;
constexpr std::int32_t kHeldWeathers = 19;  // options 1-19 hold weathers 0-18
constexpr int kDummyPlayer = 1;

// Full life is kept by the refill rules; spirit as after a clean recovery.
void FillSpirit(Character& fighter) {
    fighter.spiritMax = kFullSpirit;
    fighter.spirit = kFullSpirit;
    fighter.spiritDelay = 0;
    fighter.orbRecovery = 0;
}

// Something on any device gives input this frame.
bool AnyMenuInput() {
    const CInputManager& input = GetMenuInputCounters();
    if (input.GetHorizontal() != 0 || input.GetVertical() != 0) return true;
    for (int i = 0; i < kInputButtonCount; ++i) {
        if (input.GetButton(i) != 0) return true;
    }
    return false;
}

// Options 0, 2 and 3 give the same result here; they differ through guardStance, which
// DummyOptions passes on.
void ApplyDummyGuard(PracticeOptions& options, const Character& player, const Character& dummy) {
    switch (options.guardOption) {
        case 1:
            options.dummyGuarding = 0;
            break;
        case 0:
        case 2:
        case 3:
            options.dummyGuarding = 1;
            break;
        case 4:
            // Option 4 remembers: being hit switches guarding on, and it goes off once the dummy
            // guards or both fighters are neutral again. In other states the last decision stands.
            if (dummy.IsGuarding()) {
                options.dummyGuarding = 0;
            } else if (dummy.IsInHitStun()) {
                options.dummyGuarding = 1;
            } else if (player.IsInNeutralState() && dummy.IsInNeutralState()) {
                options.dummyGuarding = 0;
            }
            break;
        default:
            options.dummyGuarding = 0;
            break;
    }
}

void ApplyDummyGauges(const PracticeOptions& options, Character& dummy) {
    // With a maxHp of 10000, option 3 leaves 7000; option 10 would leave 0 and is raised to 1, so
    // the setting itself never defeats the dummy.
    const std::int32_t life =
        std::max<std::int32_t>(dummy.maxHp - options.lifeOption * kLifeStep, 1);
    dummy.hp = static_cast<std::int16_t>(std::min<std::int32_t>(life, INT16_MAX));
    if (options.spiritOption >= 0 && options.spiritOption < kSpiritOptionUncapped) {
        // Options 0 to 5 cap spirit at 0 to 1000, so option 3 gives 600. Spirit above the cap is
        // cut, but spirit below it is not raised.
        const auto cap = static_cast<std::int16_t>(options.spiritOption * kSpiritStep);
        dummy.spirit = std::min(dummy.spirit, cap);
        dummy.spiritMax = cap;
    } else {
        dummy.spiritMax = kFullSpirit;
        dummy.spirit = kFullSpirit;
        dummy.spiritDelay = 0;
    }
    dummy.orbRecovery = 0;
}

void ApplyHeldWeather(std::int32_t weatherOption) {
    WeatherGlobals& weather = GetWeatherGlobals();
    const bool held = weatherOption >= 1 && weatherOption <= kHeldWeathers;
    weather.WeatherTimer = held ? kHeldWeatherTimer : 0;
    // Option 5 holds weather 4; option 0 and values out of range mean no weather.
    const std::int32_t wanted = held ? weatherOption - 1 : kNoWeather;
    // Activated just on a change, since this runs on each Apply and would otherwise start the same
    // weather over and over.
    if (wanted != weather.ActiveWeather) ActivateWeather(wanted, true);
}

// Dummy control 3 gives the dummy player 2's device (never player 1's) through profile 2.
void BindDummy(std::int32_t dummyControl, Character& dummy) {
    if (dummyControl != 3) {
        dummy.binding = nullptr;
        return;
    }
    // An existing binding is kept until another dummy control clears it.
    if (dummy.binding) return;
    // A second player without a device gets one when some input arrives. The check is repeated
    // because the assignment may not have produced a device.
    if (!GetPlayerInput(kDummyPlayer) && AnyMenuInput()) AssignInputDevice(kDummyPlayer, true);
    if (!GetPlayerInput(kDummyPlayer)) return;
    Profile* profile = GetProfile(kDummyPlayer);
    profile->SetDevice(GetPlayerDevice(kDummyPlayer));
    dummy.binding = &profile->binding;
}

void ApplyPractice(PracticeOptions& options, Character& player, Character& dummy) {
    ApplyDummyGuard(options, player, dummy);
    // Waiting for the neutral state leaves lost life and spirit visible until the exchange is
    // over.
    if (player.IsInNeutralState()) {
        player.hp = player.maxHp;
        FillSpirit(player);
    }
    if (dummy.IsInNeutralState()) ApplyDummyGauges(options, dummy);
    ApplyHeldWeather(options.weatherOption);
    BindDummy(options.dummyControl, dummy);
}

void ApplyVersus(const PracticeOptions& options, Character& fighter1, Character& fighter2) {
    if (options.weatherHeld == 1) GetWeatherGlobals().WeatherTimer = kHeldWeatherTimer;
    if (options.lifeOption != 1) return;
    for (Character* fighter : {&fighter1, &fighter2}) {
        // Life returns as soon as hit stun ends, while spirit waits for the neutral state, so
        // spending it during an action still counts.
        if (!fighter->IsInHitStun()) fighter->hp = fighter->maxHp;
        if (fighter->IsInNeutralState()) FillSpirit(*fighter);
    }
}

}  // namespace

void PracticeOptions::Reset() {
    // A dummy left playing back would feed profile 2's manager in the next battle too.
    if (recorderState == kRecorderPlaying) {
        GetProfile(kDummyPlayer)->inputManager.SetExternalFeed(false);
    }
    *this = PracticeOptions{};
}

void PracticeOptions::Apply(Character& fighter1, Character& fighter2) {
    const bool practice = GetGameMode() == kGameModePractice;
    if (CBattleManagerBase* manager = GetBattleManager()) {
        // Called outside practice too, with false, so that a practice setting does not stay on in
        // another mode.
        manager->Contact().SetPracticeCounters(practice && counterHitOption == 0);
    }
    if (practice) {
        ApplyPractice(*this, fighter1, fighter2);
    } else {
        ApplyVersus(*this, fighter1, fighter2);
    }
}

PracticeDummyOptions PracticeOptions::DummyOptions() const {
    PracticeDummyOptions options;
    options.stance = dummyControl;
    options.guard = dummyGuarding;
    options.position = dummyPosition;
    options.guardStance = guardOption;
    options.recovery = recoveryOption;
    return options;
}

PracticeOptions* GetPracticeOptions() {
    // Reset assigns over this object in place, so pointers held by a menu stay valid.
    static PracticeOptions options;
    return &options;
}
