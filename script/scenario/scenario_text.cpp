// Text pages: lines gathered into a page until a page mark, shown in the text window or in a
// speech balloon.
#include "engine/render/texture_manager.h"
#include "engine/text/shift_jis_lead_byte.h"
#include "script/scenario/scenario_data.h"
#include "script/script_commands.h"

namespace {

constexpr int kPageTextureWidth = 1024;
constexpr int kPageTextureHeight = 128;
constexpr int kPageSpriteWidth = 640;
constexpr int kPageSpriteMargin = 4;
// The page's first pixel column lies this far right of where it is drawn.
constexpr int kPageIndent = 32;
constexpr std::int8_t kPageFadeOut = -20;
constexpr std::int8_t kNextModePageFadeOut = -4;
constexpr char kLineBreak[] = "<br>";

// The last character of a Shift-JIS line when it is a single byte, else 0 (a two-byte
// character whose second byte is "@" or "\" is no page mark).
char LastSingleByte(const std::string& line) {
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        start = at;
        at += IsShiftJisLeadByte(static_cast<std::uint8_t>(line[at])) ? 2 : 1;
    }
    return !line.empty() && start == line.size() - 1 ? line[start] : '\0';
}

}  // namespace

bool CScenarioData::RunText(CCommandBase* command) {
    ShowTextLine(static_cast<TCommand1<std::string>*>(command)->arg0);
    return true;
}

void CScenarioData::ShowTextLine(const std::string& line) {
    if (newPagePending) {
        pageText = colourTag;
        for (auto& [name, character] : characters) character.speaking = 0;
        FadeOutText();
        newPagePending = 0;
    }
    if (ScenarioCharacter* speaker = FindCharacter(speakerName)) speaker->speaking = 1;
    windowShown = 1;
    const char mark = LastSingleByte(line);
    if (mark == '@' || mark == '\\') {
        pageText.append(line, 0, line.size() - 1);
        AddTextLine(pageText);
        if (mark == '@') {
            pageText += kLineBreak;
        } else {
            newPagePending = 1;
        }
        waiting = 1;
        return;
    }
    pageText += line;
    pageText += kLineBreak;
}

void CScenarioData::AddTextLine(const std::string& page) {
    if (balloonStyle != 0) {
        windowShown = 0;
        textLines.clear();
        balloonWindow.AddBalloon(page, &textRenderer, balloonStyle, speakerFighterSlot,
                                 balloonXOffset, balloonYOffset);
        return;
    }
    TrimFades(&textLines, 1);
    FadeSprite& entry = textLines.emplace_back();
    int width = 0;
    int height = 0;
    GetTextureManager()->CreateTextTexture(&entry.texture, page.c_str(), &textRenderer,
                                           kPageTextureWidth, kPageTextureHeight, &width, &height);
    if (entry.texture == 0) height = 0;
    entry.sprite.Setup(entry.texture, 0, 0, kPageSpriteWidth, height + kPageSpriteMargin,
                       -kPageIndent, 0);
    entry.sprite.SetColor(0x00FFFFFFu);
    entry.step = static_cast<std::int8_t>(textFadeInStep);
}

void CScenarioData::FadeOutText() {
    TrimFades(&textLines, 1);
    SetFadeSteps(&textLines, nextMode ? kNextModePageFadeOut : kPageFadeOut);
}
