#include "tools/render/scenario_render.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/frontend_services.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "battle/null_frontend_services.h"
#include "battle/stage/battle_stage_scenery.h"
#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "engine/input/input_manager.h"
#include "engine/io/diagnostics_name.h"
#include "engine/render/base_effect.h"
#include "fighters/fighter_modules.h"
#include "frontend/playerdata/character_folder_name.h"
#include "script/scenario/scenario_data.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/render_input.h"
#include "tools/render/render_output.h"

namespace {

constexpr std::size_t kMaxScenarioSize = 16u << 20;
constexpr long long kDefaultScenarioFrames = 600;
constexpr long long kMaxScenarioFrames = 100000;
constexpr long long kDefaultAdvanceEvery = 30;
constexpr std::uint32_t kFighterCharacter = 0;  // Tavren
// The intro's frames: both fighters in place, before the round is called.
constexpr std::uint32_t kBattleIntroFrames = 60;
// The win quote's portrait places and text colour, as the versus battle takes them.
constexpr std::int32_t kQuoteX = 160;
constexpr std::uint8_t kQuoteRed = 160;
constexpr std::uint8_t kQuoteGreen = 160;
constexpr std::uint8_t kQuoteBlue = 255;

// The front end's answers as the stand-in gives them, with the game's folder names.
class RenderFrontEnd : public NullFrontEndServices {
  public:
    std::string GetCharacterFolderName(std::uint32_t id) override {
        return id < kCharacterIdCount ? ::GetCharacterFolderName(static_cast<int>(id)) : "";
    }
};

// An input whose button 1 the tool presses.
class AdvanceInput : public CInputManager {
  public:
    void Update() override {}
    void Press(bool pressed) { buttons_[0] = pressed ? 1 : 0; }
};

// The screen and the battle behind the scenario, undone in reverse whatever way the run
// ends.
struct ScenarioStageSession {
    ~ScenarioStageSession() {
        BattleSystemShutdown();
        SetFrontEndServices(nullptr);
        SetBattleScenery(nullptr);
        if (effects) ReleaseEffects();
        std::fesetround(FE_TONEAREST);
    }
    RenderDevice device;
    BattleStageScenery scenery;
    bool effects = false;
};

// Two Tavrens on stage 0, run through the battle's intro so both stand in place.
CBattleManagerBase* StartBattle() {
    RegisterFighterModules();
    BattleSystemInit();
    CreateVersusBattleObjects();
    CBattleManagerBase* manager = GetBattleManager();
    if (!manager) return nullptr;
    MatchSettings settings;
    for (int side = 0; side < 2; ++side) {
        PlayerSettings& player = settings.players[side];
        player.character = kFighterCharacter;
        player.side = static_cast<std::uint8_t>(side);
        player.palette = static_cast<std::uint8_t>(side);
        player.control = kControllerCpu;
    }
    manager->Start(&settings);
    if (!manager->fighter1 || !manager->fighter2) return nullptr;
    while (manager->phaseFrameCounter < kBattleIntroFrames) manager->Update();
    // The HUD slid out, as during a win quote.
    if (CInfoManagerBase* hud = GetInfoManager()) hud->slideOut = CInfoManagerBase::kMaxSlideOut;
    return manager;
}

bool WriteFrame(RenderDevice* device, CBattleManagerBase* manager, CScenarioData* scenario,
                const std::string& path) {
    std::vector<uint32_t> pixels;
    const bool drawn = device->DrawFrame(
        [&] {
            manager->Draw();
            scenario->Draw();
        },
        &pixels);
    std::string error;
    if (!drawn) {
        std::fprintf(stderr, "velmora-render: drawing failed\n");
        return false;
    }
    if (!WritePng(path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        std::fprintf(stderr, "velmora-render: %s\n", OneLine(error).c_str());
        return false;
    }
    return true;
}

int PlayScenario(const std::string& file, const std::string& text,
                 const std::filesystem::path& out_dir, const std::string& stem, long long frames,
                 long long advanceEvery) {
    std::fesetround(FE_UPWARD);
    ScenarioStageSession session;
    std::string error;
    if (!session.device.Open(&error)) return Fail(error);
    session.effects = CreateEffects();
    if (!session.effects) return Fail("cannot build the sprite effect");
    SetBattleScenery(&session.scenery);
    RenderFrontEnd frontEnd;
    SetFrontEndServices(&frontEnd);
    CBattleManagerBase* manager = StartBattle();
    if (!manager) return Fail("the battle behind the scenario cannot be set up");

    AdvanceInput input;
    auto scenario = std::make_unique<CScenarioData>();
    scenario->Init(&input);
    scenario->LoadScriptText(text);
    // The loader passes over every line it does not know: a file without a command would end
    // at once and leave an empty folder.
    if (!scenario->script.NextCommand()) {
        return RefuseRenderInput("FILE", file, "holds no scenario command");
    }
    scenario->script.Rewind();
    if (!MakeOutputFolder(out_dir, &error)) return Fail(error);
    const std::string folder = GetCharacterFolderName(static_cast<int>(kFighterCharacter));
    scenario->AddCharacter("win", folder, 0, kQuoteX, 0, kQuoteRed, kQuoteGreen, kQuoteBlue);
    scenario->AddCharacter("lose", folder, 1, kQuoteX, 0, kQuoteRed, kQuoteGreen, kQuoteBlue);
    for (long long frame = 1; frame <= frames; ++frame) {
        const bool press = frame % advanceEvery == 0;
        if (press && !WriteFrame(&session.device, manager, scenario.get(),
                                 (out_dir / NumberedPictureName(stem, frame)).string())) {
            return 1;
        }
        input.Press(press);
        if (scenario->ScenarioStep() == kScenarioEnded) break;
    }
    // Its textures go while the device still exists.
    scenario.reset();
    return 0;
}

}  // namespace

int RenderScenario(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code =
            ParseRenderCommandLine("scenario", "FILE OUT_DIR",
                                   {{"--frames", "N"}, {"--advance-every", "N"}}, words, &line)) {
        return code;
    }
    long long frames = kDefaultScenarioFrames;
    long long advanceEvery = kDefaultAdvanceEvery;
    if (int code = ReadRenderNumber("--frames", FindRenderOption(line, "--frames"), 1,
                                    kMaxScenarioFrames, &frames)) {
        return code;
    }
    if (int code = ReadRenderNumber("--advance-every", FindRenderOption(line, "--advance-every"), 1,
                                    kMaxScenarioFrames, &advanceEvery)) {
        return code;
    }
    const std::string& file = line.operands[0];
    if (int code = CheckInputFile(kRenderTool, "FILE", file)) return code;
    if (int code = ProtectBuiltArchives()) return code;
    const std::string stem = PictureStem(file, "scenario");
    if (int code = CheckOutputFolder(kRenderTool, "OUT_DIR", line.operands[1])) return code;
    // The frame before each press, up to --frames: every picture the run may write is claimed
    // before the first is drawn (the script may end sooner).
    std::vector<long long> pressed;
    for (long long frame = advanceEvery; frame <= frames; frame += advanceEvery) {
        pressed.push_back(frame);
    }
    if (int code = ClaimNumberedPictures(line.operands[1], stem, pressed)) return code;
    std::vector<std::uint8_t> bytes;
    if (int code = ReadRenderInput("FILE", file, kMaxScenarioSize, &bytes)) return code;
    std::string error;
    if (!MountBuiltArchives(&error)) return Fail(error);
    return PlayScenario(file, std::string(bytes.begin(), bytes.end()), line.operands[1], stem,
                        frames, advanceEvery);
}
