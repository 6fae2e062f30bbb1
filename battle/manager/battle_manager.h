#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/manager/battle_manager_base.h"
#include "battle/manager/win_quote_player.h"

// The versus battle manager: a best-of-three match for every mode that is neither story nor
// arcade (versus the computer or a second player, network host, client and spectator,
// practice). It adds the round count, the round and match rules, the card awards after a
// match and the win quote. The arcade manager derives from it.
//
// Phases: intro (60 frames) -> round call (until the round-call banner signals) -> fight ->
// round over (slow motion until frame 120, until both fighters are ready) -> round call ...
// or match over (slow motion until frame 180, 360 frames) -> win quote -> end.
class CBattleManager : public CBattleManagerBase {
  public:
    static constexpr std::uint32_t kIntroFrames = 60;
    static constexpr std::uint32_t kRoundOverSlowFrames = 120;
    static constexpr std::uint32_t kMatchOverSlowFrames = 180;
    static constexpr std::uint32_t kMatchOverFrames = 360;
    // In slow motion the world runs on every fourth frame.
    static constexpr std::uint32_t kSlowMotionStep = 4;
    static constexpr std::uint8_t kFinalRound = 2;
    static constexpr float kMusicBannerY = 390.0f;

    CBattleManager();
    ~CBattleManager() override;

    void Start(MatchSettings* settings) override;
    void Unload() override;
    // Without both fighters (one could not be built) the battle is left at once.
    std::int32_t Update() override;
    std::int32_t UpdateIntro() override;
    std::int32_t UpdateRoundCall() override;
    std::int32_t UpdateFight() override;
    std::int32_t UpdateRoundOver() override;
    std::int32_t UpdateMatchOver() override;
    std::int32_t UpdateWinQuote() override;
    void OnKnockOut(Character* fighter) override;
    void CheckRoundEnd() override;
    void SetPhase(std::int32_t newPhase) override;
    void Draw() override;
    void PostUpdate() override;
    void UpdateInput() override;

    // Loads the winner's win-quote script and jumps to one of its labels for the loser.
    void ChooseWinQuote();
    // Fighter 6 without card 6 in the first player's deck fights on stage 14, 16 or 34.
    void ApplyCard6StageRule(MatchSettings* settings);

    // The win-quote player (null when the front end gives none).
    std::unique_ptr<IWinQuotePlayer> winQuotePlayer;
    // 0 for the first round; 2 once the match is decided or after a double knock-out.
    std::uint8_t roundNumber = 0;

  protected:
    // Both fighters' rounds: a knock-out adds a win to the other fighter.
    void ScoreKnockOut(Character& loser, Character& winner);
    // The card awards of a finished match by game mode.
    void AwardMatchCards();
    // Pushes the pause menu when a fighter's pause button went down this frame.
    void CheckPauseButtons();
    // The slow-motion frame of round over and match over.
    void SlowMotionFrame(std::uint32_t slowFrames, bool clearAllInput);
    // Prepares the music of the match, "data/bgm/stNN.ogg", which the intro starts as it ends.
    void SetMatchMusic(int music);
};
