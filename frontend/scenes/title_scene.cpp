/*
 * Runs the title: an intro, then the main menu over a moving backdrop, and the menus opened from
 * it. Enter chooses the starting state from the previous scene. Each Update animates, answers a
 * scene request left by a menu, stops there while a menu is open, and otherwise runs the main
 * menu, where the chosen entry pushes a menu or returns the next scene. Render draws what these
 * steps left in cursor_, gearOffset_ and the layout's objects.
 */
#include "frontend/scenes/title_scene.h"

#include <string>

#include "battle/replay/replay_recorder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/scenes/opening_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/title_draw_states.h"
#include "frontend/scenes/title_menus.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/battle_start.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_notices.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "platform/key_codes.h"

namespace {

constexpr char kGearPath[] = "data/scene/title/2_menu_gear.bmp";
constexpr char kMenuRowsPath[] = "data/scene/title/2_menu_moji1.bmp";
constexpr char kMenuHighlightPath[] = "data/scene/title/2_menu_moji2.bmp";
constexpr char kLayoutPath[] = "data/scene/title/title.dat";

// Layout objects.
constexpr int32_t kGearAnchor = 200;
constexpr int32_t kGearValue = 210;
constexpr int32_t kMenuAnchor = 300;
constexpr int32_t kDecorations[] = {400, 410, 420};

constexpr int kSoundTitleCursor = 59;
constexpr uint32_t kMusicFadeMs = 1000;
// The gear turns this many degrees per pixel it rides.
constexpr float kGearDegreesPerPixel = 1.2f;
// Where the menu and the right-hand decoration start, left of their places.
constexpr float kMenuSlide = 160.0f;
constexpr float kDecorationSlide = 80.0f;

// The game mode of a replay being played back, from its header.
int32_t ReplayGameMode() {
    // The recorder must already hold the chosen replay's header. Modes other than the two story
    // ones, versus computer for example, are played back as versus player.
    const int32_t mode = GetReplayRecorder()->GetHeader()[kReplayHeaderGameMode];
    if (mode == kGameModeStory || mode == kGameModeStoryStage) return mode;
    return kGameModeVersusPlayer;
}

// The member pointer selects the coordinate to read; an object missing from the layout counts as
// 0.
float Anchor(const CDesignBase& layout, int32_t id, float CDesignObjectBase::*axis) {
    CDesignObjectBase* object = nullptr;
    return layout.GetObject(&object, id) ? object->*axis : 0.0f;
}

}  // namespace

CTitle::CTitle() : intro_(MakeSceneAnimation()) {
    layout_.Load(kLayoutPath);
    backdrop_.Load();
    gear_.LoadCentred(kGearPath);
    const char* const paths[2] = {kMenuRowsPath, kMenuHighlightPath};
    for (int tile = 0; tile < 2; ++tile) {
        int width = 0, height = 0;
        GetTextureManager()->LoadTexture(&menuTextures_[tile], paths[tile], &width, &height);
        if (menuTextures_[tile] == 0) continue;
        // The picture stacks the twelve rows: a height of 480 gives rows of 40. The row step is a
        // float and the sprite's cell a whole number, so they agree only when the height is a
        // multiple of 12.
        rowHeight_ = static_cast<float>(height) / kTitleEntryCount;
        menuRows_[tile].SetupTopLeft(menuTextures_[tile], 0, 0, width, height / kTitleEntryCount);
    }
    // Moves the menu and the third decoration to the start of their slide already here, because
    // Animate does not touch them until the menu is shown.
    OffsetObject(kMenuAnchor, -kMenuSlide);
    OffsetObject(kDecorations[2], -kMenuSlide);
    CDesignObjectBase* value = nullptr;
    if (layout_.GetObject(&value, kGearValue)) value->offset_y = gearOffset_;
    intro_->Load(kOpeningAnimationPath);
    cursor_.InitVertical(&GetMenuInputCounters(), kTitleEntryCount, 0);
    cursor_.index = TitleCursorStart(GetGameMode(), GetReplayMode());
}

CTitle::~CTitle() {
    intro_->Unload();
    backdrop_.Release();
    gear_.Release();
    for (TextureHandle texture : menuTextures_) {
        if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
    }
    layout_.Clear();
}

void CTitle::Enter(SceneId previous) {
    switch (previous) {
        case kSceneLogo:
            introState_ = kIntroPlaying;
            intro_->Update();  // prepares and starts the intro's music
            break;
        case kSceneEnding:
            // The main menu stays back after the ending: Animate slides it in only in kMenuShown,
            // and while endMenuArmed_ is set UpdateMenu does nothing but wait for the end menu.
            ShowDecorations();
            introState_ = kIntroOver;
            endMenuArmed_ = 1;
            break;
        case kSceneOpening:
        case kSceneSelectScenario:
            introState_ = kMenuShown;  // the title music plays on
            break;
        default:
            StartMusicAsync(kTitleMusicPath);
            introState_ = kMenuShown;
            break;
    }
    // Follows the switch so that it applies whatever the previous scene was: a network session
    // ends on return to the title, and menus hidden by Leave show again.
    DeleteNetworkSession();
    HideMenus(false);
}

void CTitle::Leave(SceneId /*next*/) {
    // A menu that started the change (a replay browser, say) comes back with the title.
    if (IsMenuOpen()) HideMenus(true);
}

SceneId CTitle::Update() {
    Animate();
    // A copy, so this pass keeps the values it started with after the request is cleared.
    const SceneRequest request = *GetSceneRequest();
    switch (request.scene) {
        // A request for the title while in the title closes the top menu. The switch is then left
        // by break, so with no other menu open the main menu runs in this same update.
        case kSceneTitle:
            PopMenu();
            ClearSceneRequest();  // also when no menu was left to withdraw it
            StartMusicAsync(kTitleMusicPath);
            break;
        case kSceneLoading:
            // The results menu prepares its one story stage itself.
            if (request.mode != kGameModeStoryStage) StartBattle(ReplayGameMode(), kReplayPlayback);
            StopMusic(kMusicFadeMs, 0);
            return kSceneLoading;
        case kSceneSelectHost:
            StartBattle(kGameModeNetworkHost, kReplayRecording);
            return kSceneSelectHost;
        case kSceneSelectClient:
            StartBattle(kGameModeNetworkClient, kReplayRecording);
            return kSceneSelectClient;
        case kSceneLoadingWatch:
            StartBattle(kGameModeSpectator, kReplayPlayback);
            return kSceneLoadingWatch;
        default:
            break;
    }
    // An open menu keeps the title's own menu from reading input, while Animate above has already
    // moved the backdrop.
    if (IsMenuOpen()) return kSceneTitle;
    return UpdateMenu();
}

// Goes through its stages in order, and each returns early until it is done: end menu, intro,
// slide-in, notices, and at last the cursor.
SceneId CTitle::UpdateMenu() {
    if (endMenuArmed_) {
        // Counted up before the comparison, so without a press the end menu opens on update
        // kEndMenuDelay + 1.
        ++endMenuCounter_;
        // Confirm, the third button or Esc; cancel is not among them.
        if (endMenuCounter_ > kEndMenuDelay || IsMenuConfirmPressed() || IsMenuButton3Pressed() ||
            IsKeyJustPressed(platform::kKeyEscape, false, false, false)) {
            PlaySoundEffect(kSoundSelectionStart);
            if (std::unique_ptr<Menu> menu = MakeSceneMenu(SceneMenu::kEnd))
                PushMenu(std::move(menu));
            // Disarmed even if no menu could be made; the next updates then go on to the confirm
            // check that brings up the main menu.
            endMenuArmed_ = 0;
        }
        return kSceneTitle;
    }
    // Checked before the intro is advanced, so a confirm press ends the intro without another step
    // of it. The menu must still slide in before a press can choose an entry.
    if (introState_ != kMenuShown && IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundSelectionStart);
        ShowDecorations();
        introState_ = kMenuShown;
    }
    // An intro that runs out does not bring up the menu: kIntroOver waits for a confirm press.
    if (introState_ == kIntroPlaying && !intro_->Update()) {
        ShowDecorations();
        introState_ = kIntroOver;
    }
    if (introState_ != kMenuShown || slideIn_ < kSlideInFrames) return kSceneTitle;
    if (UpdateNotice()) return kSceneTitle;
    if (cursor_.Step()) PlaySoundEffect(kSoundTitleCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundSelectionStart);
        return CarryOutEntry(cursor_.index);
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        // Cancel only moves the cursor to the quit entry; leaving the game takes a confirm in a
        // later update.
        cursor_.index = kTitleQuitEntry;
    }
    return kSceneTitle;
}

// What start-up found for the player (a damaged profile or progress file replaced by a
// fresh one) is shown as the menu appears, one notice after another, each until confirmed
// or cancelled; the menu waits meanwhile.
bool CTitle::UpdateNotice() {
    MessageWindow* window = GetMessageWindow();
    if (noticeShown_) {
        if (window->PollInfo() == MessageWindow::kNoAnswer) return true;
        window->Hide();
        noticeShown_ = false;
        // Still true in the call that closes the window, so the press that answered the notice
        // does not also choose a menu entry.
        return true;
    }
    std::string text;
    if (!TakePlayerNotice(&text)) return false;
    window->ShowInfo(text.c_str());
    noticeShown_ = true;
    return true;
}

SceneId CTitle::CarryOutEntry(int entry) {
    const TitleEntry& action = GetTitleEntry(entry);
    // An entry with a menu stays in the title even when that menu has no maker. The quit entry has
    // neither menu nor game mode, so it skips StartBattle and returns -1.
    if (action.menu != SceneMenu::kNone) {
        if (std::unique_ptr<Menu> menu = MakeSceneMenu(action.menu)) PushMenu(std::move(menu));
        return kSceneTitle;
    }
    if (action.gameMode >= 0) StartBattle(action.gameMode, action.replayMode);
    return action.next;
}

void CTitle::ShowDecorations() {
    for (int32_t id : kDecorations) {
        CDesignObjectBase* object = nullptr;
        if (layout_.GetObject(&object, id)) object->visible = 1;
    }
}

// Sets the offset instead of adding to it, so Animate can pass the full displacement each frame
// without it piling up.
void CTitle::OffsetObject(int32_t id, float x) {
    CDesignObjectBase* object = nullptr;
    if (layout_.GetObject(&object, id)) object->offset_x = x;
}

void CTitle::Animate() {
    if (introState_ == kMenuShown) {
        const float target = static_cast<float>(cursor_.index) * rowHeight_;
        // Covers a fifth of the remaining distance each frame: with a target of 200 the gear goes
        // from 0 to 40, 72 and 97.6, slowing as it nears the row.
        gearOffset_ = 0.2f * target + 0.8f * gearOffset_;
        CDesignObjectBase* value = nullptr;
        if (layout_.GetObject(&value, kGearValue)) value->offset_y = gearOffset_;
        ++slideIn_;
        // The slide follows the square of the elapsed share. Halfway ease is 0.25, which puts the
        // menu at -120 on its way from -160 to 0 and the first two decorations at 20 on their way
        // from 0 to 80. Past kSlideInFrames it stays at 1, so they rest at their end positions.
        float ease = 1.0f;
        if (slideIn_ <= 0) {
            ease = 0.0f;
        } else if (slideIn_ < kSlideInFrames) {
            const float part = static_cast<float>(slideIn_) / kSlideInFrames;
            ease = part * part;
        }
        ShowDecorations();
        OffsetObject(kDecorations[0], kDecorationSlide * ease);
        OffsetObject(kDecorations[1], kDecorationSlide * ease);
        OffsetObject(kDecorations[2], (ease - 1.0f) * kMenuSlide);
        OffsetObject(kMenuAnchor, (ease - 1.0f) * kMenuSlide);
    }
    ++frame_;
    backdrop_.Step(frame_);
}

bool CTitle::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    // The flag is set only after BeginScene has succeeded, so a failed first frame leaves the
    // preparation to the next one.
    if (!drawStatesPrepared_) {
        const auto states = TitleDrawStates();
        renderer->PrepareDrawStates(states.data(), states.size());
        drawStatesPrepared_ = true;
    }
    renderer->SetFilter(platform::filter::kLinear);
    backdrop_.Draw(layout_);
    const float gearX = Anchor(layout_, kGearAnchor, &CDesignObjectBase::position_x);
    const float gearY = Anchor(layout_, kGearAnchor, &CDesignObjectBase::position_y);
    // The rotation depends on the offset alone, so the gear seems to roll: 40 pixels down turn it
    // by 48 degrees, and the way back undoes that.
    gear_.sprite.rotation = gearOffset_ * kGearDegreesPerPixel;
    // The black copy, 4 pixels to the right and down, is the shadow and goes first so that the
    // gear covers it. White then restores the picture's own colours.
    gear_.sprite.SetColor(0xFF000000u);
    gear_.Draw(gearX + 4.0f, gearY + 4.0f + gearOffset_);
    gear_.sprite.SetColor(0xFFFFFFFFu);
    gear_.Draw(gearX, gearY + gearOffset_);
    layout_.Draw();
    DrawMenu();
    // Comes after the backdrop, the layout and the menu, so that the intro lies on top of them.
    if (introState_ == kIntroPlaying) intro_->Draw();
    renderer->SetFilter(platform::filter::kPoint);
    if (noticeShown_) GetMessageWindow()->Draw();
    renderer->EndScene();
    return true;
}

void CTitle::DrawMenu() {
    CDesignObjectBase* anchor = nullptr;
    if (!layout_.GetObject(&anchor, kMenuAnchor)) return;
    // Adding offset_x makes the rows follow the slide that Animate gives the anchor.
    const float x = anchor->position_x + anchor->offset_x;
    const float y = anchor->position_y;
    if (menuTextures_[0] != 0) {
        for (int row = 0; row < kTitleEntryCount; ++row) {
            menuRows_[0].DrawCell(x, y + static_cast<float>(row) * rowHeight_, 0, row);
        }
    }
    // Drawn second, over the plain row at the same place: with rows of 40, row 3 lies 120 below
    // the anchor.
    if (menuTextures_[1] != 0) {
        const int row = cursor_.index;
        menuRows_[1].DrawCell(x, y + static_cast<float>(row) * rowHeight_, 0, row);
    }
}
