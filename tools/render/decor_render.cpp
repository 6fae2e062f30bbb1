#include "tools/render/decor_render.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/afterimage_list.h"
#include "battle/cut_in_object.h"
#include "effects/battle_camera.h"
#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "tools/render/render_device.h"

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

struct Options {
    std::string picture;
    std::string out;
    std::vector<std::pair<std::string, std::string>> extra;
};

// PICTURE OUT [--name value]...; the output is named from where the tool was started.
bool ParseOptions(int argc, char** argv, Options* options) {
    if (argc < 4 || argc % 2 != 0) return false;
    options->picture = argv[2];
    options->out = std::filesystem::absolute(argv[3]).string();
    for (int i = 4; i + 1 < argc; i += 2) options->extra.emplace_back(argv[i], argv[i + 1]);
    return true;
}

bool ParseWhole(const std::string& text, long low, long high, int base, long* value) {
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, base);
    return !text.empty() && *end == '\0' && *value >= low && *value <= high;
}

// Opens the device from the picture's own folder (data on disk opens by a name relative to
// the current folder) and gives the name to load it by.
bool OpenBeside(RenderDevice* device, const std::string& file, std::string* name,
                std::string* error) {
    const std::filesystem::path path(file);
    std::error_code ec;
    std::filesystem::current_path(path.has_parent_path() ? path.parent_path() : ".", ec);
    if (ec) {
        *error = "cannot open the folder of " + file;
        return false;
    }
    *name = path.filename().string();
    return device->Open(error);
}

TextureHandle LoadPicture(const std::string& name, int* width, int* height, std::string* error) {
    TextureHandle texture = 0;
    GetTextureManager()->LoadTexture(&texture, name.c_str(), width, height);
    if (texture == 0) *error = "cannot load the picture " + name;
    return texture;
}

int Draw(RenderDevice& device, const std::string& out, const std::function<void()>& draw) {
    std::vector<std::uint32_t> pixels;
    GetRenderer()->SetClearColor(kGrey);
    if (!device.DrawFrame(draw, &pixels)) return Fail("cannot draw the frame");
    std::string error;
    if (!WritePng(out, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}

}  // namespace

int RenderTrail(int argc, char** argv) {
    Options options;
    long interval = 5, mask = 0xFFFFFFFF;
    bool ok = ParseOptions(argc, argv, &options);
    for (const auto& [name, value] : options.extra) {
        if (name == "--interval") {
            ok = ok && ParseWhole(value, 1, 15, 10, &interval);
        } else if (name == "--mask") {
            ok = ok && ParseWhole(value, 0, 0xFFFFFFFFL, 16, &mask);
        } else {
            ok = false;
        }
    }
    if (!ok) {
        return Fail(
            "usage: velmora-render trail PICTURE.bmp OUT.png [--interval I] [--mask AARRGGBB]");
    }
    RenderDevice device;
    std::string error, name;
    if (!OpenBeside(&device, options.picture, &name, &error)) return Fail(error);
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
    return Draw(device, options.out, [&] {
        trail.Draw();
        GetRenderer()->SetBlendMode(kBlendAlpha);
        CEffectSprite shown = fighter;
        GetBattleCamera().ApplyToSprite(shown);
        shown.Draw();
    });
}

int RenderCutIn(int argc, char** argv) {
    Options options;
    long updates = 20;
    bool ok = ParseOptions(argc, argv, &options);
    for (const auto& [name, value] : options.extra) {
        ok = ok && name == "--updates" && ParseWhole(value, 0, 200, 10, &updates);
    }
    if (!ok) return Fail("usage: velmora-render cutin PICTURE.bmp OUT.png [--updates N]");
    RenderDevice device;
    std::string error, name;
    if (!OpenBeside(&device, options.picture, &name, &error)) return Fail(error);
    // Each side owns its own copy of the picture, as each fighter does.
    CutInObject cutIns[2];
    for (int side = 0; side < 2; ++side) {
        int width = 0, height = 0;
        const TextureHandle texture = LoadPicture(name, &width, &height, &error);
        if (texture == 0) return Fail(error);
        cutIns[side].SetPicture(texture, width, height, side);
        cutIns[side].Start();
        for (long i = 0; i < updates; ++i) cutIns[side].Update();
    }
    return Draw(device, options.out, [&] {
        GetRenderer()->SetBlendMode(kBlendAlpha);
        for (CutInObject& cutIn : cutIns) cutIn.Draw();
    });
}
