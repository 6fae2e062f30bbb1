/*
 * Builds the character select screen and steps its choices and animation. The constructor fixes
 * the lists and loads the shared pictures to match them; Enter then ties the screen to the match
 * settings, inputs and cursors, and has to come before Update because the steps read those
 * settings. Update hands out the input devices and calls Animate, which moves the counters and
 * runs either the player phase or the stage phase. Render later turns the same counters into
 * positions and alphas.
 */
#include "frontend/character_select/select_scene.h"

#include <algorithm>
#include <cstdio>

#include "battle/match_settings.h"
#include "engine/core/cos_table.h"
#include "engine/image/palette.h"
#include "engine/image/palette_file.h"
#include "engine/input/input_manager.h"
#include "engine/render/texture_manager.h"
#include "frontend/character_select/select_art.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/system/game_system.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "platform/key_codes.h"

namespace {

constexpr char kSelectMusic[] = "data/bgm/select.ogg";
constexpr uint8_t kPaletteDepth = 16;
constexpr float kScreenWidth = 640.0f;
// Where the roster cursor movers start: far off either side, so they roll in.
constexpr float kMoverStart[2] = {3200.0f, -2560.0f};
constexpr int kCounterTop = 15;

int StepUp(int counter) {
    return std::min(counter + 1, kCounterTop);
}

int StepDown(int counter) {
    return std::max(counter - 1, 0);
}

// Looks at no more than limit entries, which lets the roster search leave out the random entry at
// its end. Gives -1 when the value is absent; the callers turn that into position 0.
int PositionOf(const std::vector<int>& list, int value, int limit) {
    for (int i = 0; i < limit && i < static_cast<int>(list.size()); ++i) {
        if (list[i] == value) return i;
    }
    return -1;
}

}  // namespace

// The lists have to exist before LoadArt, which sizes the sprite vectors by them and centres the
// roster strip.
CSelect::CSelect() {
    INetworkSession* session = GetNetworkSession();
    network_ = session != nullptr;
    lists_ = BuildSelectLists(IsLimitedDataMode(), network_, *GetScoreData());
    const int32_t mode = GetGameMode();
    players_[0].shown = 1;
    players_[1].shown = mode != kGameModeStory && mode != kGameModeArcade;
    for (int player = 0; player < 2; ++player) {
        // These sprites belong to the session or the profile and are only borrowed, so the
        // destructor does not release them.
        players_[player].nameSprite =
            network_ ? session->GetPlayerNameSprite(player) : &GetProfile(player)->nameSprite;
    }
    LoadArt();
    const bool networked_mode = mode == kGameModeNetworkHost || mode == kGameModeNetworkClient;
    guides_[0].Load(networked_mode ? kGuideCharactersNetwork : kGuideCharacters);
    guides_[1].Load(networked_mode ? kGuideStageNetwork : kGuideStage);
    // Starts the slide-in of plates and decorations. Enter does not set it again, so entering the
    // same scene object a second time does not replay it.
    introCounter_ = kCounterTop;
}

CSelect::~CSelect() {
    for (Player& player : players_) {
        player.stands.Unload();
        // Portraits and circles are exchanged during the selection, so each player holds its own
        // handle and these are kept out of textures_. A texture in both places would be released
        // twice.
        if (player.portraitTexture) GetTextureManager()->ReleaseTexture(player.portraitTexture);
        if (player.circleTexture) GetTextureManager()->ReleaseTexture(player.circleTexture);
    }
    for (TextureHandle texture : textures_) GetTextureManager()->ReleaseTexture(texture);
    layout_.Clear();
    panelLayout_.Clear();
}

void CSelect::LoadArt() {
    layout_.Load(kCharacterLayoutPath);
    for (int id : kShownAtConstruction) ShowObject(&layout_, id);
    panelLayout_.Load(kStagePanelLayoutPath);
    for (int id : kStagePanelFrame) ShowObject(&panelLayout_, id);

    char path[96];
    // Indexed by character id and therefore sized for every id, while the strip cells, stage
    // pictures and music names below are indexed by list position.
    nameSprites_.resize(kCharacterPictureCount);
    for (int id : lists_.roster) {
        std::snprintf(path, sizeof(path), kNamePicture, id);
        textures_.push_back(LoadSprite(&nameSprites_[id], path, Pivot::kTopLeft));
    }
    stripCells_.resize(lists_.RosterCount());
    for (int i = 0; i < lists_.RosterCount(); ++i) {
        std::snprintf(path, sizeof(path), kStripCellPicture, lists_.roster[i]);
        textures_.push_back(LoadSprite(&stripCells_[i], path, Pivot::kTopLeft));
    }
    stripCellWidth_ = stripCells_.empty() ? 0.0f : stripCells_[0].width;
    // Centres the strip using the width of the first cell for all of them: 20 cells of width 24
    // would take 480 and start at 80.
    stripStart_ = (kScreenWidth - stripCellWidth_ * lists_.RosterCount()) / 2.0f;
    for (int player = 0; player < 2; ++player) {
        std::snprintf(path, sizeof(path), kWheelPicture, player + 1);
        textures_.push_back(LoadSprite(&wheels_[player], path, Pivot::kCentre));
    }
    int width = 0;
    int height = 0;
    TextureHandle icons = 0;
    GetTextureManager()->LoadTexture(&icons, kDeckIconPicture, &width, &height);
    // The deck icons share this one texture, so it is recorded once for release.
    textures_.push_back(icons);
    // Runs up to and including kDeckCount, because the random entry has an icon behind those of
    // the decks. Cell 2 is cut from x = 64.
    for (int cell = 0; cell <= kDeckCount; ++cell) {
        deckIcons_[cell].SetupTopLeft(icons, cell * kDeckIconSize, 0, kDeckIconSize, kDeckIconSize);
    }
    stagePictures_.resize(lists_.stages.size());
    stageNames_.resize(lists_.stages.size());
    for (size_t i = 0; i < lists_.stages.size(); ++i) {
        std::snprintf(path, sizeof(path), kStagePicture, lists_.stages[i]);
        textures_.push_back(LoadSprite(&stagePictures_[i], path, Pivot::kTopLeft));
        std::snprintf(path, sizeof(path), kStageNamePicture, lists_.stages[i]);
        textures_.push_back(LoadSprite(&stageNames_[i], path, Pivot::kTopLeft));
    }
    musicNames_.resize(lists_.music.size());
    for (size_t i = 0; i < lists_.music.size(); ++i) {
        std::snprintf(path, sizeof(path), kMusicNamePicture, lists_.music[i]);
        textures_.push_back(LoadSprite(&musicNames_[i], path, Pivot::kTopRight));
    }
}

// Prepares a new selection from the match settings, so that the cursors start on the choices
// stored there. Each player begins again at choosing a character, whatever state the screen was
// left in.
void CSelect::Enter(SceneId /*previous*/) {
    match_ = GetMatchSettings();
    StartMusicAsync(kSelectMusic);
    cluster_.ClearMembers();
    for (int p = 0; p < 2; ++p) {
        Player& player = players_[p];
        player.input = GetPlayerInput(p);
        if (player.input) cluster_.AddMember(player.input);
        player.characterCursor.InitHorizontal(player.input, lists_.RosterCount(), 0);
        // One entry more than there are decks, for the random one.
        player.DeckCursor().InitHorizontal(player.input, kDeckCount + 1, 0);
        player.PaletteCursor().InitVertical(player.input, kPaletteCount, 0);
        player.randomDeck = 0;
        player.state = kChoosingCharacter;

        PlayerSettings& settings = match_->players[p];
        // The flag outranks the stored slot, so the cursor returns to the random entry and not to
        // the deck that was drawn. It is cleared here and so takes effect once.
        if (match_->deckPickedAtRandom[p]) {
            player.DeckCursor().index = kRandomDeckEntry;
            match_->deckPickedAtRandom[p] = 0;
        } else {
            // Limits a stored slot to the last cursor entry; the remainder below does the same job
            // for the palette.
            player.DeckCursor().index = std::min<int>(settings.deckSlot, kRandomDeckEntry);
        }
        player.PaletteCursor().index = settings.palette % kPaletteCount;
        const int position =
            PositionOf(lists_.roster, static_cast<int>(settings.character), lists_.RosterCount());
        // A character missing from the roster, or the random one, which the search leaves out,
        // puts the cursor on the first entry.
        player.characterCursor.index = std::max(position, 0);
        match_->characterPickedAtRandom[p] = 0;
        player.moverOffset = kMoverStart[p];
    }
    phase_ = 0;
    // Both cursors read the cluster, which gathers the inputs of both players, so either player
    // can move them.
    stageCursor_.InitVertical(&cluster_, lists_.StageCount(), 0);
    musicCursor_.InitHorizontal(&cluster_, lists_.MusicCount(), 0);
    // A stage drawn at random is not looked up, so the cursor does not land on it; the music below
    // is treated the same way.
    if (!match_->stagePickedAtRandom) {
        stageCursor_.index =
            std::max(PositionOf(lists_.stages, match_->stage, lists_.StageCount()), 0);
    }
    if (!match_->musicPickedAtRandom) {
        musicCursor_.index =
            std::max(PositionOf(lists_.music, match_->music, lists_.MusicCount()), 0);
    }
    match_->difficulty = GetConfigData()->difficulty;
    for (int p = 0; p < 2; ++p) SetPortrait(p, match_->players[p].character);

    ShowObject(&layout_, kPlateObjects[0]);
    const int32_t mode = GetGameMode();
    // Against the computer and in practice player 2 is shown, but without a name plate.
    if (players_[1].shown && mode != kGameModeVersusComputer && mode != kGameModePractice) {
        ShowObject(&layout_, kPlateObjects[1]);
    }
}

void CSelect::Leave(SceneId /*next*/) {
    CloseVisibleMenus();
}

SceneId CSelect::Update() {
    // An open menu stops the whole screen: no device is assigned and nothing animates. Only a
    // request for the title passes through.
    if (IsMenuOpen()) return GetSceneRequest()->scene == kSceneTitle ? kSceneTitle : kSceneSelect;
    if (OpenSelectMenu()) return kSceneSelect;
    if (IsKeyJustPressed(platform::kKeyEscape, false, false, false)) return kSceneTitle;
    AssignInputs();
    // Rebuilt on each update, because AssignInputs may just have moved a device from one player to
    // the other.
    cluster_.ClearMembers();
    for (const Player& player : players_) {
        if (player.input) cluster_.AddMember(player.input);
    }
    return Animate();
}

// The first player whose menu button reads 1 opens the menu. True makes Update skip the step, so
// the same press does not reach the selection; without a menu the step goes on as usual.
bool CSelect::OpenSelectMenu() {
    constexpr int kMenuButton = 2;
    for (const Player& player : players_) {
        if (!player.input || player.input->GetButton(kMenuButton) != 1) continue;
        std::unique_ptr<Menu> menu = MakeSceneMenu(SceneMenu::kSelect);
        if (!menu) return false;
        PlaySoundEffect(kSoundMenuConfirm);
        PushMenu(std::move(menu));
        return true;
    }
    return false;
}

// Decides on each update which device drives which player. In versus play each player gets a
// device if a second one can be bound; in the other modes the first device serves both in turn.
void CSelect::AssignInputs() {
    const int32_t mode = GetGameMode();
    CInputManager* first = GetPlayerInput(0);
    CInputManager* second = GetPlayerInput(1);
    uint8_t& state1 = players_[0].state;
    uint8_t& state2 = players_[1].state;
    // One device for both: player 1 chooses first, player 2 once player 1 is ready.
    const auto share_first_device = [&] {
        // Both conditions hold while player 1 is ready and player 2 still chooses a character, so
        // a cancel then brings player 1 back. Once player 2 has moved on to the deck, player 1
        // loses the device and a cancel affects player 2 alone.
        players_[0].input = state2 == kChoosingCharacter ? first : nullptr;
        players_[1].input = state1 == kReady ? first : nullptr;
    };
    if (mode == kGameModeVersusPlayer) {
        // A lost second device clears the flag, and binding is then tried again on each update
        // until one is found.
        if (secondDeviceBound_ && !second) secondDeviceBound_ = false;
        if (!secondDeviceBound_) {
            AssignInputDevice(1, true);
            second = GetPlayerInput(1);
            secondDeviceBound_ = second != nullptr;
        }
        if (secondDeviceBound_) {
            players_[0].input = first;
            players_[1].input = second;
        } else if (GetPlayerDevice(0) & 0x80) {
            share_first_device();
        } else {
            players_[0].input = first;
            players_[1].input = nullptr;
        }
    } else {
        share_first_device();
        // Sharing gives neither player a device here: player 1 would need player 2 to be choosing
        // a character, and player 2 would need player 1 to be ready. Putting player 2 back to
        // choosing resolves this.
        if (state1 == kChoosingCharacter && state2 == kReady) {
            players_[0].input = first;
            players_[1].input = nullptr;
            state2 = kChoosingCharacter;
        }
    }
    for (int p = 0; p < 2; ++p) BindCursors(p);
}

// Has to follow each change of a player's input, or a cursor would keep reading the counter of a
// device its player no longer has. A player without input gets null counters.
void CSelect::BindCursors(int p) {
    Player& player = players_[p];
    const CInputManager* input = player.input;
    player.characterCursor.counter = input ? input->GetHorizontalCounter() : nullptr;
    player.DeckCursor().counter = input ? input->GetHorizontalCounter() : nullptr;
    player.PaletteCursor().counter = input ? input->GetVerticalCounter() : nullptr;
}

// One step of the screen, shared by local and network play; the network screen calls it once per
// released input pair and bypasses the device assignment of Update. The values move before the
// choices are handled, so a change of state shows in the counters from the next step on.
SceneId CSelect::Animate() {
    guides_[0].shown = phase_ == 0;
    guides_[1].shown = phase_ == 1;
    for (GuideBar& guide : guides_) guide.UpdateFade();
    for (Player& player : players_) player.stands.UpdateAll();
    AnimateValues();
    return phase_ == 0 ? UpdatePlayers() : UpdateStageMusic();
}

void CSelect::AnimateValues() {
    for (int p = 0; p < 2; ++p) {
        Player& player = players_[p];
        const bool random = match_->players[p].character == kRandomCharacter;
        // Covers a fifth of the remaining distance per step, fast at first and then slowing. From
        // 3200 towards a target of 100 the first step gives 2560 + 20 = 2580.
        player.moverOffset = 0.8f * player.moverOffset +
                             0.2f * (stripStart_ + stripCellWidth_ * player.characterCursor.index);
        player.nameCounter = StepDown(player.nameCounter);
        player.randomCounter =
            random ? StepUp(player.randomCounter) : StepDown(player.randomCounter);
        // At 15 the figure is out of view, so it stays away while a character is being chosen and
        // after a random pick, and comes in once a character is confirmed.
        player.standCounter = player.state == kChoosingCharacter || random
                                  ? StepUp(player.standCounter)
                                  : StepDown(player.standCounter);
        // Only choosing a deck brings the deck and palette panels in; in the other states they
        // move back out, the deck panel 256 to the left and the palette panel 144 vertically.
        player.panelCounter = player.state == kChoosingDeck ? StepDown(player.panelCounter)
                                                            : StepUp(player.panelCounter);
        player.deckIconCounter = player.state == kPickingDeck ? StepUp(player.deckIconCounter)
                                                              : StepDown(player.deckIconCounter);
        const float panel = SelectEase(player.panelCounter);
        SetObjectOffset(&layout_, kMoverObjects[p], player.moverOffset, 0.0f);
        SetObjectOffset(&layout_, kDeckPanelObjects[p], -256.0f * panel, 0.0f);
        SetObjectOffset(&layout_, kPalettePanelObjects[p], 0.0f,
                        (p == 0 ? 144.0f : -144.0f) * panel);
    }
    // Lowered before use, so the first step already eases from 14: 256 * 196 / 225 puts the plates
    // about 223 to the right.
    introCounter_ = std::max(introCounter_ - 1, 0);
    const float intro = SelectEase(introCounter_);
    for (int p = 0; p < 2; ++p) {
        SetObjectOffset(&layout_, kPlateObjects[p], 256.0f * intro, 0.0f);
        SetObjectOffset(&layout_, kSideDecorations[p], 192.0f * intro, 0.0f);
    }
    SetObjectOffset(&layout_, kTopDecoration, 0.0f, -32.0f * intro);
    // The backdrops scroll in opposite directions and their offsets stay within 0 to 640: 0 goes
    // to -0.5 and wraps to 639.5. DrawMainPicture needs this range, since its second copy fills
    // only the one screen width to the left.
    backdropOffsets_[0] -= 0.5f;
    if (backdropOffsets_[0] < 0.0f) backdropOffsets_[0] += kScreenWidth;
    backdropOffsets_[1] += 0.5f;
    if (backdropOffsets_[1] > kScreenWidth) backdropOffsets_[1] -= kScreenWidth;
    for (int i = 0; i < 2; ++i) SetObjectOffset(&layout_, kBackdrops[i], backdropOffsets_[i], 0.0f);

    if (phase_ == 1) {
        panelLevel_ = std::min(panelLevel_ + 15, 255);
    } else if (panelLevel_ >= 0) {
        panelLevel_ -= 15;
    }
    if (swingCounter_ > 0) {
        const int c = swingCounter_--;
        // Half a cosine wave eases the rows to rest: a counter of 11 gives the full amplitude, 6
        // gives 90 degrees and half of it, and 1 gives exactly 0.
        swing_ = (1.0f - CosDegInt(18 * (c - 1))) / 2.0f * swingAmplitude_;
    }
}

// Restarts the name's slide for any character, then exchanges the portrait. The random one returns
// early and keeps the old portrait loaded, because DrawPlayer still slides it out.
void CSelect::SetPortrait(int p, uint32_t character) {
    Player& player = players_[p];
    player.nameCounter = kCounterTop;
    if (character == kRandomCharacter) return;
    if (player.portraitTexture) GetTextureManager()->ReleaseTexture(player.portraitTexture);
    char path[96];
    std::snprintf(path, sizeof(path), kPortraitPicture, static_cast<int>(character));
    player.portraitTexture = LoadSprite(&player.portrait, path, Pivot::kTopLeft);
}

// Loads the standing figure in the given palette. With reloadCircle set it belongs to a newly
// confirmed character and starts from the beginning; otherwise only the palette changed, and the
// pose is carried over so the animation does not jump. The random character has no figure and
// leaves the current one alone.
void CSelect::LoadStand(int p, uint32_t character, int palette, bool reloadCircle) {
    if (character == kRandomCharacter) return;
    Player& player = players_[p];
    char path[128];
    int16_t part = 0;
    int16_t frame = 0;
    if (reloadCircle) {
        if (player.circleTexture) GetTextureManager()->ReleaseTexture(player.circleTexture);
        std::snprintf(path, sizeof(path), kCirclePicture, static_cast<int>(character));
        player.circleTexture = LoadSprite(&player.circle, path, Pivot::kCentre);
    } else if (player.stand) {
        // The pose has to be read before Unload, as the figure was created by stands and must not
        // be used after it.
        part = player.stand->part;
        frame = player.stand->frame;
    }
    player.stands.Unload();
    player.stand = nullptr;
    const char* folder = GetCharacterFolderName(static_cast<int>(character));
    std::snprintf(path, sizeof(path), "data/character/%s/palette%03d.bmp", folder, palette);
    // Fills the shared current palette before the pattern is loaded; keep this order. Palette 2 is
    // read from a file name ending in palette002.bmp.
    LoadPaletteFile(path, &GetCurrentPalette(), kPaletteDepth);
    std::snprintf(path, sizeof(path), kStandPattern, folder);
    player.stands.Load(path, 1);
    CDesignObjectBase* anchor = FindObject(layout_, kFigureAnchors[p]);
    const float x = anchor ? anchor->position_x : 0.0f;
    const float y = anchor ? anchor->position_y : 0.0f;
    player.stand = player.stands.Create(0, x, y, 1, 0, nullptr);
    // Create may give null, so the pose is restored only on an existing figure; DrawPlayer makes
    // the same check before drawing.
    if (player.stand && !reloadCircle) {
        player.stand->GotoPart(part);
        player.stand->SetFrame(frame);
    }
}
