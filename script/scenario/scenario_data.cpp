// The scenario player's life: construction, binding, reset, loading, labels and the
// per-frame step.
#include "script/scenario/scenario_data.h"

#include <algorithm>
#include <cstring>

#include "battle/manager/character_manager.h"
#include "script/script_commands.h"

namespace {

// "ＭＳ ゴシック" in Shift-JIS.
constexpr char kScenarioFace[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr std::int32_t kScenarioTextHeight = 24;
constexpr std::int32_t kScenarioTextYOffset = 8;
constexpr std::int32_t kScenarioLineSpacing = 8;
constexpr std::uint8_t kScenarioTextBottom = 200;
constexpr std::int32_t kWindowOpeningStep = 4;
constexpr std::int8_t kTextLineFadeOut = -20;
constexpr int kExtraFighterSlot = 3;

}  // namespace

CScenarioData::CScenarioData() {
    std::strncpy(textStyle.face, kScenarioFace, sizeof(textStyle.face) - 1);
    textStyle.height = kScenarioTextHeight;
    textStyle.weight = 400;
    textStyle.edge = 1;
    textStyle.start_y = kScenarioTextYOffset;
    textStyle.line_spacing = kScenarioLineSpacing;
    textStyle.red_top = textStyle.green_top = textStyle.blue_top = 255;
    RegisterCommands();
    textRenderer.SetStyle(textStyle);
    balloonWindow.LoadImages();
}

CScenarioData::~CScenarioData() {
    effects.ReleaseAll();
}

void CScenarioData::Init(CInputManager* inputManager) {
    input = inputManager;
    windowColour = kWindowColour;
    textStyle.red_top = textStyle.green_top = textStyle.blue_top = 255;
    textStyle.red_bottom = textStyle.green_bottom = textStyle.blue_bottom = kScenarioTextBottom;
    textRenderer.SetStyle(textStyle);
    resultScreen.ResetValues();
}

void CScenarioData::Clear() {
    characters.clear();
    effects.ReleaseAll();
}

// Keeps the character entries, windowColour, the text style and the script, which is why the
// loaders clear the characters and the result screen themselves.
void CScenarioData::Reset() {
    for (auto& [name, character] : characters) character.Reset();
    waiting = windowShown = ended = newPagePending = nextMode = 0;
    balloonWindow.Clear();
    balloonStyle = 0;
    staffRollRequest = 0;
    pageText.clear();
    colourTag.clear();
    speakerName.clear();
    windowX = kWindowX;
    windowY = kWindowY;
    windowWidth = kWindowWidth;
    windowOpening = 0;
    sleepCounter = nextCounter = 0;
    textFadeInStep = kTextFadeInStep;
    backgrounds.clear();
    cgs.clear();
    textLines.clear();
    effects.ReleaseAll();
    ReleaseExtraFighter();
}

void CScenarioData::ReleaseExtraFighter() {
    if (CCharacterManager* manager = GetCharacterManager()) {
        manager->ReleaseCharacter(kExtraFighterSlot);
    }
}

bool CScenarioData::LoadScript(const std::string& path) {
    characters.clear();
    Reset();
    resultScreen.Reset();
    sceneStarting_ = true;
    return script.Load(path);
}

void CScenarioData::LoadScriptText(const std::string& text) {
    characters.clear();
    Reset();
    resultScreen.Reset();
    sceneStarting_ = true;
    script.ParseText(text);
}

// Searches from the top, so the first of several equal labels wins, and leaves the cursor just
// behind it for the next ScenarioStep. After a miss the cursor is at the end of the script. Waits,
// window and characters stay as they were.
bool CScenarioData::GotoLabel(const std::string& name) {
    sceneStarting_ = true;
    script.Rewind();
    while (CCommandBase* command = script.NextCommand()) {
        if (command->id != kLabel) continue;
        if (static_cast<TCommand1<std::string>*>(command)->arg0 == name) return true;
    }
    return false;
}

void CScenarioData::RunUntilWait() {
    // Any answer ends the loop, the end of the script too: a script that ends before any
    // stop would otherwise keep it going for ever.
    ScenarioStep();
}

std::uint8_t CScenarioData::ScenarioStep() {
    staffRollRequest = 0;
    effects.UpdateAll();
    StepFades(&backgrounds);
    StepFades(&cgs);
    for (auto& [name, character] : characters) character.Update();
    balloonWindow.Step();

    if (windowShown) {
        // The window gains 4 per frame up to 40, so opening from 0 takes ten frames, and the fades
        // of the lines stand still until it is full.
        windowOpening = std::min(windowOpening + kWindowOpeningStep, kWindowOpening);
        if (windowOpening >= kWindowOpening) StepFades(&textLines);
    } else if (!textLines.empty()) {
        // A hidden window keeps its opening while lines remain; it shrinks only in a step that
        // finds textLines empty.
        SetFadeSteps(&textLines, kTextLineFadeOut);
        StepFades(&textLines);
    } else {
        windowOpening = std::max(windowOpening - kWindowOpeningStep, 0);
    }

    // While an event is pending nothing below runs, so the sleep and next counters stand still,
    // though the fades and portraits above keep moving.
    if (HandlePendingEvent()) return kScenarioRunning;
    if (resultScreen.Update()) {
        if (CheckAdvance()) resultScreen.Advance();
        return kScenarioRunning;
    }
    // A count of 3 holds three steps; the fourth finds 0 and goes on.
    if (sleepCounter > 0) {
        --sleepCounter;
        return kScenarioRunning;
    }
    // Reset has to wait until no portrait is visible. It also clears ended, so this branch reports
    // the finished exit just once.
    if (ended) {
        for (const auto& [name, character] : characters) {
            if (character.visible) return kScenarioExiting;
        }
        Reset();
        return kScenarioEnded;
    }
    // In next mode the counter, not the player, ends the wait: a count of 1 drops to 0 here and
    // commands run in this same step.
    if (nextMode) {
        if (nextCounter > 0 && --nextCounter == 0) waiting = 0;
        if (waiting) return kScenarioRunning;
    } else if (waiting) {
        if (!CheckAdvance()) return kScenarioRunning;
        nextCounter = 0;
        waiting = 0;
    }
    // The look-ahead counts from the cursor, so it must come before the loop below consumes a
    // command.
    if (sceneStarting_) {
        sceneStarting_ = false;
        PrepareNextScenery();
    }
    // One step runs commands back to back until one sets waiting or Execute returns false; ended
    // then tells an exit from an ordinary stop.
    do {
        CCommandBase* command = script.NextCommand();
        if (!command) return kScenarioEnded;
        if (!Execute(command)) return ended ? kScenarioExiting : kScenarioRunning;
    } while (!waiting);
    return kScenarioRunning;
}
