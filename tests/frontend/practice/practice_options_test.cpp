/*
 * Checks how the practice options act on a running battle. Apply enforces them on both fighters,
 * the weather and the dummy's input binding, and it works out the guarding flag that DummyOptions
 * passes on. HandleKeys turns function keys into option changes and recorder states, while
 * RecordInput and PlayRecording move input words between the dummy's device and the recording. The
 * game mode, weather, key states, profiles and player devices are global, so tests that change
 * them beyond what the fixture restores put them back themselves.
 */
#include "frontend/practice/practice_options.h"

#include <gtest/gtest.h>

#include "engine/input/input_manager_ex.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "practice_fixture.h"

namespace {

using PracticeApplyTest = PracticeFixture;

TEST_F(PracticeApplyTest, DummyLifeIsCappedWhileNeutral) {
    struct Case {
        std::int32_t option;
        std::int16_t action;
        std::int16_t hpBefore;
        std::int16_t hpAfter;
    };
    // The option sets a neutral dummy's life outright, raising it as well as lowering it: option 3
    // turns 2000 into 10000 - 3 x 1000 = 7000. Option 10 would come to 0 by that rule but gives 1,
    // so the dummy stays alive.
    const Case cases[] = {
        {0, 0, 2000, 10000},
        {3, 0, 2000, 7000},
        {10, 0, 9000, 1},
        {10, 60, 9000, 9000},  // in hit stun: left alone
    };
    for (const Case& c : cases) {
        options_.lifeOption = c.option;
        dummy_->action = c.action;
        dummy_->hp = c.hpBefore;
        options_.Apply(*player_, *dummy_);
        EXPECT_EQ(dummy_->hp, c.hpAfter) << c.option << " " << c.action;
    }
}

TEST_F(PracticeApplyTest, SpiritOptionCapsTheDummyAndTheTopOptionRestoresIt) {
    // The three stages share one dummy, so each starts from the spirit values the last one left.
    // Option 0 also clears orb recovery.
    options_.spiritOption = 0;
    dummy_->orbRecovery = 40;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->spirit, 0);
    EXPECT_EQ(dummy_->spiritMax, 0);
    EXPECT_EQ(dummy_->orbRecovery, 0);
    // Each option step is worth 200 spirit, so option 3 caps at 600. A current value of 200 is
    // under the cap and is not topped up; only option 6 refills it.
    options_.spiritOption = 3;
    dummy_->spirit = 200;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->spirit, 200) << "below the cap it is kept";
    EXPECT_EQ(dummy_->spiritMax, 600);
    options_.spiritOption = 6;
    dummy_->spiritDelay = 30;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->spirit, kFullSpirit);
    EXPECT_EQ(dummy_->spiritMax, kFullSpirit);
    EXPECT_EQ(dummy_->spiritDelay, 0);
}

TEST_F(PracticeApplyTest, PlayerOneIsRefilledOnlyWhenNeutral) {
    player_->hp = 100;
    player_->spirit = 0;
    player_->spiritMax = 400;
    player_->spiritDelay = 20;
    // Action 300 is outside neutral, so the refill must wait even though life and spirit are low.
    // Once the action is 0, a single Apply restores life, spirit and its maximum and clears the
    // delay.
    player_->action = 300;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(player_->hp, 100);
    player_->action = 0;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(player_->hp, kMaxHp);
    EXPECT_EQ(player_->spirit, kFullSpirit);
    EXPECT_EQ(player_->spiritMax, kFullSpirit);
    EXPECT_EQ(player_->spiritDelay, 0);
}

TEST_F(PracticeApplyTest, DummyGuardingFollowsTheGuardOption) {
    for (std::int32_t option : {0, 2, 3}) {
        options_.guardOption = option;
        options_.Apply(*player_, *dummy_);
        EXPECT_EQ(options_.dummyGuarding, 1) << option;
    }
    options_.guardOption = 1;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(options_.dummyGuarding, 0);

    // Once hit: guards until both are back in neutral.
    options_.guardOption = 4;
    struct Step {
        std::int16_t player;
        std::int16_t dummy;
        std::int32_t guarding;
    };
    // Each step inherits the flag from the one before, so the order matters. Action 60 sets it and
    // 160 clears it even with player 1 still at 300. Action 9 leaves a cleared flag at 0, and
    // action 10 leaves a set one at 1. The last step clears it because both actions are 0.
    const Step steps[] = {{300, 0, 0},  {300, 60, 1}, {300, 160, 0}, {320, 9, 0},
                          {300, 60, 1}, {300, 10, 1}, {0, 0, 0}};
    for (const Step& step : steps) {
        player_->action = step.player;
        dummy_->action = step.dummy;
        options_.Apply(*player_, *dummy_);
        EXPECT_EQ(options_.dummyGuarding, step.guarding) << step.player << " " << step.dummy;
    }
}

TEST_F(PracticeApplyTest, WeatherOptionHoldsAWeatherOrNone) {
    // Option 0 means no weather, so a weather's number is the option minus one: option 5 holds
    // weather 4. Holding sets the timer to 999, and option 0 puts it back to 0.
    options_.weatherOption = 5;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(GetWeatherGlobals().ActiveWeather, 4);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 999);
    options_.weatherOption = 0;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(GetWeatherGlobals().ActiveWeather, kNoWeather);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);
}

TEST_F(PracticeApplyTest, VersusRefillAndHeldWeather) {
    SetGameMode(kGameModeVersusPlayer);
    player_->hp = 500;
    dummy_->hp = 500;
    dummy_->action = 60;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(player_->hp, 500) << "refill is off";
    // In versus modes lifeOption is a refill switch instead of a life step. Neutral is judged for
    // each fighter: player 1 is refilled while the dummy, at action 60, keeps its 500.
    options_.lifeOption = 1;
    options_.weatherHeld = 1;
    player_->spirit = 0;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(player_->hp, kMaxHp);
    EXPECT_EQ(player_->spirit, kFullSpirit);
    EXPECT_EQ(dummy_->hp, 500) << "not while in hit stun";
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 999);
}

TEST_F(PracticeApplyTest, TheDummyReadsPlayerTwosDeviceThroughProfileTwo) {
    // With both players unbound, Apply has to find player 2's device from live input. The first
    // call sees none and leaves the dummy without a binding; the key press and Tick let the second
    // call claim the keyboard for player index 1.
    UnbindPlayerInput(0);
    UnbindPlayerInput(1);
    options_.dummyControl = 3;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->binding, nullptr) << "no device gave input";
    input_.keys()->SetKey(44, true);
    input_.Tick();
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->binding, &GetProfile(1)->binding);
    EXPECT_EQ(GetPlayerDevice(1), kDeviceKeyboard);
    options_.dummyControl = 0;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->binding, nullptr);

    // Player 1's device is never taken.
    UnbindPlayerInput(1);
    SetPlayerInput(0, kDeviceKeyboard, GetDeviceInput(kDeviceKeyboard));
    options_.dummyControl = 3;
    options_.Apply(*player_, *dummy_);
    EXPECT_EQ(dummy_->binding, nullptr);
    UnbindPlayerInput(0);
    // Let the keyboard see the release: a key left held would swallow the next suite's press.
    input_.keys()->SetKey(44, false);
    input_.Tick();
}

TEST_F(PracticeApplyTest, TheDummyOptionsTheFighterReads) {
    options_.dummyControl = 2;
    options_.dummyGuarding = 1;
    options_.dummyPosition = 7;
    options_.guardOption = 3;
    options_.recoveryOption = 1;
    // The guard value comes from dummyGuarding, the flag Apply computes, while the raw guardOption
    // is passed as guardStance. The differing values 1 and 3 would show the two swapped.
    const PracticeDummyOptions read = options_.DummyOptions();
    EXPECT_EQ(read.stance, 2);
    EXPECT_EQ(read.guard, 1);
    EXPECT_EQ(read.position, 7);
    EXPECT_EQ(read.guardStance, 3);
    EXPECT_EQ(read.recovery, 1);
}

using PracticeKeysTest = PracticeFixture;

TEST_F(PracticeKeysTest, VersusWeatherKeysStepThroughNineteenWeathers) {
    SetGameMode(kGameModeVersusComputer);
    struct Case {
        int key;
        std::int32_t active;
        std::int32_t next;
    };
    // F5 steps up and F6 steps down over weathers 0 to 18, wrapping at both ends: 18 goes to 0,
    // and 0 goes to 18. With no weather active, F5 lands on 3.
    const Case cases[] = {
        {kKeyF6, 0, 18}, {kKeyF5, 18, 0}, {kKeyF5, kNoWeather, 3}, {kKeyF6, 5, 4}};
    for (const Case& c : cases) {
        GetWeatherGlobals().ActiveWeather = c.active;
        // Cleared for each case, so the 1 checked below must come from this key press.
        options_.weatherHeld = 0;
        Tap(c.key);
        options_.HandleKeys(*player_, *dummy_);
        Release(c.key);
        EXPECT_EQ(GetWeatherGlobals().ActiveWeather, c.next) << c.key << " " << c.active;
        EXPECT_EQ(options_.weatherHeld, 1);
    }
    GetWeatherGlobals().WeatherTimer = 999;
    Tap(kKeyF7);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.weatherHeld, 0);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);
    EXPECT_EQ(GetWeatherGlobals().ActiveWeather, kNoWeather);
    Release(kKeyF7);
    Tap(kKeyF1);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.lifeOption, 1);
    // F1 has not been released and its state still reads as pressed, so this second call counts as
    // another press and switches the refill off again.
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.lifeOption, 0);
}

TEST_F(PracticeKeysTest, PracticeF1StepsTheDummyLifeRoundElevenValues) {
    options_.lifeOption = 9;
    Tap(kKeyF1);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.lifeOption, 10);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.lifeOption, 0);
}

TEST_F(PracticeKeysTest, RecorderKeysNeedABoundDummy) {
    CInputManagerEx device;
    InputBinding binding{&device, 0};
    // Given some content so that the unbound F5 can be seen to leave it alone; with a bound dummy,
    // F5 empties the recording.
    options_.recording = {1, 2, 3};
    Tap(kKeyF5);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.recorderState, PracticeOptions::kRecorderOff) << "unbound";
    EXPECT_EQ(options_.recording.size(), 3u);
    Release(kKeyF5);

    dummy_->binding = &binding;
    Tap(kKeyF7);
    options_.HandleKeys(*player_, *dummy_);
    Release(kKeyF7);
    EXPECT_EQ(options_.recorderState, PracticeOptions::kRecorderPlaying);
    EXPECT_TRUE(device.IsExternalFeed());
    // Starting playback switches the device to the external feed with an empty word. The first
    // recorded word, 1, is not fed by HandleKeys.
    EXPECT_EQ(device.GetExternalWord(), 0);
    Tap(kKeyF6);
    options_.HandleKeys(*player_, *dummy_);
    Release(kKeyF6);
    EXPECT_EQ(options_.recorderState, PracticeOptions::kRecorderOff);
    EXPECT_FALSE(device.IsExternalFeed());
    Tap(kKeyF5);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(options_.recorderState, PracticeOptions::kRecorderRecording);
    EXPECT_TRUE(options_.recording.empty());
    // The device and binding are locals that die before the fixture's fighter does, so the pointer
    // is cleared first.
    dummy_->binding = nullptr;
}

TEST_F(PracticeKeysTest, CardKeysRedealBothHands) {
    for (TestFighter* fighter : {player_.get(), dummy_.get()}) {
        std::deque<std::uint16_t> cards(20, 0);
        fighter->deck->SetDeck(&cards);
        fighter->hand.assign(3, HandCard{});
        fighter->handCount = 3;
    }
    frontEnd_.cards[0] = CardData{0, 1, 0, 0};
    dummy_->action = 60;
    Tap(kKeyF3);
    Tap(kKeyF2);
    options_.HandleKeys(*player_, *dummy_);
    EXPECT_EQ(player_->handCount, 3) << "not while either is in hit stun";
    dummy_->action = 0;
    // Both keys still read as pressed, so only the dummy's return to neutral differs from the
    // blocked call. Each deck is reset to 20 cards and five are drawn, leaving 15; the old hand of
    // 3 is dropped, otherwise the count would be 8.
    options_.HandleKeys(*player_, *dummy_);
    for (TestFighter* fighter : {player_.get(), dummy_.get()}) {
        auto* deck = dynamic_cast<FakeBattleDeck*>(fighter->deck.get());
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->resets, 1);
        EXPECT_TRUE(deck->lastResetValidated);
        EXPECT_EQ(fighter->handCount, 5) << "emptied, then five drawn";
        EXPECT_EQ(deck->pile.size(), 15u);
    }
}

// A netplay object that does nothing.
class IdleSession : public INetworkSession {
  public:
    void BindLocalPlayer(CInputManager*, InputBinding*) override {}
    void SetCurrentLocalInput(CInputManager*) override {}
    CInputManagerEx* GetPlayerInput(int) override { return nullptr; }
    InputBinding* GetPlayerBinding(int) override { return nullptr; }
    int32_t GetDelay() const override { return 0; }
    std::string GetPlayerName(int) const override { return {}; }
    void Close() override {}
};

TEST_F(PracticeKeysTest, NothingInNetworkPlayOrOtherModes) {
    for (std::int32_t mode : {kGameModeStory, kGameModeArcade, kGameModeSpectator}) {
        SetGameMode(mode);
        Tap(kKeyF1);
        Tap(kKeyF6);
        options_.HandleKeys(*player_, *dummy_);
        EXPECT_EQ(options_.lifeOption, 0) << mode;
        EXPECT_EQ(options_.weatherHeld, 0) << mode;
    }
    // F1 and F6 are still down from the loop above, so it is the session that keeps the options at
    // 0 in modes where these keys otherwise work.
    SetNetworkSessionFactory([](bool) { return new IdleSession; });
    ASSERT_NE(CreateNetworkServer(), nullptr);
    for (std::int32_t mode : {kGameModePractice, kGameModeVersusPlayer}) {
        SetGameMode(mode);
        options_.HandleKeys(*player_, *dummy_);
        EXPECT_EQ(options_.lifeOption, 0) << mode;
        EXPECT_EQ(options_.weatherHeld, 0) << mode;
    }
    // The session is global; left in place, it would make later tests ignore their keys.
    DeleteNetworkSession();
    SetNetworkSessionFactory(nullptr);
}

using PracticeRecorderTest = PracticeFixture;

TEST_F(PracticeRecorderTest, ARecordingOfHundredFramesLoopsEveryHundredFrames) {
    CInputManagerEx device;
    InputBinding binding{&device, 0};
    dummy_->binding = &binding;
    options_.dummyControl = 3;
    options_.recorderState = PracticeOptions::kRecorderRecording;
    device.SetExternalFeed(true);
    for (std::uint16_t frame = 0; frame < 100; ++frame) {
        device.SetExternalWord(frame % 2 ? kInputRight : kInputButton1);
        // Update has to come between setting the word and RecordInput, so that the recorder sees
        // this frame's input. Even frames carry button 1 and odd frames carry right.
        device.Update();  // the dummy reads its device
        if (frame == 10) Tap(kKeyF2);
        if (frame == 20) Tap(kKeyF3);
        options_.RecordInput(*dummy_);
        Release(kKeyF2);
        Release(kKeyF3);
    }
    ASSERT_EQ(options_.recording.size(), 100u);
    // The function keys are stored as extra bits in the same word as the dummy's input, which lets
    // playback repeat card redeals in step with the moves.
    EXPECT_EQ(options_.recording[10], kInputButton1 | kDummyWordF2);
    EXPECT_EQ(options_.recording[20], kInputButton1 | kDummyWordF3);

    options_.recorderState = PracticeOptions::kRecorderPlaying;
    options_.playbackPosition = 0;
    // The 250 frames run through the recording twice and then half of it, ending at position 250 -
    // 200 = 50. F2 fires on frames 10, 110 and 210. The device gets the word without the key bits,
    // and since nothing here releases the keys, playback itself must clear them on the next frame.
    for (int frame = 0; frame < 250; ++frame) {
        options_.PlayRecording(*dummy_);
        const InputWord expected = frame % 2 ? kInputRight : kInputButton1;
        ASSERT_EQ(device.GetExternalWord(), expected) << frame;
        EXPECT_EQ(IsKeyJustPressed(kKeyF2, false, false, false), frame % 100 == 10) << frame;
        EXPECT_EQ(IsKeyJustPressed(kKeyF3, false, false, false), frame % 100 == 20) << frame;
    }
    EXPECT_EQ(options_.playbackPosition, 50);
    dummy_->binding = nullptr;
}

TEST_F(PracticeRecorderTest, OnlyForADummyDrivenThroughPlayerTwosDevice) {
    CInputManagerEx device;
    InputBinding binding{&device, 0};
    dummy_->binding = &binding;
    options_.recorderState = PracticeOptions::kRecorderRecording;
    // Each condition is broken in turn: first the wrong control in practice mode, then the right
    // control in a versus mode. Neither call may add a word.
    options_.dummyControl = 0;
    options_.RecordInput(*dummy_);
    options_.dummyControl = 3;
    SetGameMode(kGameModeVersusPlayer);
    options_.RecordInput(*dummy_);
    EXPECT_TRUE(options_.recording.empty());
    dummy_->binding = nullptr;
}

TEST_F(PracticeRecorderTest, ResetLeavesNoDeviceOnRecordedInput) {
    // Reset is given no fighter, so the test uses the device of profile 1, which is reachable
    // without one. The recording is empty here, yet F7 still turns the external feed on.
    CInputManagerEx& device = GetProfile(1)->inputManager;
    dummy_->binding = &GetProfile(1)->binding;
    Tap(kKeyF7);
    options_.HandleKeys(*player_, *dummy_);
    ASSERT_TRUE(device.IsExternalFeed());
    options_.Reset();
    EXPECT_FALSE(device.IsExternalFeed()) << "the next battle reads the real device";
    EXPECT_EQ(options_.recorderState, PracticeOptions::kRecorderOff);
    EXPECT_EQ(options_.spiritOption, 5);
    EXPECT_EQ(options_.dummyPosition, 16);
    EXPECT_EQ(options_.guardOption, 1);
    EXPECT_EQ(options_.counterHitOption, 1);
    EXPECT_EQ(options_.recoveryOption, 3);
    dummy_->binding = nullptr;
}

}  // namespace
