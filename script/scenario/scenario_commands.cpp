// The scenario commands: one table entry per command id with its names, its argument class
// and its handler.
#include <algorithm>
#include <cstring>

#include "battle/character/character.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/character_manager.h"
#include "battle/stage_services.h"
#include "engine/core/saturating.h"
#include "engine/render/texture_manager.h"
#include "engine/text/shift_jis_lead_byte.h"
#include "script/music_services.h"
#include "script/scenario/scenario_data.h"
#include "script/scenario/scenario_services.h"
#include "script/script_commands.h"

namespace {

using TextCommand = TCommand1<std::string>;
using IntCommand = TCommand1<int32_t>;
using IntPairCommand = TCommand2<int32_t, int32_t>;
using NameNameCommand = TCommand2<std::string, std::string>;
using NameIntCommand = TCommand2<std::string, int32_t>;
using NameIntPointCommand = TCommand4<std::string, int32_t, float, float>;
using CgCommand = TCommand4<std::string, int32_t, int32_t, int32_t>;
using FontCommand = TCommand4<std::string, int32_t, int32_t, int32_t>;
using ArgbCommand = TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>;
using CrossFadeCommand = TCommand3<std::string, int32_t, bool>;

// Turns the member template into plain functions of one signature, so that the table can hold a
// pointer to each.
template <typename T>
void RegisterAs(CScript* script, int32_t id, const char* name) {
    script->RegisterCommand<T>(id, name);
}

// The cast is unchecked. It holds because a command's id leads to the table entry that names both
// its argument class and its handler, so the type a handler asks for here must match its entry.
template <typename T>
T& As(CCommandBase* command) {
    return *static_cast<T*>(command);
}

// Per frame: a background goes from alpha 0 to 255 in 51 steps.
constexpr std::int8_t kBackgroundFadeStep = 5;
constexpr int kDefaultCgFade = 5;
constexpr int kScreenWidthPixels = 640;
constexpr int kScreenHeightPixels = 480;
constexpr char kBlackCg[] = "BLACK";
constexpr std::uint32_t kStaffRollFadeMs = 5000;
constexpr std::uint32_t kStaffRollDelayMs = 1000;
constexpr int kFirstExtraSlot = 3;

// The fade step of a CG that takes `frames` to fade: 255 / frames, at least 1; 5 for 0.
std::int8_t CgFadeStep(int32_t frames) {
    // Also keeps the division below from dividing by zero.
    if (frames == 0) return kDefaultCgFade;
    // The step is a signed byte: the quickest fade takes two frames.
    const int32_t step = 255 / frames;
    // For 60 frames the step is 4, and the fade takes 64. A count above 255 would give 0 and never
    // move, so it is raised to 1, as is a negative one. The upper limit of 127 lets the caller
    // negate the step within a signed byte.
    return static_cast<std::int8_t>(std::clamp(step, 1, 127));
}

// The face name cut to what the style's field holds, never in the middle of a two-byte
// character.
void CopyFace(const std::string& face, char (&out)[256]) {
    std::size_t length = 0;
    while (length < face.size()) {
        const bool twoBytes = IsShiftJisLeadByte(static_cast<std::uint8_t>(face[length]));
        const std::size_t next = length + (twoBytes ? 2 : 1);
        // One byte is left for the terminator. With 254 bytes taken, a two-byte character would
        // end at 256 and is left out whole; so is a lead byte at the very end of the name.
        if (next > sizeof(out) - 1 || next > face.size()) break;
        length = next;
    }
    // Clears the rest of an earlier, longer name and supplies the terminating zero.
    std::memset(out, 0, sizeof(out));
    std::memcpy(out, face.data(), length);
}

}  // namespace

// Ties an id to its parser and its handler. To add a command, add one entry whose registerAs and
// run agree on the argument class.
struct CScenarioData::CommandEntry {
    std::int32_t id;
    const char* name;  // "" for the default text command
    void (*registerAs)(CScript* script, int32_t id, const char* name);
    // Handlers that finish on the spot return true; those that begin a wait or end the scenario,
    // such as Sleep, Result and End, return false.
    bool (CScenarioData::*run)(CCommandBase* command);
};

// Two names may share an id, as Bgm and PlayBgm do. Execute stops at the first entry with the id,
// so such entries need the same argument class and the same handler.
const CScenarioData::CommandEntry CScenarioData::kCommands[] = {
    {kText, "", &RegisterAs<TextCommand>, &CScenarioData::RunText},
    {kLabel, "Label", &RegisterAs<TextCommand>, &CScenarioData::RunLabel},
    {kCharacter, "Character", &RegisterAs<CComCharacter>, &CScenarioData::RunCharacter},
    {kFace, "Face", &RegisterAs<NameNameCommand>, &CScenarioData::RunFace},
    {kBalloon, "Balloon", &RegisterAs<NameIntPointCommand>, &CScenarioData::RunBalloon},
    {kAction, "Action", &RegisterAs<NameIntCommand>, &CScenarioData::RunAction},
    {kObject, "Object", &RegisterAs<NameIntPointCommand>, &CScenarioData::RunObject},
    {kStage, "Stage", &RegisterAs<IntPairCommand>, &CScenarioData::RunStage},
    {kBackground, "Background", &RegisterAs<TextCommand>, &CScenarioData::RunBackground},
    {kCg, "CG", &RegisterAs<CgCommand>, &CScenarioData::RunCg},
    {kBgm, "Bgm", &RegisterAs<TextCommand>, &CScenarioData::RunBgm},
    {kBgm, "PlayBgm", &RegisterAs<TextCommand>, &CScenarioData::RunBgm},
    {kStopBgm, "StopBgm", &RegisterAs<CCommand0>, &CScenarioData::RunStopBgm},
    {kFadeBgm, "FadeBgm", &RegisterAs<IntPairCommand>, &CScenarioData::RunFadeBgm},
    {kPlaySe, "PlaySE", &RegisterAs<NameIntCommand>, &CScenarioData::RunPlaySe},
    {kCrossFadeBgm, "CrossFadeBgm", &RegisterAs<CrossFadeCommand>, &CScenarioData::RunCrossFadeBgm},
    {kSleep, "Sleep", &RegisterAs<IntCommand>, &CScenarioData::RunSleep},
    {kNext, "Next", &RegisterAs<IntCommand>, &CScenarioData::RunNext},
    {kFont, "Font", &RegisterAs<FontCommand>, &CScenarioData::RunFont},
    {kColor, "Color", &RegisterAs<TextCommand>, &CScenarioData::RunColor},
    {kWindowColor, "WindowColor", &RegisterAs<ArgbCommand>, &CScenarioData::RunWindowColor},
    {kWindowPos, "WindowPos", &RegisterAs<IntPairCommand>, &CScenarioData::RunWindowPos},
    {kHide, "Hide", &RegisterAs<IntCommand>, &CScenarioData::RunHide},
    {kResult, "Result", &RegisterAs<CCommand0>, &CScenarioData::RunResult},
    {kStaffRoll, "StaffRoll", &RegisterAs<CCommand0>, &CScenarioData::RunStaffRoll},
    {kEnd, "End", &RegisterAs<CCommand0>, &CScenarioData::RunEnd},
};

void CScenarioData::RegisterCommands() {
    for (const CommandEntry& entry : kCommands) entry.registerAs(&script, entry.id, entry.name);
}

bool CScenarioData::Execute(CCommandBase* command) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.id == command->id) return (this->*entry.run)(command);
    }
    // An id without an entry counts as a finished command.
    return true;
}

// Null for a name that no Character command has introduced. The handlers differ in what they make
// of that: Face and Action do nothing, Balloon switches balloons off, and PlaySE plays a general
// sound.
ScenarioCharacter* CScenarioData::FindCharacter(const std::string& scriptName) {
    const auto it = characters.find(scriptName);
    return it == characters.end() ? nullptr : &it->second;
}

// Only the label "Start" returns false; other labels have no effect here.
bool CScenarioData::RunLabel(CCommandBase* command) {
    return As<TextCommand>(command).arg0 != "Start";
}

bool CScenarioData::RunCharacter(CCommandBase* command) {
    const auto& c = As<CComCharacter>(command);
    AddCharacter(c.name, c.name, static_cast<std::int8_t>(c.fighterSlot), c.x, c.y, c.red, c.green,
                 c.blue);
    return true;
}

void CScenarioData::AddCharacter(const std::string& scriptName, const std::string& folderName,
                                 std::int8_t fighterSlot, std::int32_t x, std::int32_t y,
                                 std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // try_emplace leaves an existing character alone, so the first Character command for a name
    // fixes its folder, slot, place and colour. A new one is built in place, as the class cannot
    // be copied.
    const auto [it, added] = characters.try_emplace(scriptName);
    if (added) {
        ScenarioCharacter& character = it->second;
        character.folderName = folderName;
        character.fighterSlot = fighterSlot;
        character.red = red;
        character.green = green;
        character.blue = blue;
        if (fighterSlot <= 0) {
            character.x = x;
            character.facing = 1;
        } else {
            // On the right side x counts from the right edge: 100 becomes 540. The saturating
            // calls keep extreme script values from overflowing.
            character.x = SaturatingSubtract(kScreenWidthPixels, x);
            character.facing = -1;
            character.sprite.scale_x = -1.0f;
            character.sprite.scale_y = 1.0f;
        }
        // y counts from the bottom of the screen: 0 gives 480 and -20 gives 460. The portrait
        // hangs from its bottom centre, so 0 rests it on the lower edge.
        character.y = SaturatingAdd(y, kScreenHeightPixels);
    }
    // The text colour follows the last character added, even one whose name was taken.
    SetTextGradient(red, green, blue);
    // Outside the `added` block, so repeating the command for a known name requests the fighter
    // again. Without a character manager the settings are filled in but nothing is requested.
    if (fighterSlot >= kFirstExtraSlot) {
        extraFighterSettings.character = GetScenarioServices().FindCharacterId(folderName);
        extraFighterSettings.side = static_cast<std::uint8_t>(fighterSlot);
        extraFighterSettings.palette = 0;
        extraFighterSettings.deckSlot = 0;
        extraFighterSettings.binding = nullptr;
        // It only acts on scenario events.
        extraFighterSettings.control = kControllerStory;
        if (CCharacterManager* manager = GetCharacterManager()) {
            manager->RequestCharacter(kFirstExtraSlot, extraFighterSettings, true);
        }
    }
}

// The text runs from white at the top to the given colour at the bottom. The rest of textStyle
// stays, so a font chosen earlier survives a change of speaker.
void CScenarioData::SetTextGradient(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    textStyle.red_top = textStyle.green_top = textStyle.blue_top = 255;
    textStyle.red_bottom = red;
    textStyle.green_bottom = green;
    textStyle.blue_bottom = blue;
    textRenderer.SetStyle(textStyle);
}

bool CScenarioData::RunFace(CCommandBase* command) {
    const auto& c = As<NameNameCommand>(command);
    ScenarioCharacter* character = FindCharacter(c.arg0);
    // An unknown name changes nothing, so the previous speaker and text colour stay.
    if (!character) return true;
    character->SetFace(c.arg1);
    SetTextGradient(character->red, character->green, character->blue);
    // Done for an empty face too: the portrait slides out, but the character still becomes the
    // speaker.
    speakerName = c.arg0;
    speakerFighterSlot = character->fighterSlot;
    return true;
}

bool CScenarioData::RunBalloon(CCommandBase* command) {
    const auto& c = As<NameIntPointCommand>(command);
    ScenarioCharacter* character = FindCharacter(c.arg0);
    // This is how a script leaves balloon mode: a name that is not a character resets the style
    // and removes the balloon at once. The speaker stays as it was.
    if (!character) {
        balloonStyle = 0;
        balloonWindow.Clear();
        return true;
    }
    // Only stores the settings and the speaker; no balloon is created here, and the portrait is
    // left as it is.
    speakerName = c.arg0;
    balloonStyle = c.arg1;
    balloonXOffset = c.arg2;
    balloonYOffset = c.arg3;
    SetTextGradient(character->red, character->green, character->blue);
    speakerFighterSlot = character->fighterSlot;
    return true;
}

bool CScenarioData::RunAction(CCommandBase* command) {
    const auto& c = As<NameIntCommand>(command);
    ScenarioCharacter* character = FindCharacter(c.arg0);
    if (!character) return true;
    // A new event replaces one still pending for this character, and its frame count starts again.
    character->actionEvent = c.arg1;
    character->actionPending = 1;
    character->actionFrames = 0;
    waiting = 1;
    // The players' fighters are always there: they hear the event at once.
    if (character->fighterSlot == 0 || character->fighterSlot == 1) {
        // If the event is not taken, it is closed at once and the script goes on instead of
        // waiting. Otherwise this hand-over counts as the first frame. For other slots the event
        // stays pending with a count of 0.
        if (!SendEvent(*character)) {
            EndEvent(*character);
            return true;
        }
        character->actionFrames = 1;
    }
    return false;
}

bool CScenarioData::RunObject(CCommandBase* command) {
    const auto& c = As<NameIntPointCommand>(command);
    effects.CreateFromImage(c.arg0.c_str(), static_cast<std::int16_t>(c.arg1), c.arg2, c.arg3);
    return true;
}

bool CScenarioData::RunStage(CCommandBase* command) {
    const auto& c = As<IntPairCommand>(command);
    ChangeStage(c.arg0, c.arg1);
    return true;
}

bool CScenarioData::RunBackground(CCommandBase* command) {
    const std::string& path = As<TextCommand>(command).arg0;
    // Must come before the new entry is added, or that entry would be told to fade out as well.
    // Old and new pictures then cross-fade at the same rate.
    SetFadeSteps(&backgrounds, -kBackgroundFadeStep);
    // An empty path only fades out what is there.
    if (path.empty()) return true;
    FadeSprite& entry = backgrounds.emplace_back();
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&entry.texture, path.c_str(), &width, &height);
    if (entry.texture == 0) width = height = 0;
    entry.sprite.SetupTopLeft(entry.texture, 0, 0, width, height);
    // Transparent from the start, so the picture does not flash at full strength before the first
    // StepFades.
    entry.sprite.SetColor(0x00FFFFFFu);
    entry.step = kBackgroundFadeStep;
    return true;
}

bool CScenarioData::RunCg(CCommandBase* command) {
    const auto& c = As<CgCommand>(command);
    const std::int8_t step = CgFadeStep(c.arg3);
    // The older CGs leave at the pace of the new one. As with the backgrounds, this has to precede
    // emplace_back.
    SetFadeSteps(&cgs, static_cast<std::int8_t>(-step));
    FadeSprite& entry = cgs.emplace_back();
    // The black CG needs no picture: it covers the 640 by 480 screen, and StepFades keeps an entry
    // without a texture black. Only this case also passes its step on to the text fade.
    if (c.arg0 == kBlackCg) {
        entry.sprite.SetupTopLeft(0, 0, 0, kScreenWidthPixels, kScreenHeightPixels);
        entry.sprite.SetColor(0);
        entry.step = step;
        textFadeInStep = step;
    } else if (!c.arg0.empty()) {
        int width = 0;
        int height = 0;
        GetTextureManager()->LoadTexture(&entry.texture, c.arg0.c_str(), &width, &height);
        if (entry.texture == 0) width = height = 0;
        // The script gives an offset, the sprite wants a centre, hence the sign change: an offset
        // of 50 becomes a centre of -50, which puts the left edge 50 pixels right of the drawing
        // point. Saturation covers the smallest int, which has no positive counterpart.
        entry.sprite.Setup(entry.texture, 0, 0, width, height, SaturatingNegate(c.arg1),
                           SaturatingNegate(c.arg2));
        entry.sprite.SetColor(0x00FFFFFFu);
        entry.step = step;
    }
    return true;
}

bool CScenarioData::RunBgm(CCommandBase* command) {
    GetBattleHost().StartMusicAsync(As<TextCommand>(command).arg0.c_str());
    return true;
}

bool CScenarioData::RunStopBgm(CCommandBase*) {
    GetScenarioServices().PauseMusic();
    return true;
}

bool CScenarioData::RunFadeBgm(CCommandBase* command) {
    const auto& c = As<IntPairCommand>(command);
    GetScenarioServices().FadeMusicVolume(static_cast<std::uint32_t>(c.arg0), c.arg1);
    return true;
}

bool CScenarioData::RunPlaySe(CCommandBase* command) {
    const auto& c = As<NameIntCommand>(command);
    // A known character plays the sound from its own fighter. If that fighter is not there,
    // nothing is heard; the general sound is only for names that are not characters.
    if (ScenarioCharacter* character = FindCharacter(c.arg0)) {
        CCharacterManager* manager = GetCharacterManager();
        Character* fighter = manager ? manager->GetCharacter(character->fighterSlot) : nullptr;
        if (fighter) fighter->PlayCharacterSound(c.arg1);
    } else {
        GetBattleHost().PlaySoundEffect(c.arg1);
    }
    return true;
}

bool CScenarioData::RunCrossFadeBgm(CCommandBase* command) {
    const auto& c = As<CrossFadeCommand>(command);
    GetScenarioServices().CrossFadeMusic(c.arg0.c_str(), static_cast<std::uint32_t>(c.arg1),
                                         c.arg2);
    return true;
}

bool CScenarioData::RunSleep(CCommandBase* command) {
    sleepCounter = As<IntCommand>(command).arg0;
    return false;
}

bool CScenarioData::RunNext(CCommandBase* command) {
    // Unlike Sleep, this returns true after storing its count.
    nextCounter = As<IntCommand>(command).arg0;
    nextMode = 1;
    return true;
}

bool CScenarioData::RunFont(CCommandBase* command) {
    const auto& c = As<FontCommand>(command);
    CopyFace(c.arg0, textStyle.face);
    textStyle.height = c.arg1;
    textStyle.start_y = c.arg2;
    textStyle.line_spacing = c.arg3;
    // The command has no fields for these two, so both go back to 0. The colours in textStyle are
    // not touched and the speaker's gradient remains.
    textStyle.start_x = 0;
    textStyle.character_spacing = 0;
    textRenderer.SetStyle(textStyle);
    return true;
}

bool CScenarioData::RunColor(CCommandBase* command) {
    const std::string& value = As<TextCommand>(command).arg0;
    // colourTag holds the tag now open, or is empty. Closing it first keeps tags from nesting:
    // "Red" and then "Blue" write <color Red>, </color> and <color Blue>. "End" with no open tag
    // adds nothing.
    if (!colourTag.empty()) pageText += "</color>";
    if (value == "End") {
        colourTag.clear();
    } else {
        colourTag = "<color " + value + ">";
        pageText += colourTag;
    }
    return true;
}

bool CScenarioData::RunWindowColor(CCommandBase* command) {
    const auto& c = As<ArgbCommand>(command);
    // Packed as alpha, red, green, blue: 128, 0, 0, 64 gives 0x80000040. With alpha 0 the whole
    // value is 0, whatever the other three say. The casts come before the shifts because 255 << 24
    // does not fit a signed int.
    windowColour = c.arg0 == 0 ? 0u
                               : static_cast<std::uint32_t>(c.arg0) << 24 |
                                     static_cast<std::uint32_t>(c.arg1) << 16 |
                                     static_cast<std::uint32_t>(c.arg2) << 8 | c.arg3;
    return true;
}

bool CScenarioData::RunWindowPos(CCommandBase* command) {
    const auto& c = As<IntPairCommand>(command);
    windowX = static_cast<float>(c.arg0);
    windowY = static_cast<float>(c.arg1);
    return true;
}

bool CScenarioData::RunHide(CCommandBase* command) {
    const bool hide = As<IntCommand>(command).arg0 != 0;
    // Works on every character, so Hide 0 also brings back one that an empty face had hidden.
    // Hidden portraits slide out through Update rather than vanish.
    for (auto& [name, character] : characters) character.shown = hide ? 0 : 1;
    // Hide 0 does not set windowShown again.
    if (hide) windowShown = 0;
    return true;
}

bool CScenarioData::RunResult(CCommandBase*) {
    resultScreen.Start();
    return false;
}

bool CScenarioData::RunStaffRoll(CCommandBase*) {
    // Only starts the music's fade-out and raises the request; the roll itself is not run here.
    GetBattleHost().StopMusic(kStaffRollFadeMs, kStaffRollDelayMs);
    staffRollRequest = 1;
    nextMode = 1;
    return false;
}

bool CScenarioData::RunEnd(CCommandBase*) {
    // Clears only `shown`, so the portraits can still slide out if Update and Draw go on being
    // called after the end.
    for (auto& [name, character] : characters) character.shown = 0;
    windowShown = 0;
    ended = 1;
    ReleaseExtraFighter();
    return false;
}
