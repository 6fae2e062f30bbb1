#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/tile.h"
#include "engine/text/text_style.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/menu_save_wait.h"
#include "frontend/playerdata/card_list.h"

class CDesignObjectBase;
class Profile;

// The style the editor draws card descriptions in: 14-pixel interface font, outlined,
// wrapped at the texture's right edge, a line every 16 pixels.
TextStyle DeckEditTextStyle();

// Edits the four decks a profile keeps for one character: the card list in five modes with
// the copies owned, the current deck's grid and the selected card's information. Copies are
// added up to those owned and four of a card; the four decks reach the profile file only
// when each holds exactly 20 cards and the player answers yes.
class CProfileDeckEdit : public Menu {
  public:
    static constexpr int kListRows = 15;
    static constexpr int kListRowHeight = 16;
    // The seat under the list, the layout's first object: drawn over the portrait and under
    // the cursor and the rows.
    static constexpr int32_t kListSeatObject = 150;
    static constexpr int kEscKeyCode = 1;
    static constexpr int kClearDeckKeyCode = 59;  // F1
    // The texture the selected card's description is drawn into.
    static constexpr int kCardTextWidth = 220;
    static constexpr int kCardTextHeight = 256;

    // portrait: the character grid's picture drawn behind the editor (not owned; may be null).
    CProfileDeckEdit(Profile* profile, int character, CSprite* portrait);
    ~CProfileDeckEdit() override;

    bool Update() override;
    void Draw() override;

    void SelectDeck(int slot);
    void SetListMode(int mode);
    void RefreshCardInfo();
    void ShowCardInfo(const CardData& card);
    // Owned copies of the card at a list index.
    int GetOwnedCount(int index) const;
    // Where the top-left corner of the description texture stands on screen (once a card
    // has been shown).
    void GetCardTextTopLeft(float* x, float* y) const;

    Profile* profile;
    int character;
    CSprite* portrait;
    CDesignBase layout;
    CDesignObjectBase* listBar = nullptr;      // object 100
    CDesignObjectBase* listSeat = nullptr;     // object 150
    CDesignObjectBase* countAnchor = nullptr;  // object 106
    CDesignObjectBase* gridAnchor = nullptr;   // object 121
    CDesignObjectBase* kindLabel = nullptr;    // object 124
    CDesignObjectBase* spellLabel = nullptr;   // object 123
    CDesignObjectBase* modeMarkers[kDeckListModeCount] = {};
    CDesignObjectBase* slotIndicators[5] = {};
    CDesignObjectBase* costNumber = nullptr;
    CDesignObjectBase* countComplete = nullptr;    // object 1001
    CDesignObjectBase* countIncomplete = nullptr;  // object 1002
    TextureHandle cardTextTexture = 0;
    CSprite cardText;
    CSprite cardImage;
    TextureHandle digitTexture = 0;
    CTile digits;
    TextureHandle nameTexture = 0;
    CSprite characterName;
    TextureHandle slotIconTexture = 0;
    CTile slotIcons;
    CardList cards;
    DeckMap* currentDeck = nullptr;
    DeckMap decks[kProfileDeckSlots];
    std::vector<DeckListEntry> list;
    int8_t selectedCost = 0;
    int8_t deckCount = 0;
    MenuCursor listCursor;
    MenuCursor modeCursor;
    MenuCursor slotCursor;
    uint8_t listMode = 0;
    uint8_t noticeUp = 0;
    uint8_t questionUp = 0;
    uint8_t copyEdit = 0;
    uint8_t deckRow = 0;
    GuideBar guides[5];
    // The profile's write the editor waits for, drawn, before it closes, and the decks the
    // profile held before, put back should the write fail.
    MenuSaveWait save;
    CardDeck decksBeforeSave[kProfileDeckSlots];

  private:
    void LoadLayout();
    void BuildDigits();
    void AskToSave();
    void AnswerQuestion(int answer, bool* open);
    // Takes the decks into the profile and queues its write.
    void Save();
    // False once the write has succeeded (the editor closes); a failed write restores the
    // profile's decks and puts up the notice.
    bool WaitForSave();
    void UpdateDeckRow();
    void UpdateList();
    void UpdateCopies(uint16_t card, int owned);
    const CardData* FindCard(int32_t id) const;
    // The card information's origin: the deck grid, the card's picture, name and
    // description are drawn from it.
    float InfoX() const;
    float InfoY() const;
    void DrawDeckGrid(float baseX, float baseY);
    void DrawListRows();
    void DrawCardName(const CardData& card, float x, float y, float width);
};
