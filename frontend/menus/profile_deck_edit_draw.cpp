/*
 * Paints one frame of the deck editor from state that the rest of the class keeps: the list and
 * its cursors, the current deck, and the sprites made for the selected card. Draw goes from back
 * to front, so the order of its calls is the layering. The layout comes out in two passes, with
 * the cursor, the profile plate and the deck grid between them. Positions are read from layout
 * objects, and a missing object counts as zero, which shifts what hangs on it instead of stopping
 * the frame.
 */
#include <algorithm>

#include "engine/layout/design_object_base.h"
#include "engine/render/renderer.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/common_cards.h"

namespace {

constexpr int kGridCards = 40;
constexpr int kGridColumns = 10;
// The fade starts at 33 so that alpha fits its byte: card 33 gets (39 - 33) * 40 = 240, card 38
// gets 40 and card 39 gets 0. Card 32 would already give 280.
constexpr int kGridFadeFrom = 33;
constexpr int kGridFadeEnd = 39;
constexpr int kGridFadeStep = 40;
constexpr float kGridOffsetX = 176.0f;
constexpr float kGridOffsetY = 66.0f;
constexpr float kGridCardsTop = 130.0f;
constexpr float kListNameLeft = 16.0f;
constexpr float kListNameWidth = 189.0f;
constexpr float kInfoNameWidth = 231.0f;
constexpr float kGlyphWidth = 7.0f;
constexpr int kNameRowWidth = 300;
constexpr int kUnownedRowTop = 160;
constexpr int kUnownedRowWidth = 160;
constexpr float kDeckCursorWidth = 384.0f;
constexpr float kDeckRowCursorX = 32.0f;
constexpr float kDeckRowCursorY = 114.0f;
constexpr float kSlotIconX = 246.0f;
constexpr float kSlotIconY = 106.0f;
constexpr uint32_t kWhite = 0xFFFFFFFF;

float DeckObjectX(const CDesignObjectBase* object) {
    return object ? object->position_x : 0.0f;
}
float DeckObjectY(const CDesignObjectBase* object) {
    return object ? object->position_y : 0.0f;
}

}  // namespace

void CProfileDeckEdit::Draw() {
    // The selected row's distance from the top of the visible window: index 7 with top 5 gives 2
    // rows, 32 pixels.
    const auto rowOffset = static_cast<float>((listCursor.index - listCursor.top) * kListRowHeight);
    if (listBar) listBar->offset_y = rowOffset;
    if (countIncomplete) countIncomplete->visible = deckCount != kDeckCardCount;
    if (countComplete) countComplete->visible = deckCount == kDeckCardCount;
    if (portrait) portrait->Draw(-64.0f, 0.0f);
    if (listSeat) layout.DrawUntil(kListSeatObject);
    if (deckRow) {
        DrawMenuCursor(kDeckRowCursorX, kDeckRowCursorY, kDeckCursorWidth);
    } else {
        // DeckObjectY reads position_y, not the offset_y set above, so the row offset is added
        // here to keep the cursor on the bar.
        DrawMenuCursor(DeckObjectX(listBar) + 8.0f, DeckObjectY(listBar) + rowOffset,
                       kDeckCursorWidth);
    }
    DrawProfilePlate(profile, 0.0f, 0.0f);
    slotIcons.DrawCell(kSlotIconX, kSlotIconY, slotCursor.index, 0);
    const float baseX = InfoX();
    const float baseY = InfoY();
    DrawDeckGrid(baseX, baseY);
    layout.Draw();  // the rest of it
    DrawListRows();
    const int index = listCursor.index;
    // The list can be empty, so the index is checked before GetOwnedCount and list[index] use it.
    // A card with no copies owned shows no name, picture or description.
    if (index < static_cast<int>(list.size()) && GetOwnedCount(index) > 0) {
        const CardData& card = list[index]->second;
        DrawCardName(card, baseX + 56.0f, baseY + 4.0f, kInfoNameWidth);
        if (card.picture) cardImage.Draw(baseX, baseY);
        cardText.Draw(baseX, baseY);
    }
    characterName.Draw(0.0f, 0.0f);
    GetMessageWindow()->Draw();
    for (GuideBar& guide : guides) guide.Draw();
}

float CProfileDeckEdit::InfoX() const {
    return DeckObjectX(gridAnchor) + kGridOffsetX;
}

float CProfileDeckEdit::InfoY() const {
    return DeckObjectY(gridAnchor) + kGridOffsetY;
}

// The text sprite is drawn at the information origin by its centre, so taking the centre off gives
// the corner.
void CProfileDeckEdit::GetCardTextTopLeft(float* x, float* y) const {
    *x = InfoX() - cardText.centre_x;
    *y = InfoY() - cardText.centre_y;
}

// Needs currentDeck to be set. The counter i runs on from one card to the next, so copies fill the
// grid in the deck's order, ten to a row: i = 23 lands in column 3 of row 2, counted from zero.
void CProfileDeckEdit::DrawDeckGrid(float baseX, float baseY) {
    int width = 0;
    int height = 0;
    GetCardPictureSize(&width, &height);
    CSprite picture;
    int i = 0;
    for (const auto& [id, copies] : *currentDeck) {
        const CardData* card = FindCard(id);
        for (int c = 0; c < copies && i < kGridCards; ++c, ++i) {
            // The loop still advances i here, so a card without data or a picture leaves its cells
            // empty and the later ones keep their places.
            if (!card || !card->picture) continue;
            picture.SetupTopLeft(card->picture, 0, 0, width, height);
            picture.scale_x = picture.scale_y = 0.5f;
            // The last seven of forty fade out: more than the deck holds are only hinted at.
            const uint32_t alpha = i < kGridFadeFrom
                                       ? 255u
                                       : static_cast<uint32_t>((kGridFadeEnd - i) * kGridFadeStep);
            picture.SetColor((alpha << 24) | (kWhite & 0x00FFFFFF));
            // Pictures are drawn at half size, so a cell is half the picture plus a gap of 4
            // pixels across and 6 down.
            picture.Draw(
                baseX + static_cast<float>((i % kGridColumns) * (width / 2 + 4)),
                baseY + kGridCardsTop + static_cast<float>((i / kGridColumns) * (height / 2 + 6)));
        }
    }
}

void CProfileDeckEdit::DrawListRows() {
    const float countX = DeckObjectX(countAnchor);
    CSprite unowned;
    // The strip shown in place of an unowned card's name lies in the digit texture, from row 160
    // down.
    unowned.SetupTopLeft(digitTexture, 0, kUnownedRowTop, kUnownedRowWidth, kListRowHeight);
    for (int r = 0; r < kListRows; ++r) {
        const int index = listCursor.top + r;
        if (index >= static_cast<int>(list.size())) break;
        const float y = DeckObjectY(listBar) + static_cast<float>(kListRowHeight * r);
        const float nameX = DeckObjectX(listBar) + kListNameLeft;
        const int owned = GetOwnedCount(index);
        if (owned > 0) {
            DrawCardName(list[index]->second, nameX, y, kListNameWidth);
        } else {
            unowned.Draw(nameX, y);
        }
        // Looking up with find leaves the deck as it is; a card not in it counts as 0 copies.
        const auto held = currentDeck->find(static_cast<uint16_t>(list[index]->first));
        const int copies = held == currentDeck->end() ? 0 : held->second;
        const int style = index == listCursor.index && copyEdit ? 1 : 0;
        // Reads like 2/015: the copies in the deck, then the copies owned.
        digits.DrawCell(countX + 33.0f, y, style, copies);
        // For 2 copies of 15 owned, the four cells show 2, 0, 1 and 5. The hundreds cell has 14
        // pixels to itself instead of 7, which leaves room for the slash.
        digits.DrawCell(countX + 40.0f, y, style + 2, owned / 100);
        digits.DrawCell(countX + 54.0f, y, style, owned / 10 % 10);
        digits.DrawCell(countX + 61.0f, y, style, owned % 10);
    }
}

void CProfileDeckEdit::DrawCardName(const CardData& card, float x, float y, float width) {
    if (!card.nameTexture) return;
    CSprite name;
    name.SetupTopLeft(card.nameTexture, 0, card.nameRow, kNameRowWidth, kListRowHeight);
    // The width is estimated at 7 pixels a character, and only names too long for the space
    // shrink: 30 characters make 210 pixels, so in the list's 189 the scale is 0.9. Counting at
    // least one character avoids dividing by zero.
    const float textWidth = kGlyphWidth * static_cast<float>(std::max<size_t>(card.name.size(), 1));
    name.scale_x = std::min(1.0f, width / textWidth);
    CRenderer* renderer = GetRenderer();
    // Linear filtering smooths a squeezed name; point filtering is set again afterwards for
    // whatever is drawn next.
    renderer->SetFilter(platform::filter::kLinear);
    name.Draw(x, y);
    renderer->SetFilter(platform::filter::kPoint);
}
