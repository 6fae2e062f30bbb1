#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/effect_manager.h"
#include "effects/select_object.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/character_select/select_lists.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/scenes/scene_base.h"

class CInputManager;
struct MatchSettings;

// The versus selection screen (scene 3): each player picks a fighter from the roster strip,
// then a palette and one of four decks; once both are ready the stage and music panel
// rises, and its confirmation writes the match settings and goes to the loading scene.
// Game thread only.
class CSelect : public CSceneBase {
  public:
    // Selection states of a player.
    enum : uint8_t { kChoosingCharacter = 0, kChoosingDeck = 1, kPickingDeck = 2, kReady = 3 };
    static constexpr int kDeckCount = 4;
    static constexpr int kRandomDeckEntry = 4;
    static constexpr int kPaletteCount = 8;

    CSelect();
    ~CSelect() override;
    CSelect(const CSelect&) = delete;
    CSelect& operator=(const CSelect&) = delete;

    SceneId Update() override;
    bool Render() override;
    void Enter(SceneId previous) override;
    void Leave(SceneId next) override;

    // The per-frame selection step the update ends with (the network variants call it once
    // per released input pair).
    SceneId Animate();

    // What tests and drivers read.
    int Phase() const { return phase_; }
    uint8_t State(int player) const { return players_[player].state; }
    const SelectLists& Lists() const { return lists_; }
    const CInputManager* PlayerInput(int player) const { return players_[player].input; }
    int StageCursor() const { return stageCursor_.index; }
    int MusicCursor() const { return musicCursor_.index; }
    int PanelLevel() const { return panelLevel_; }

  protected:
    struct Player {
        CInputManager* input = nullptr;
        uint8_t state = kChoosingCharacter;
        uint8_t randomDeck = 0;
        MenuCursor characterCursor;
        MenuCursorPair deckAndPalette;  // first: the deck (horizontal), second: the palette
        uint8_t shown = 0;
        uint8_t asksToLeave = 0;
        TextureHandle portraitTexture = 0;
        CSprite portrait;
        TextureHandle circleTexture = 0;
        CSprite circle;
        CEffectManager<CSelectObject> stands;
        CSelectObject* stand = nullptr;
        CSprite* nameSprite = nullptr;
        int nameCounter = 0;
        int randomCounter = 0;
        int standCounter = 0;
        int panelCounter = 0;
        int deckIconCounter = 0;
        float moverOffset = 0.0f;

        MenuCursor& DeckCursor() { return deckAndPalette.first; }
        MenuCursor& PaletteCursor() { return deckAndPalette.second; }
    };

    SceneId UpdatePlayers();
    void UpdatePlayer(int player);
    void SetPortrait(int player, uint32_t character);
    void LoadStand(int player, uint32_t character, int palette, bool reloadCircle);
    SceneId UpdateStageMusic();
    void ResolveSelection();
    void DrawStagePanel();

    // A player's third button opens the selection menu, once it exists; true when it did.
    bool OpenSelectMenu();
    // Binds each player's input for this frame and refills the scene cluster.
    void AssignInputs();
    void BindCursors(int player);
    void AnimateValues();
    // The palette index after the clash rule: moved on by direction (+1, -1; 0 stays) while
    // the other player, out of its character choice, wears that palette of the same fighter.
    int ResolvePaletteClash(int player, int index, int direction) const;
    // Whether a fighter module exists for the roster id (the others are shown greyed).
    static bool IsPlayable(uint32_t character);
    // Back to the character choice: a random pick shows the fighter under the cursor again.
    void RestoreCursorCharacter(int player);
    void EnterReadyPose(int player);

    void LoadArt();
    void DrawMainPicture();
    void DrawPlayer(int player);
    void DrawDeckIcons(int player, float push);
    void DrawRosterStrip();

    SelectLists lists_;
    bool network_ = false;
    MatchSettings* match_ = nullptr;
    Player players_[2];
    CInputManagerCluster cluster_;
    bool secondDeviceBound_ = false;
    int phase_ = 0;
    bool drawStatesPrepared_ = false;
    int introCounter_ = 15;
    float backdropOffsets_[2] = {};

    // The stage and music panel.
    MenuCursor stageCursor_;
    MenuCursor musicCursor_;
    int panelLevel_ = 0;
    int swingCounter_ = 0;
    float swing_ = 0.0f;
    float swingAmplitude_ = 0.0f;

    // Art.
    CDesignBase layout_;
    CDesignBase panelLayout_;
    float stripCellWidth_ = 0.0f;
    float stripStart_ = 0.0f;
    std::vector<TextureHandle> textures_;  // every texture below, released together
    std::vector<CSprite> nameSprites_;     // per character id 0 to 21
    std::vector<CSprite> stripCells_;      // per roster entry, the random one excluded
    CSprite wheels_[2];
    CSprite deckIcons_[kDeckCount + 1];
    std::vector<CSprite> stagePictures_;  // per stage list entry
    std::vector<CSprite> stageNames_;
    std::vector<CSprite> musicNames_;  // per music list entry
    GuideBar guides_[2];
};
