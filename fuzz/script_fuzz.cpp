// Parses the input as a script with one command of every argument class plus a default
// text command, checking that no string argument holds a separating comma and that no line
// gives more than one command; then loads it as a timeline and plays and draws it on a
// clock that jumps forward unevenly.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/iclock.h"
#include "engine/text/shift_jis_lead_byte.h"
#include "fuzz/fuzz_target.h"
#include "script/script.h"
#include "script/script_commands.h"
#include "script/timeline_animation.h"

namespace {

// Time moves only when something adds to now, and SleepMs adds its argument instead of blocking,
// so a run does not depend on the real clock.
class StepClock : public IClock {
  public:
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t milliseconds) override { now += milliseconds; }
    uint32_t now = 1;
};

// A comma that starts a character separates fields, so no field may hold one.
void CheckField(const std::string& field) {
    // A lead byte takes the next byte with it, so a comma in that place is passed over as the
    // second half of a character. A lead byte that ends the field only moves i past the size,
    // which ends the loop.
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == ',') std::abort();
        if (IsShiftJisLeadByte(static_cast<uint8_t>(field[i]))) ++i;
    }
}

void RegisterEveryClass(CScript* script) {
    script->RegisterCommand<TCommand1<std::string>>(1, "");
    script->RegisterCommand<CCommand0>(2, "Zero");
    script->RegisterCommand<TCommand1<int32_t>>(3, "Int");
    script->RegisterCommand<TCommand2<std::string, std::string>>(4, "Face");
    script->RegisterCommand<TCommand3<std::string, int32_t, bool>>(5, "Flag");
    script->RegisterCommand<TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>>(6, "Color");
    script->RegisterCommand<TCommand4<std::string, int32_t, float, float>>(7, "Balloon");
    script->RegisterCommand<TCommand5<int32_t, std::string, int32_t, int32_t, int32_t>>(8, "Five");
    script->RegisterCommand<TCommand6<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>>(9,
                                                                                             "Six");
    script->RegisterCommand<CComCharacter>(10, "Character");
    // This name ends in 0x5C, the ASCII backslash, so the reader meets that byte as the second
    // half of a character.
    script->RegisterCommand<TCommand1<int32_t>>(11, "\x83\x5C");
}

}  // namespace

// One script suits the registered commands and one the timeline; the third holds a negative end, a
// zero interval and numbers such as nan and 1e999.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const char* texts[] = {
        "# dialogue\r\nCharacter:Reimi,10,20,1,ff8000\r\nFace: A,smile\r\nHello, world\r\n"
        "Flag:x,3,1\r\nColor:256,-1,3,4\r\nBalloon:\x83\x5C,2,1.5e1,-.5\r\n\x83\x5C:7\r\n",
        "bpm:8,60\npic:1,data/weather/00.bmp,3,1,2\nrect:2,64,32,0,4,1\nbgm:data/bgm/op.ogg\n"
        "play:1\nx:1,0.5,2,320,1\nalpha:1,0,1,255,2\nsx:2,1,0,2,0\nangle:2,1,3,90,0\n"
        "interval:1,250\nnotify:3\nend:12\n",
        "bpm:4,0\nrect:1,1,1,9,9,9\ninterval:1,0\nx:1,nan,inf,1e999,7\nend:-1\n",
    };
    std::vector<std::vector<uint8_t>> seeds;
    for (std::string_view text : texts) seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Line ends are counted only up to the first NUL; without one, find gives npos and substr
    // keeps the whole input.
    const std::string_view parsed = text.substr(0, text.find('\0'));
    const size_t line_ends = static_cast<size_t>(
        std::count_if(parsed.begin(), parsed.end(), [](char c) { return c == '\r' || c == '\n'; }));

    CScript script;
    RegisterEveryClass(&script);
    script.ParseText(text);
    // Text with n line ends has at most n + 1 lines: two Int lines with one line end between them
    // may give two commands. A CR LF pair counts twice, which only loosens the bound.
    if (script.GetCommandCount() > line_ends + 1) std::abort();
    while (CCommandBase* command = script.NextCommand()) {
        if (auto* one = dynamic_cast<TCommand1<std::string>*>(command)) CheckField(one->arg0);
        if (auto* two = dynamic_cast<TCommand2<std::string, std::string>*>(command)) {
            CheckField(two->arg0);
            CheckField(two->arg1);
        }
        if (auto* character = dynamic_cast<CComCharacter*>(command)) CheckField(character->name);
    }

    // Declared before the timeline, which is given its address, so it is destroyed after it.
    StepClock clock;
    TimelineAnimation timeline(&clock);
    timeline.RegisterTimelineCommands();
    timeline.LoadTimelineText(text);
    for (uint32_t step = 0; step < 64; ++step) {
        if (!timeline.UpdateTimeline()) break;
        timeline.Draw();
        // The gaps grow from 16 ms to 53, 164 and so on, up to 146869 at step 63. All 64 together
        // come to 3158752 ms, so these steps alone cannot wrap now.
        clock.now += step * step * 37 + 16;
    }
    timeline.Unload();
    return 0;
}
