// Plays the input as a scenario script through the script reader and the scenario player:
// a few hundred frames with button 1 pressed now and then and button 3 held for a while,
// drawn every frame, then a jump to a label and a few frames more.
#include <string>
#include <string_view>

#include "battle/battle_globals.h"
#include "engine/input/input_manager.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/null_draw_backend.h"
#include "script/scenario/scenario_data.h"

namespace {

class FuzzInput : public CInputManager {
  public:
    void Update() override {}
    void Set(int index, int32_t frames) { buttons_[index] = frames; }
};

constexpr int kFuzzFrames = 300;

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const char* texts[] = {
        "Character:win,160,0,0,a0a0ff\nCharacter:lose,160,0,1,a0a0ff\nLabel:common0\n"
        "Face:lose,down\nFace:win,smile\nOne line@\nTwo\\\nEnd:\n",
        "Next:5\nBackground:data/a.bmp\nCG:BLACK,0,0,0\nCG:data/b.bmp,-4,9,1\nColor:ff0000\n"
        "Red\\\nColor:End\nFont:Face,300,-4,99\nWindowColor:0,1,2,3\nWindowPos:-9,900\n"
        "Sleep:3\nObject:data/c.bmp,1,10,20\nHide:1\nResult:\nStaffRoll:\nEnd:\n",
        "Character:kel,0,0,3,ff8\nBalloon:kel,2,-500,9e9\nAction:kel,900\n\x83\x5C@\n"
        "Balloon:none,1,0,0\nLabel:Start\nPlaySE:kel,999\nStage:99,-1\nText@\n",
    };
    std::vector<std::vector<uint8_t>> seeds;
    for (std::string_view text : texts) seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    NullDrawBackend backend;
    IDrawBackend* previous = SetDrawBackend(&backend);
    {
        ScopedBattleGlobals globals;
        FuzzInput input;
        CScenarioData scenario;
        scenario.Init(&input);
        scenario.LoadScriptText(text);
        scenario.AddCharacter("win", "tavren", 0, 160, 0, 160, 160, 255);
        scenario.RunUntilWait();
        for (int frame = 0; frame < kFuzzFrames; ++frame) {
            globals->BattleFrameCounter = static_cast<uint32_t>(frame);
            input.Set(0, frame % 7 == 0 ? 1 : 0);
            input.Set(2, frame > 200 ? frame : 0);
            scenario.ScenarioStep();
            scenario.Draw();
        }
        scenario.GotoLabel("common0");
        for (int frame = 0; frame < 20; ++frame) scenario.ScenarioStep();
        scenario.Clear();
    }
    SetDrawBackend(previous);
    return 0;
}
