#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/player_settings.h"
#include "effects/system_effect_manager.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"
#include "script/scenario/balloon_window.h"
#include "script/scenario/fade_sprite.h"
#include "script/scenario/scenario_character.h"
#include "script/scenario/story_result_screen.h"
#include "script/script.h"

class CCommandBase;
class CInputManager;

// What ScenarioStep reports.
enum ScenarioStepResult : std::uint8_t {
    kScenarioEnded = 0,     // no more commands, or the End command's exit has finished
    kScenarioRunning = 1,   // running or waiting
    kScenarioExiting = 255  // End ran; portraits are still sliding out
};

// The dialogue player of win quotes, story scenes and the ending: it reads a scenario
// script command by command until something makes it wait (a page for the player, a
// fighter busy with a scripted event, a sleep, the result screen, the end), shows the
// talking characters as portraits or speech balloons, a text window and pictures, and
// keeps every wait for the player in step with replays by recording the frame numbers of
// the advances.
class CScenarioData {
  public:
    // Command ids (11 and 13 unused; "Bgm" and "PlayBgm" share 10).
    enum CommandId : std::int32_t {
        kLabel = 0,
        kText = 1,
        kCharacter = 2,
        kFace = 3,
        kBalloon = 4,
        kAction = 5,
        kObject = 6,
        kStage = 7,
        kBackground = 8,
        kCg = 9,
        kBgm = 10,
        kStopBgm = 12,
        kFadeBgm = 14,
        kPlaySe = 15,
        kCrossFadeBgm = 16,
        kSleep = 17,
        kNext = 18,
        kFont = 19,
        kColor = 20,
        kWindowColor = 21,
        kWindowPos = 22,
        kHide = 23,
        kResult = 24,
        kStaffRoll = 25,
        kEnd = 26,
    };

    static constexpr float kWindowX = 8.0f;
    static constexpr float kWindowY = 392.0f;
    static constexpr std::int32_t kWindowWidth = 624;
    static constexpr std::int32_t kWindowOpening = 40;
    static constexpr std::uint32_t kWindowColour = 0x80000000u;
    static constexpr std::int32_t kTextFadeInStep = 20;
    // A fighter that has not answered an event done after this many frames is given up on.
    static constexpr std::int32_t kEventFrameLimit = 600;

    CScenarioData();
    virtual ~CScenarioData();
    CScenarioData(const CScenarioData&) = delete;
    CScenarioData& operator=(const CScenarioData&) = delete;

    virtual void Init(CInputManager* input);
    virtual void Clear();
    virtual std::uint8_t ScenarioStep();
    virtual void Draw();

    void Reset();
    bool LoadScript(const std::string& path);
    // Loads a script held in memory (tools and tests), as LoadScript does a file.
    void LoadScriptText(const std::string& text);
    bool GotoLabel(const std::string& name);
    // Steps until the script stops somewhere; also stops when the script ends first.
    void RunUntilWait();

    void AddCharacter(const std::string& scriptName, const std::string& folderName,
                      std::int8_t fighterSlot, std::int32_t x, std::int32_t y, std::uint8_t red,
                      std::uint8_t green, std::uint8_t blue);
    void SetTextGradient(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void AddTextLine(const std::string& pageText);
    void FadeOutText();

    // The character of a script name, or null.
    ScenarioCharacter* FindCharacter(const std::string& scriptName);

    SystemEffectManager<> effects;
    CInputManager* input = nullptr;
    CTextRenderer textRenderer;
    TextStyle textStyle;
    float windowX = kWindowX;
    float windowY = kWindowY;
    std::int32_t windowWidth = kWindowWidth;
    std::int32_t windowOpening = 0;
    std::uint32_t windowColour = 0;
    std::map<std::string, ScenarioCharacter> characters;
    FadeSpriteList backgrounds;
    FadeSpriteList cgs;
    FadeSpriteList textLines;
    CScript script;
    StoryResultScreen resultScreen;
    BalloonWindow balloonWindow;
    std::int32_t balloonStyle = 0;
    float balloonXOffset = 0.0f;
    float balloonYOffset = 0.0f;
    std::string pageText;
    std::string colourTag;
    std::string speakerName;
    std::int32_t speakerFighterSlot = 0;
    std::uint8_t waiting = 0;
    std::uint8_t windowShown = 0;
    std::uint8_t ended = 0;
    std::uint8_t newPagePending = 0;
    std::uint8_t nextMode = 0;
    std::uint32_t staffRollRequest = 0;
    std::int32_t sleepCounter = 0;
    std::int32_t nextCounter = 0;
    std::int32_t textFadeInStep = kTextFadeInStep;
    PlayerSettings extraFighterSettings;

  private:
    struct CommandEntry;
    static const CommandEntry kCommands[];

    void RegisterCommands();
    // Runs one command; false when it ends the frame.
    bool Execute(CCommandBase* command);
    void ShowTextLine(const std::string& line);
    // The player passed a wait this frame (a press, or the recorded frame in playback).
    bool CheckAdvance();
    // One frame of the first pending fighter event; false when none is pending.
    bool HandlePendingEvent();
    // Hands the event to the character's fighter; true while the fighter is still busy.
    bool SendEvent(ScenarioCharacter& character);
    // Has the stage of the scene's next scenery event (up to its End) built ahead, so that
    // the event's stage change loads nothing. Only that one: which of the others comes after
    // it is not known until it has run.
    void PrepareNextScenery();
    // Makes the fighter of the slot active (reset, the slot-0 fighter its opponent); false
    // while it is still loading. `failed` tells a load that will never finish.
    bool ActivateFighter(int slot, bool* failed);
    void EndEvent(ScenarioCharacter& character);
    void ReleaseExtraFighter();

    // A scene starts at the cursor: its first step looks ahead for its scenery.
    bool sceneStarting_ = false;

    // Command handlers, one per id.
    bool RunLabel(CCommandBase* command);
    bool RunText(CCommandBase* command);
    bool RunCharacter(CCommandBase* command);
    bool RunFace(CCommandBase* command);
    bool RunBalloon(CCommandBase* command);
    bool RunAction(CCommandBase* command);
    bool RunObject(CCommandBase* command);
    bool RunStage(CCommandBase* command);
    bool RunBackground(CCommandBase* command);
    bool RunCg(CCommandBase* command);
    bool RunBgm(CCommandBase* command);
    bool RunStopBgm(CCommandBase* command);
    bool RunFadeBgm(CCommandBase* command);
    bool RunPlaySe(CCommandBase* command);
    bool RunCrossFadeBgm(CCommandBase* command);
    bool RunSleep(CCommandBase* command);
    bool RunNext(CCommandBase* command);
    bool RunFont(CCommandBase* command);
    bool RunColor(CCommandBase* command);
    bool RunWindowColor(CCommandBase* command);
    bool RunWindowPos(CCommandBase* command);
    bool RunHide(CCommandBase* command);
    bool RunResult(CCommandBase* command);
    bool RunStaffRoll(CCommandBase* command);
    bool RunEnd(CCommandBase* command);
};
