#include "tools/render/decor_render.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/afterimage_list.h"
#include "battle/cut_in_object.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "effects/battle_camera.h"
#include "engine/image/bmp_image.h"
#include "engine/image/palette.h"
#include "engine/image/palette_file.h"
#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/render_input.h"
#include "tools/render/render_output.h"

namespace {

constexpr std::uint32_t kGrey = 0xFF9098A0;
// The dash: frames, start, speed and hop of the picture, and when the trail stops growing.
constexpr int kDashFrames = 20;
constexpr float kDashStartX = 380.0f;
constexpr float kDashSpeed = 16.0f;
constexpr float kHopHeight = 60.0f;
constexpr int kTrailFrames = 15;
// Fighters record their copies with selector 2: subtractive.
constexpr std::int8_t kFighterSelector = 2;
constexpr long long kMaxTrailInterval = 15;
constexpr std::uint8_t kFighterPaletteDepth = 16;
constexpr long long kMaxCutInUpdates = 200;
// As the game's picture loader reads at most.
constexpr std::size_t kMaxPictureFileSize = 256u << 20;

// PICTURE.bmp OUT.png and the command's options, checked before any work: the picture must
// decode as a BMP, and an 8-bit one (a fighter's sheet) hold the colour table the game reads
// as a palette. `out` is named from where the tool was started.
struct DecorCommandLine {
    RenderCommandLine line;
    std::string picture;
    std::string out;
    bool indexed = false;  // 8 bits per pixel, coloured by `palette`
    Palette palette;
};

int ReadDecorOperands(DecorCommandLine* decor) {
    decor->picture = decor->line.operands[0];
    if (int code = CheckInputFile(kRenderTool, "PICTURE.bmp", decor->picture)) return code;
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", decor->line.operands[1])) return code;
    decor->out = decor->line.operands[1];
    std::vector<std::uint8_t> bytes;
    if (int code = ReadRenderInput("PICTURE.bmp", decor->picture, kMaxPictureFileSize, &bytes)) {
        return code;
    }
    ImageData image;
    if (!DecodeBmpImage(bytes.data(), bytes.size(), &image)) {
        return RefuseRenderInput("PICTURE.bmp", decor->picture, "not a BMP picture");
    }
    // The game colours a sheet by the fighter's palette: here by the picture's own colour
    // table, at the depth the game loads palettes at. Without all 256 colours the sheet would
    // be drawn in colours it does not hold.
    decor->indexed = image.depth == 8;
    if (decor->indexed &&
        !DecodeBmpPalette(bytes.data(), bytes.size(), kFighterPaletteDepth, &decor->palette)) {
        return RefuseRenderInput("PICTURE.bmp", decor->picture,
                                 "an 8-bit picture without the 256 colours of a palette");
    }
    return 0;
}

// --mask: one to eight hex digits, AARRGGBB.
int ReadMask(const std::string* text, long long* mask) {
    if (!text) return 0;
    if (text->empty() || text->size() > 8 ||
        text->find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return RefuseValue(kRenderTool, "--mask", *text, "takes AARRGGBB in hex digits");
    }
    *mask = std::strtoll(text->c_str(), nullptr, 16);
    return 0;
}

// Opens the device from the picture's own folder (data on disk opens by a name relative to
// the current folder) and gives the name to load it by. An 8-bit picture is coloured by the
// current palette when its texture is made: its own colour table becomes that palette.
bool OpenBeside(RenderDevice* device, InputFolder* folder, const DecorCommandLine& decor,
                std::string* name, std::string* error) {
    if (!folder->Enter(decor.picture, error)) return false;
    *name = std::filesystem::path(decor.picture).filename().string();
    if (!device->Open(error)) return false;
    if (decor.indexed) GetCurrentPalette() = decor.palette;
    return true;
}

TextureHandle LoadPicture(const std::string& name, int* width, int* height, std::string* error) {
    TextureHandle texture = 0;
    GetTextureManager()->LoadTexture(&texture, name.c_str(), width, height);
    if (texture == 0) *error = "cannot load the picture " + name;
    return texture;
}

int Draw(RenderDevice& device, InputFolder* folder, const std::string& out,
         const std::function<void()>& draw) {
    std::vector<std::uint32_t> pixels;
    GetRenderer()->SetClearColor(kGrey);
    if (!device.DrawFrame(draw, &pixels)) return Fail("cannot draw the frame");
    std::string error;
    if (!folder->Leave(&error)) return Fail(error);
    if (!WritePng(out, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}

}  // namespace

int RenderTrail(const std::vector<std::string>& words) {
    DecorCommandLine decor;
    long long interval = 5, mask = 0xFFFFFFFF;
    if (int code = ParseRenderCommandLine("trail", "PICTURE.bmp OUT.png",
                                          {{"--interval", "I"}, {"--mask", "AARRGGBB"}}, words,
                                          &decor.line)) {
        return code;
    }
    if (int code = ReadRenderNumber("--interval", FindRenderOption(decor.line, "--interval"), 1,
                                    kMaxTrailInterval, &interval)) {
        return code;
    }
    if (int code = ReadMask(FindRenderOption(decor.line, "--mask"), &mask)) return code;
    if (int code = ReadDecorOperands(&decor)) return code;
    RenderDevice device;
    InputFolder folder;
    std::string error, name;
    if (!OpenBeside(&device, &folder, decor, &name, &error)) return Fail(error);
    int width = 0, height = 0;
    const TextureHandle texture = LoadPicture(name, &width, &height, &error);
    if (texture == 0) return Fail(error);
    // The camera framing the stage centre, as at the start of a round.
    BattleCamera& camera = GetBattleCamera();
    camera = BattleCamera{};
    camera.Reset(640.0f, 0.0f, 640.0f, 0.0f);
    camera.Step();
    CEffectSprite fighter;
    fighter.Setup(texture, 0, 0, width, height, width / 2, height);
    AfterimageList trail;
    trail.SetInterval(static_cast<std::int8_t>(interval));
    trail.SetColorMask(static_cast<std::uint32_t>(mask));
    int timer = kTrailFrames;
    for (int frame = 0; frame < kDashFrames; ++frame) {
        const float t = static_cast<float>(frame) / (kDashFrames - 1);
        fighter.ResetCorners();
        fighter.Translate(kDashStartX + kDashSpeed * frame, -kHopHeight * 4.0f * t * (1.0f - t),
                          0.0f);
        trail.Push(fighter, kFighterSelector);
        if (timer <= 0) {
            trail.PopOldest();
            trail.PopOldest();
        }
        if (timer > 0) --timer;
    }
    return Draw(device, &folder, decor.out, [&] {
        trail.Draw();
        GetRenderer()->SetBlendMode(kBlendAlpha);
        CEffectSprite shown = fighter;
        GetBattleCamera().ApplyToSprite(shown);
        shown.Draw();
    });
}

int RenderCutIn(const std::vector<std::string>& words) {
    DecorCommandLine decor;
    long long updates = 20;
    if (int code = ParseRenderCommandLine("cutin", "PICTURE.bmp OUT.png", {{"--updates", "N"}},
                                          words, &decor.line)) {
        return code;
    }
    if (int code = ReadRenderNumber("--updates", FindRenderOption(decor.line, "--updates"), 0,
                                    kMaxCutInUpdates, &updates)) {
        return code;
    }
    if (int code = ReadDecorOperands(&decor)) return code;
    RenderDevice device;
    InputFolder folder;
    std::string error, name;
    if (!OpenBeside(&device, &folder, decor, &name, &error)) return Fail(error);
    // Each side owns its own copy of the picture, as each fighter does.
    CutInObject cutIns[2];
    for (int side = 0; side < 2; ++side) {
        int width = 0, height = 0;
        const TextureHandle texture = LoadPicture(name, &width, &height, &error);
        if (texture == 0) return Fail(error);
        cutIns[side].SetPicture(texture, width, height, side);
        cutIns[side].Start();
        for (long long i = 0; i < updates; ++i) cutIns[side].Update();
    }
    return Draw(device, &folder, decor.out, [&] {
        GetRenderer()->SetBlendMode(kBlendAlpha);
        for (CutInObject& cutIn : cutIns) cutIn.Draw();
    });
}
