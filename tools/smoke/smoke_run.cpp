/*
 * Runs the engine's devices, sounds, effects, layout and music together for a fixed number of
 * frames and reduces the outcome to a pass or one reason. Run chains the steps from mounting the
 * archives to the frame loop; the first that fails stores its reason in summary_ and the rest,
 * which rely on what it set up, are skipped. Loading fills pools_, sounds_ and music_, and the
 * loop then updates and draws from them. Teardown goes through StopDevices, which uses flags to
 * tell how far the start came.
 */
#include "tools/smoke/smoke_run.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "battle/hud/info_effect_object.h"
#include "battle/weather/weather_atmosphere.h"
#include "battle/weather/weather_manager.h"
#include "devtools/render/rasterizer_discard.h"
#include "effects/battle_camera.h"
#include "effects/battle_effects.h"
#include "effects/common_sound.h"
#include "effects/effect_manager.h"
#include "effects/effect_object.h"
#include "engine/image/png_writer.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/layout/design_base.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/render/texture_manager.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/se_manager.h"
#include "engine/sprite/sprite.h"
#include "platform/window.h"

// The effect pools, as the battle system, the HUD and the weather manager own them. The
// weather's effects come from its own programs, one weather after another.
struct EffectPools {
    // Borrowed: the pool belongs to the global set by SetBattleEffects, so this pointer is dropped
    // before that global is cleared.
    CEffectManager<EffectObject>* battle = nullptr;
    CEffectManager<InfoEffectObject> info;
    CWeatherManager weather;
    CDesignBase layout;
    std::vector<TextureHandle> weather_pictures;
};

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kSystemSoundCount = 128;
constexpr int kWeatherPictureCount = 22;
// The loop passes indices 0 to 18, one per wave. A run of 600 frames has four waves and so reaches
// weathers 0 to 3; a full cycle takes 19 * 150 = 2850 frames.
constexpr int kCycleWeathers = 19;
// Every effect is created again this often, so the later frames show effects too.
constexpr int kWaveTicks = 150;
// The picture is taken this many ticks into a wave, when most effects are on screen.
constexpr int kPictureTick = 20;

// The camera looks at the stage so that its ground line is this far down the screen.
constexpr float kGroundLine = 440.0f;

const char* const kLayout = "data/battle/combo.dat";
const char* const kTune = "data/bgm/st00.ogg";

// The handle starts at 0, which callers read as a failed load; the picture's size is not kept.
TextureHandle LoadTexture(const std::string& path) {
    TextureHandle handle = 0;
    int width = 0, height = 0;
    GetTextureManager()->LoadTexture(&handle, path.c_str(), &width, &height);
    return handle;
}

// Every id the manager's pattern file holds, created at spread-out places.
template <typename Manager>
int CreateEveryId(Manager& manager, bool screen_space) {
    int created = 0;
    int slot = 0;
    for (const auto& [id, sequence] : manager.sequences) {
        // Twelve columns and seven rows, 50 pixels apart. Slot 30 is column 6, row 2: x 340, and y
        // 160 on the screen or 280 above the ground. Slot 84 lands on slot 0's place again.
        const float x = 40.0f + static_cast<float>(slot % 12) * 50.0f;
        const float row = static_cast<float>(slot / 12 % 7) * 50.0f;
        // Stage effects have y upward from the ground (see kGroundLine).
        const float y = screen_space ? 60.0f + row : 380.0f - row;
        if (auto* effect = manager.Create(id, x, y, 1, 1, nullptr)) {
            effect->screenSpace = screen_space;
            ++created;
        }
        // Advances even when Create gave nothing, so an id's place depends on its position in the
        // pattern file alone.
        ++slot;
    }
    return created;
}

}  // namespace

SmokeRun::SmokeRun(Options options) : options_(std::move(options)) {}

SmokeRun::~SmokeRun() {
    StopDevices();
}

// Returns false so that a step can store its reason and stop in one statement.
bool SmokeRun::Fail(const std::string& why) {
    summary_ = why;
    return false;
}

bool SmokeRun::Run() {
    if (!MountArchives() || !StartDevices() || !LoadSounds() || !LoadEffects() || !StartMusic() ||
        !RunFrames()) {
        return false;
    }
    summary_ = std::to_string(options_.frames) + " frames, " + std::to_string(sounds_.size()) +
               " sounds (" + std::to_string(sounds_played_) + " played by effects), tune " + kTune +
               " still playing";
    return true;
}

bool SmokeRun::MountArchives() {
    SetPackedDataEnabled(true);
    for (const char* archive : kGameArchives) {
        const std::string path = options_.archive_dir + "/" + archive;
        if (!MountArchive(path)) return Fail("cannot mount " + path);
    }
    return true;
}

bool SmokeRun::StartDevices() {
    if (!platform::Window::Create("velmora-smoke", kScreenWidth, kScreenHeight, false)) {
        return Fail("cannot open the window");
    }
    // Set before the device is created: if that fails, StopDevices must still destroy the window.
    window_open_ = true;
    if (!GetDirect3D()->CreateDevice(kScreenWidth, kScreenHeight, false) ||
        !GetRenderer()->Init()) {
        return Fail("cannot create the drawing device");
    }
    ApplyStartupRenderStates();
    if (!InitDirectSound(nullptr, 0)) return Fail("cannot open the sound output");
    return true;
}

bool SmokeRun::LoadSounds() {
    CSEManager& sounds = GetSEManager();
    if (!sounds.CreateTempBuffers()) return Fail("cannot make the temporary sound buffers");
    for (int index = 0; index < kSystemSoundCount; ++index) {
        char name[32];
        std::snprintf(name, sizeof(name), "data/se/%03d.wav", index);
        SoundHandle handle = 0;
        sounds.LoadSound(&handle, name);
        if (handle == 0) return Fail(std::string("cannot load ") + name);
        // The loop stops at the first sound that does not load, so an index in sounds_ equals the
        // number in the file name. The player below depends on that.
        sounds_.push_back(handle);
    }
    // The player captures this, so it has to be unset before the run is destroyed; StopDevices
    // does so.
    SetCommonSoundPlayer([this](int id) {
        // An id outside the loaded sounds is ignored and not counted as played.
        if (id < 0 || id >= static_cast<int>(sounds_.size())) return;
        GetSEManager().PlaySound(sounds_[static_cast<size_t>(id)]);
        ++sounds_played_;
    });
    return true;
}

bool SmokeRun::LoadEffects() {
    pools_ = std::make_unique<EffectPools>();
    EffectPools& pools = *pools_;
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    pools.battle = GetBattleEffects();
    // Each pool appears twice because loading goes through its manager interface, while the loaded
    // sequences and textures are read through its store.
    const struct {
        IEffectManager* manager;
        PatternStore* store;
        const char* path;
    } files[] = {
        {pools.battle, pools.battle, "data/effect/effect.pat"},
        {&pools.info, &pools.info, "data/infoEffect/effect.pat"},
        {&pools.weather.effects, &pools.weather.effects, "data/weather/effect/effect.pat"},
    };
    for (const auto& file : files) {
        file.manager->Load(file.path, 256);
        // Load is judged by what it left behind: no sequences means the file did not load, and a
        // zero texture handle means one of its pictures is missing.
        if (file.store->sequences.empty()) return Fail(std::string("cannot load ") + file.path);
        for (TextureHandle texture : file.store->textures) {
            if (texture == 0) return Fail(std::string("a texture of ") + file.path + " is missing");
        }
    }
    if (!pools.layout.Load(kLayout)) return Fail(std::string("cannot load ") + kLayout);
    for (int index = 0; index < kWeatherPictureCount; ++index) {
        char name[32];
        std::snprintf(name, sizeof(name), "data/weather/%02d.bmp", index);
        const TextureHandle picture = LoadTexture(name);
        if (picture == 0) return Fail(std::string("cannot load ") + name);
        // Stored one by one, so that when a later picture fails the earlier ones are still
        // released.
        pools.weather_pictures.push_back(picture);
    }
    return true;
}

bool SmokeRun::StartMusic() {
    CBgmManager& music = GetBgmManager();
    music.Start();
    // Set before the tune is opened, so a failed open still stops the music manager.
    music_started_ = true;
    music.CreateBgm(&music_);
    if (!music.Open(music_, kTune, false, 1.0f) || !music.IsValid(music_)) {
        return Fail(std::string("cannot open ") + kTune);
    }
    music.Play(music_, 0);
    return true;
}

bool SmokeRun::RunFrames() {
    EffectPools& pools = *pools_;
    BattleCamera& camera = GetBattleCamera();
    camera.zoom = 1.0f;
    camera.viewX = 0.0f;
    camera.viewY = kGroundLine;
    // Prefers tick 170, which is 20 ticks into the second wave, after the pools have been cleared
    // and refilled once. That tick exists from 171 frames on; a shorter run takes its last frame,
    // so 100 frames give tick 99.
    const int picture_frame = options_.frames > kWaveTicks + kPictureTick
                                  ? kWaveTicks + kPictureTick
                                  : options_.frames - 1;
    for (int tick = 0; tick < options_.frames; ++tick) {
        if (tick % kWaveTicks == 0) {
            // Without clearing, effects still alive from the last wave would pile up under the new
            // ones.
            pools.battle->ClearObjects();
            pools.info.ClearObjects();
            // A pool fails only when none of its ids could be created; single refusals pass.
            if (CreateEveryId(*pools.battle, false) == 0 || CreateEveryId(pools.info, true) == 0) {
                return Fail("cannot create the effects");
            }
        }
        // Each wave shows the next weather of the cycle, its effects spawned by its program.
        UpdateWeatherAtmosphere(tick / kWaveTicks % kCycleWeathers);
        pools.battle->UpdateAll();
        pools.info.UpdateAll();
        pools.weather.effects.UpdateAll();
        GetBgmManager().StepStreams();
        const bool picture = tick == picture_frame && !options_.png_path.empty();
        DrawFrame(picture);
        // Read back just for this tick, the one DrawFrame rasterised; the others leave no pixels
        // to read.
        if (picture) {
            std::vector<uint32_t> pixels;
            int width = 0, height = 0;
            if (!GetDirect3D()->GetDevice()->ReadBackBuffer(&pixels, &width, &height)) {
                return Fail("cannot read the frame back");
            }
            std::string error;
            if (!WritePng(options_.png_path, pixels.data(), width, height, width, &error)) {
                return Fail(error);
            }
        }
    }
    // A looping tune is never closed by the stream: its handle still names it.
    if (!GetBgmManager().IsValid(music_)) return Fail(std::string(kTune) + " stopped");
    return true;
}

void SmokeRun::DrawFrame(bool picture) {
    EffectPools& pools = *pools_;
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return;
    // The window is hidden: only the picture needs pixels, the other frames run all their
    // drawing with the rasteriser's output discarded.
    SetRasterizerDiscard(!picture);
    renderer->SetClearColor(0xFF202838);
    renderer->Clear();
    // Two rows of eleven along the bottom edge, in cells 58 by 32 with a 2 pixel gap. Picture 13
    // is column 2, row 1: x 118 to 174, y 448 to 478.
    for (size_t i = 0; i < pools.weather_pictures.size(); ++i) {
        CSprite weatherPicture;
        weatherPicture.SetupTopLeft(pools.weather_pictures[i], 0, 0, 128, 64);
        weatherPicture.DrawRect(
            static_cast<float>(i % 11) * 58.0f + 2.0f, static_cast<float>(416 + i / 11 * 32),
            static_cast<float>(i % 11) * 58.0f + 58.0f, static_cast<float>(446 + i / 11 * 32));
    }
    // Layers go from -2 up to 2, and within a layer weather comes first, then battle, then
    // information effects. Changing either order changes what covers what.
    for (std::int8_t layer = -2; layer <= 2; ++layer) {
        pools.weather.DrawEffects(layer);
        pools.battle->DrawLayer(layer);
        pools.info.DrawLayer(layer);
    }
    pools.layout.DrawAt(420.0f, -100.0f);
    renderer->EndScene();
    renderer->Present();
}

// Releases users before what they use: music and effects first, then sounds before the sound
// output, textures and renderer before the device, and the window after them.
void SmokeRun::StopDevices() {
    if (music_started_) {
        GetBgmManager().Stop();
        music_started_ = false;
    }
    SetCommonSoundPlayer(nullptr);
    if (pools_) {
        pools_->battle = nullptr;
        pools_->layout.Clear();
        // Has to come before ResetTextureManager below, while the manager that gave out these
        // handles still exists.
        for (TextureHandle picture : pools_->weather_pictures) {
            GetTextureManager()->ReleaseTexture(picture);
        }
        pools_.reset();
    }
    // Destroys the battle pool itself; resetting pools_ above dropped just the borrowed pointer to
    // it.
    SetBattleEffects(nullptr);
    for (SoundHandle sound : sounds_) GetSEManager().FreeSound(sound);
    sounds_.clear();
    GetSEManager().ReleaseTempBuffers();
    ReleaseDirectSound();
    if (window_open_) {
        ResetTextureManager();
        ResetRenderer();
        ResetDirect3D();
        platform::Window::Destroy();
        window_open_ = false;
    }
    // Outside the window check because the archives are mounted before the window opens, so a run
    // that failed in between still has them to drop.
    ResetPackageManager();
}
