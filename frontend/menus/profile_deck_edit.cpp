/*
 * Edits a character's profile decks on working copies. The constructor loads the slots into maps;
 * the copy and clear steps change those maps and the running deckCount, and Save writes them to
 * the profile once the player has agreed and the decks have passed the completeness check. Update
 * handles one state per frame, in the order save, notice, question, then deck row or card list.
 * SelectDeck and SetListMode rebuild the visible list, and RefreshCardInfo fills the card panel
 * from the row under the cursor.
 */
#include "frontend/menus/profile_deck_edit.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/layout/design_number.h"
#include "engine/layout/design_object_base.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/number_value.h"
#include "engine/text/text_renderer.h"
#include "frontend/menus/deck_edit_texts.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/menu_text_style.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr char kDeckEditLayout[] = "data/profile/deck2/deck2.dat";
constexpr char kSlotIconPicture[] = "data/scene/select/character/kidoairaku.bmp";
constexpr int32_t kListBarObject = 100;
constexpr int32_t kFirstModeMarker = 101;
constexpr int32_t kCountAnchorObject = 106;
constexpr int32_t kGridAnchorObject = 121;
constexpr int32_t kKindLabelObject = 124;
constexpr int32_t kSpellLabelObject = kKindLabelObject - 1;
constexpr int32_t kCostObject = 130;
constexpr int32_t kAlwaysShown[] = {106, 121, 141};
constexpr int32_t kFirstSlotIndicator = 200;
constexpr int32_t kCountCompleteObject = 1001;
constexpr int32_t kCountIncompleteObject = 1002;
constexpr int kGuideImages[5] = {13, 14, 2, 10, 23};
enum GuideIndex { kGuideList, kGuideCopies, kGuideQuestion, kGuideNotice, kGuideDeckRow };

constexpr int kDigitCellWidth = 21;
constexpr int kDigitTextureSize = 256;
constexpr int kHoldStep = 6;
constexpr int kHoldStart = 30;
constexpr uint8_t kEditorNameBlue[3] = {96, 96, 255};
constexpr uint8_t kGameNameRed[3] = {255, 96, 96};

// One step of an axis: the press itself, then the key repeat of held keys.
bool IsStep(int32_t counter, int sign) {
    // The sign folds both directions into one test. A held key first repeats at 36, the first
    // multiple of 6 above 30, then at 42, 48 and so on.
    const int32_t v = counter * sign;
    return v == 1 || (v > kHoldStart && v % kHoldStep == 0);
}

void Show(CDesignObjectBase* object, bool shown) {
    if (object) object->visible = shown ? 1 : 0;
}

// LoadLayout binds the fields before they have their values, so what is handed over is their
// address: the fields must outlive the layout's use of them. A null object, or one that is no
// number, fails the cast and is skipped.
void BindNumber(CDesignObjectBase* object, const int8_t* value) {
    if (auto* number = dynamic_cast<CDesignNumber*>(object)) {
        number->number.value_source = std::make_unique<TNumberValue<int8_t>>(value);
    }
}

void ReleaseTexture(TextureHandle* handle) {
    if (*handle) GetTextureManager()->ReleaseTexture(*handle);
    *handle = 0;
}

}  // namespace

TextStyle DeckEditTextStyle() {
    TextStyle style = MakeMenuTextStyle(14, 128, 128, 255);
    style.start_y = 0;
    style.wrap = 1;
    style.line_spacing = 2;
    return style;
}

CProfileDeckEdit::CProfileDeckEdit(Profile* edited, int characterId, CSprite* portraitSprite)
    : profile(edited), character(characterId), portrait(portraitSprite) {
    // The editor's card names shade to blue; the game's shade to red again when it closes.
    ReleaseCommonCards();
    // This has to come before the decks are loaded below, since DropUnlistedCards compares them
    // with the common cards and the character's own.
    InitCommonCards(kEditorNameBlue[0], kEditorNameBlue[1], kEditorNameBlue[2]);
    cards.Load(character, false, true);
    // The digit sheet and the card descriptions are rendered with the shared renderer, so the
    // style is set before either.
    GetMenuTextRenderer()->SetStyle(DeckEditTextStyle());
    BuildDigits();
    int width = 0;
    int height = 0;
    char path[256];
    std::snprintf(path, sizeof(path), "data/profile/deck2/name/%s.bmp",
                  GetCharacterFolderName(character));
    GetTextureManager()->LoadTexture(&nameTexture, path, &width, &height);
    characterName.SetupTopLeft(nameTexture, 0, 0, width, height);
    GetTextureManager()->LoadTexture(&slotIconTexture, kSlotIconPicture, &width, &height);
    slotIcons.SetupTopLeft(slotIconTexture, 0, 0, 32, 32);
    LoadLayout();
    int dropped = 0;
    for (int slot = 0; slot < kProfileDeckSlots; ++slot) {
        // Edits go to this copy, and the profile's own deck stays as it was until Save.
        LoadDeckMap(*profile->GetDeck(nullptr, character, slot), &decks[slot]);
        dropped += DropUnlistedCards(&decks[slot], GetCommonCardList().cards, cards.cards);
    }
    if (dropped > 0) {
        // The deck now counts short: the player fills it again before it can be saved.
        noticeUp = 1;
        GetMessageWindow()->ShowInfo(kDeckTextUnlistedDropped);
    }
    for (int i = 0; i < 5; ++i) guides[i].Load(kGuideImages[i]);
    // The list has no entries yet; SetListMode at the end binds the cursor again with the real
    // length.
    listCursor.InitVertical(&GetMenuInputCounters(), 0, kListRows);
    modeCursor.InitHorizontal(&GetMenuInputCounters(), kDeckListModeCount, 0);
    slotCursor.InitHorizontal(&GetMenuInputCounters(), kProfileDeckSlots, 0);
    currentDeck = &decks[0];
    deckCount = static_cast<int8_t>(CountDeckCards(*currentDeck));
    SetListMode(kDeckListAll);
}

CProfileDeckEdit::~CProfileDeckEdit() {
    for (TextureHandle* handle :
         {&cardTextTexture, &digitTexture, &nameTexture, &slotIconTexture}) {
        ReleaseTexture(handle);
    }
    layout.Clear();
    cards.Clear();
    ReleaseCommonCards();
    InitCommonCards(kGameNameRed[0], kGameNameRed[1], kGameNameRed[2]);
}

void CProfileDeckEdit::LoadLayout() {
    layout.Load(kDeckEditLayout);
    layout.GetObject(&listBar, kListBarObject);
    if (layout.GetObject(&listSeat, kListSeatObject)) listSeat->visible = 1;
    layout.GetObject(&countAnchor, kCountAnchorObject);
    layout.GetObject(&gridAnchor, kGridAnchorObject);
    for (int32_t id : kAlwaysShown) {
        CDesignObjectBase* object = nullptr;
        if (layout.GetObject(&object, id)) object->visible = 1;
    }
    layout.GetObject(&kindLabel, kKindLabelObject);
    layout.GetObject(&spellLabel, kSpellLabelObject);
    for (int i = 0; i < kDeckListModeCount; ++i) {
        layout.GetObject(&modeMarkers[i], kFirstModeMarker + i);
    }
    for (int k = 0; k < 5; ++k) layout.GetObject(&slotIndicators[k], kFirstSlotIndicator + k);
    layout.GetObject(&costNumber, kCostObject);
    layout.GetObject(&countComplete, kCountCompleteObject);
    layout.GetObject(&countIncomplete, kCountIncompleteObject);
    BindNumber(costNumber, &selectedCost);
    BindNumber(countComplete, &deckCount);
    BindNumber(countIncomplete, &deckCount);
}

void CProfileDeckEdit::BuildDigits() {
    // Ten rows of a digit in four styles (white, red, "/" white, "/" red), then the grey
    // question marks of cards not owned.
    std::string text;
    char line[160];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(line, sizeof(line),
                      "%d  <color FF8080>%d</color>  /%d <color FF8080>/%d</color><br>", i, i, i,
                      i);
        text += line;
    }
    text +=
        "<color 808080>\x81\x48\x81\x48\x81\x48\x81\x48\x81\x48\x81\x48\x81\x48\x81\x48</color>";
    int width = 0;
    int height = 0;
    GetTextureManager()->CreateTextTexture(&digitTexture, text.c_str(), GetMenuTextRenderer(),
                                           kDigitTextureSize, kDigitTextureSize, &width, &height);
    digits.SetupTopLeft(digitTexture, 0, 0, kDigitCellWidth, kListRowHeight);
}

const CardData* CProfileDeckEdit::FindCard(int32_t id) const {
    return cards.FindCard(id);
}

int CProfileDeckEdit::GetOwnedCount(int index) const {
    // The cursor may stand at 0 over an empty list, so the index is checked here: such a row
    // counts as no copies owned.
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return OwnedCopies(*GetScoreData(), character, list[index]->first);
}

void CProfileDeckEdit::SelectDeck(int slot) {
    currentDeck = &decks[slot];
    deckCount = static_cast<int8_t>(CountDeckCards(*currentDeck));
    // A newly selected deck starts in the full list, which can be shown even when the deck is
    // empty.
    SetListMode(kDeckListAll);
}

void CProfileDeckEdit::SetListMode(int mode) {
    // Clearing a deck with the key only zeroes its entries, so that the rows on view stay; they
    // are dropped here, when the list is rebuilt anyway.
    std::erase_if(*currentDeck, [](const auto& entry) { return entry.second == 0; });
    Show(modeMarkers[listMode], false);
    list.clear();
    // listMode still holds the mode being left: coming from the full list goes on to the spells,
    // any other start goes back to the full list. Neither target is the deck view, so the call
    // nests just once.
    if (mode == kDeckListInDeck && deckCount == 0) {
        // An empty deck has no view: stepping past it lands on the mode beyond.
        SetListMode(listMode == kDeckListAll ? kDeckListSpell : kDeckListAll);
        return;
    }
    list = BuildDeckList(mode, GetCommonCardList().cards, cards.cards, *currentDeck);
    listMode = static_cast<uint8_t>(mode);
    // Brings the cursor in line when a mode was skipped above or when SelectDeck chose the mode.
    modeCursor.index = mode;
    Show(modeMarkers[mode], true);
    listCursor.InitVertical(&GetMenuInputCounters(), static_cast<int>(list.size()), kListRows);
    RefreshCardInfo();
}

void CProfileDeckEdit::RefreshCardInfo() {
    const int index = listCursor.index;
    // A card without an owned copy has its cost, labels and indicators hidden, as does an empty
    // list.
    if (index < static_cast<int>(list.size()) && GetOwnedCount(index) > 0) {
        ShowCardInfo(list[index]->second);
        return;
    }
    Show(costNumber, false);
    Show(kindLabel, false);
    Show(spellLabel, false);
    for (CDesignObjectBase* indicator : slotIndicators) Show(indicator, false);
}

void CProfileDeckEdit::ShowCardInfo(const CardData& card) {
    ReleaseTexture(&cardTextTexture);
    int width = 0;
    int height = 0;
    if (card.picture) {
        GetCardPictureSize(&width, &height);
        cardImage.Setup(card.picture, 0, 0, width, height, -5, -5);
    }
    GetTextureManager()->CreateTextTexture(&cardTextTexture, card.description.c_str(),
                                           GetMenuTextRenderer(), kCardTextWidth, kCardTextHeight,
                                           &width, &height);
    cardText.Setup(cardTextTexture, 0, 0, kCardTextWidth, kCardTextHeight, -70, -26);
    // costNumber is bound to this field, so storing the value is enough to change the number.
    selectedCost = static_cast<int8_t>(card.value);
    if (card.type == kCardTypeSkill) {
        // A skill's value picks one of the five indicators instead of showing as a number: a value
        // of 2 lights object 202.
        for (int k = 0; k < 5; ++k) Show(slotIndicators[k], k == card.value);
        Show(kindLabel, false);
        Show(spellLabel, false);
        Show(costNumber, false);
        return;
    }
    Show(costNumber, true);
    Show(spellLabel, card.type == kCardTypeSpell);
    Show(kindLabel, card.type != kCardTypeSpell);
    for (CDesignObjectBase* indicator : slotIndicators) Show(indicator, false);
}

bool CProfileDeckEdit::Update() {
    for (GuideBar& guide : guides) {
        guide.UpdateFade();
        guide.shown = 0;
    }
    // The editor takes no input while the file is being written, so the decks cannot change under
    // the save.
    if (save.IsWaiting()) return WaitForSave();
    if (noticeUp) {
        guides[kGuideNotice].shown = 1;
        if (GetMessageWindow()->PollInfo() != MessageWindow::kNoAnswer) noticeUp = 0;
        return true;
    }
    if (questionUp) {
        guides[kGuideQuestion].shown = 1;
        // Stays true unless AnswerQuestion closes the editor, which it does on no or on a finished
        // save.
        bool open = true;
        AnswerQuestion(GetMessageWindow()->PollAnswer(), &open);
        return open;
    }
    if (deckRow) {
        guides[kGuideDeckRow].shown = 1;
        UpdateDeckRow();
    } else {
        UpdateList();
    }
    return true;
}

void CProfileDeckEdit::AskToSave() {
    questionUp = 1;
    // No is highlighted first. It closes the editor and drops the changes, while cancel only
    // returns to editing.
    GetMessageWindow()->Ask(kDeckTextAskSave, false);
}

void CProfileDeckEdit::AnswerQuestion(int answer, bool* open) {
    switch (answer) {
        case MessageWindow::kCancelled:
            questionUp = 0;
            return;
        case MessageWindow::kNo:
            *open = false;
            return;
        case MessageWindow::kYes:
            questionUp = 0;
            // Each slot has to be complete, not just the one on view; otherwise the editor stays
            // open with its changes.
            if (!AllDecksComplete(decks)) {
                noticeUp = 1;
                GetMessageWindow()->ShowInfo(kDeckTextNotTwenty);
                return;
            }
            // Polling straight after the start lets a save that has already ended close the
            // editor, or report its failure, on this frame.
            Save();
            *open = WaitForSave();
            return;
        default:
            return;
    }
}

void CProfileDeckEdit::Save() {
    for (int slot = 0; slot < kProfileDeckSlots; ++slot) {
        // The old deck is kept before it is overwritten, because WaitForSave puts it back when the
        // write fails.
        decksBeforeSave[slot] = profile->decks[character][slot];
        StoreDeckMap(decks[slot], &profile->decks[character][slot]);
    }
    save.Start(profile->SaveLater(nullptr));
}

bool CProfileDeckEdit::WaitForSave() {
    const SaveState state = save.Poll(kDeckTextSaveFailed);
    // Pending gives true and keeps the editor open; a finished save gives false, which closes it.
    if (state != SaveState::kFailed) return state == SaveState::kPending;
    // The profile in memory keeps matching its file; the editor stays open with every
    // change, to try again.
    for (int slot = 0; slot < kProfileDeckSlots; ++slot) {
        profile->decks[character][slot] = decksBeforeSave[slot];
    }
    // Poll has already opened the failure text; this makes Update wait for the player to dismiss
    // it.
    noticeUp = 1;
    return true;
}

void CProfileDeckEdit::UpdateDeckRow() {
    const int32_t vertical = MenuVertical();
    if (IsStep(vertical, -1) || IsStep(vertical, 1)) {
        // The deck row sits between the last card and the first.
        const bool up = IsStep(vertical, -1);
        // With ten cards, up from card 0 enters this row with the index still 0. Up again steps
        // the cursor, which wraps to 9, while down leaves it at 0. Entered from card 9 it is the
        // reverse: down steps to 0 and up returns to 9.
        if ((listCursor.index == 0) == up) listCursor.Step();
        RefreshCardInfo();
        deckRow = 0;
        PlaySoundEffect(kSoundMenuCursor);
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        AskToSave();
    } else if (slotCursor.Step()) {
        SelectDeck(slotCursor.index);
        PlaySoundEffect(kSoundMenuCursor);
    }
}

void CProfileDeckEdit::UpdateList() {
    const int index = listCursor.index;
    const bool hasCard = index < static_cast<int>(list.size());
    const auto card = hasCard ? static_cast<uint16_t>(list[index]->first) : uint16_t{0};
    const int owned = hasCard ? GetOwnedCount(index) : 0;
    const auto inDeck = currentDeck->find(card);
    const bool held = hasCard && inDeck != currentDeck->end() && inDeck->second > 0;
    if (IsMenuConfirmPressed()) {
        // Copies held in the deck but not owned can still be edited, so that they can be taken
        // out.
        if (owned > 0 || held) {
            PlaySoundEffect(kSoundMenuConfirm);
            copyEdit ^= 1;
        }
        return;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        // Cancel leaves the copy edit first; a second press brings up the save question.
        if (copyEdit) {
            copyEdit = 0;
        } else {
            AskToSave();
        }
        return;
    }
    if (copyEdit && hasCard) {
        guides[kGuideCopies].shown = 1;
        UpdateCopies(card, owned);
        return;
    }
    guides[kGuideList].shown = 1;
    const int32_t vertical = MenuVertical();
    // The cast comes before the subtraction: an empty list gives -1, not a huge unsigned value, so
    // up and down both lead to the deck row.
    const int last = static_cast<int>(list.size()) - 1;
    if (IsKeyJustPressed(kClearDeckKeyCode, false, false, false)) {
        for (auto& entry : *currentDeck) entry.second = 0;
        deckCount = 0;
        PlaySoundEffect(kSoundMenuCancel);
    } else if ((index == 0 && IsStep(vertical, -1)) || (index >= last && IsStep(vertical, 1))) {
        PlaySoundEffect(kSoundMenuCursor);
        deckRow = 1;
    } else {
        if (listCursor.Step()) {
            RefreshCardInfo();
            PlaySoundEffect(kSoundMenuCursor);
        }
        if (modeCursor.Step()) {
            SetListMode(modeCursor.index);
            PlaySoundEffect(kSoundMenuCursor);
        }
    }
}

void CProfileDeckEdit::UpdateCopies(uint16_t card, int owned) {
    // Only the press counts here: no key repeat while copies are edited.
    const int32_t horizontal = MenuHorizontal();
    const int32_t vertical = MenuVertical();
    if (horizontal == 1 || vertical == -1) {
        PlaySoundEffect(kSoundMenuCursor);
        // The sound plays either way, but deckCount follows only a change the helper reports,
        // which keeps it equal to the deck's real total.
        if (AddDeckCopy(currentDeck, card, owned)) ++deckCount;
    } else if (horizontal == -1 || vertical == 1) {
        PlaySoundEffect(kSoundMenuCursor);
        if (RemoveDeckCopy(currentDeck, card)) --deckCount;
    }
}
