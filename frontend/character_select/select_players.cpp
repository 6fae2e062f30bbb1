// The per-player state machine of the character select screen: character, then palette and
// deck, then ready.
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "engine/core/random.h"
#include "engine/input/input_manager.h"
#include "frontend/character_select/select_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr int kConfirmButton = 0;
constexpr int kCancelButton = 1;
constexpr int kRandomButton = 3;
// The figure's pose once its player is ready (it plays once, then loops its last pose).
constexpr int16_t kReadyAction = 1;
// AnimateValues adds 15 per step in phase 1, so the level needs 60 steps to reach 0.
// DrawStagePanel draws nothing below 1, which delays the panel after both players are ready.
constexpr int kStagePanelStart = -900;

// Accepts the value 1 alone; other non-zero values do not count as a press.
bool Pressed(const CInputManager* input, int button) {
    return input->GetButton(button) == 1;
}

// For -7 the two comparisons give 0 and 1, so the result is -1; zero gives 0.
int Sign(int32_t value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// The same test guards the confirm button and greys out cells in the roster strip, so the two
// agree.
bool CSelect::IsPlayable(uint32_t character) {
    return HasCharacterFactory(character);
}

// Moves player p off a palette the other player holds with the same character. A player still
// choosing a character holds no claim, so the first to confirm keeps the palette. The step follows
// direction and wraps at both ends; direction 0 returns the index unchanged.
int CSelect::ResolvePaletteClash(int p, int index, int direction) const {
    const int other = 1 - p;
    const PlayerSettings& mine = match_->players[p];
    const PlayerSettings& theirs = match_->players[other];
    if (players_[other].state != kChoosingCharacter && mine.character == theirs.character &&
        theirs.palette == index) {
        if (direction > 0) return (index + 1) % kPaletteCount;
        // kPaletteCount is added before the remainder is taken, so index 0 wraps to the last
        // palette instead of going negative.
        if (direction < 0) return (index + kPaletteCount - 1) % kPaletteCount;
    }
    return index;
}

// Undoes a random pick when its player cancels from ready. The character cursor is stepped only
// while choosing a character, so its index still names the entry it had before the random button.
void CSelect::RestoreCursorCharacter(int p) {
    PlayerSettings& settings = match_->players[p];
    if (settings.character != kRandomCharacter) return;
    const int index = players_[p].characterCursor.index;
    if (index < 0 || index >= lists_.RosterCount()) return;
    settings.character = static_cast<uint32_t>(lists_.roster[index]);
    SetPortrait(p, settings.character);
}

void CSelect::EnterReadyPose(int p) {
    if (players_[p].stand) players_[p].stand->SetAction(kReadyAction);
}

SceneId CSelect::UpdatePlayers() {
    for (int p = 0; p < 2; ++p) {
        // Cleared on each step, also for a player without input, so a request to leave lasts for
        // one step only.
        players_[p].asksToLeave = 0;
        if (players_[p].input) UpdatePlayer(p);
    }
    if (players_[0].state == kReady && players_[1].state == kReady) {
        phase_ = 1;
        panelLevel_ = kStagePanelStart;
        return kSceneSelect;
    }
    // With one shared device, a cancel while player 2 chooses a character reaches both players:
    // player 1 drops from ready back to choosing and player 2 asks to leave. Comparing the inputs
    // ignores player 2's request, so the press steps back to player 1 instead of closing the
    // screen.
    if (players_[0].asksToLeave ||
        (players_[1].asksToLeave && players_[1].input != players_[0].input)) {
        return kSceneTitle;
    }
    return kSceneSelect;
}

// Needs a non-null input. Within a state the tests form one chain, so the first that matches wins:
// a cursor move hides a confirm pressed in the same step. The direction test of kPickingDeck is
// the exception, as it runs ahead of the buttons.
void CSelect::UpdatePlayer(int p) {
    Player& player = players_[p];
    PlayerSettings& settings = match_->players[p];
    const CInputManager* input = player.input;
    switch (player.state) {
        case kChoosingCharacter:
            if (player.characterCursor.Step()) {
                PlaySoundEffect(kSoundMenuCursor);
                settings.character =
                    static_cast<uint32_t>(lists_.roster[player.characterCursor.index]);
                SetPortrait(p, settings.character);
            } else if (Pressed(input, kConfirmButton) && IsPlayable(settings.character)) {
                PlaySoundEffect(kSoundMenuConfirm);
                player.state = kChoosingDeck;
                // The slot may be the random entry for now; leaving kChoosingDeck by confirm or by
                // the random button replaces it with a real deck.
                settings.deckSlot = static_cast<uint8_t>(player.DeckCursor().index);
                if (player.DeckCursor().index != kRandomDeckEntry) player.randomDeck = 0;
                player.PaletteCursor().index =
                    ResolvePaletteClash(p, player.PaletteCursor().index, 1);
                settings.palette = static_cast<uint8_t>(player.PaletteCursor().index);
                // The character may have changed, so the circle is reloaded too and the figure
                // starts its pose afresh.
                LoadStand(p, settings.character, settings.palette, true);
            } else if (Pressed(input, kCancelButton)) {
                PlaySoundEffect(kSoundMenuCancel);
                player.asksToLeave = 1;
            } else if (Pressed(input, kRandomButton)) {
                PlaySoundEffect(kSoundMenuConfirm);
                settings.character = kRandomCharacter;
                SetPortrait(p, settings.character);
                // A random character skips the deck and palette states, so deckSlot and palette
                // keep the values they had.
                player.state = kReady;
            }
            break;
        case kChoosingDeck:
            if (Pressed(input, kRandomButton)) {
                PlaySoundEffect(kSoundMenuConfirm);
                settings.deckSlot = static_cast<uint8_t>(RandomInt(kDeckCount));
                EnterReadyPose(p);
                // The deck is already rolled, but this flag makes DrawDeckIcons show the random
                // icon wherever the deck cursor rests.
                player.randomDeck = 1;
                player.state = kReady;
            } else if (Pressed(input, kCancelButton)) {
                PlaySoundEffect(kSoundMenuCancel);
                player.state = kChoosingCharacter;
                player.randomDeck = 0;
            } else if (player.deckAndPalette.Step() != 0) {
                PlaySoundEffect(kSoundMenuCursor);
                player.randomDeck = player.DeckCursor().index == kRandomDeckEntry;
                // The sign of the vertical input tells which way the palette cursor went, so a
                // taken palette is jumped over in the same direction. A horizontal move alone
                // gives 0.
                player.PaletteCursor().index = ResolvePaletteClash(p, player.PaletteCursor().index,
                                                                   Sign(input->GetVertical()));
                settings.palette = static_cast<uint8_t>(player.PaletteCursor().index);
                // Passing false carries the running pose over to the recoloured figure.
                LoadStand(p, settings.character, settings.palette, false);
            } else if (Pressed(input, kConfirmButton)) {
                PlaySoundEffect(kSoundMenuConfirm);
                if (player.DeckCursor().index == kRandomDeckEntry) {
                    // This roll is a starting value: confirming at once in kPickingDeck keeps it,
                    // and a direction there overrides it.
                    settings.deckSlot = static_cast<uint8_t>(RandomInt(kDeckCount));
                    player.randomDeck = 1;
                    player.state = kPickingDeck;
                } else {
                    settings.deckSlot = static_cast<uint8_t>(player.DeckCursor().index);
                    player.randomDeck = 0;
                    EnterReadyPose(p);
                    player.state = kReady;
                }
            }
            break;
        case kPickingDeck: {
            // The four icons sit above, below, left and right of the circle: the direction
            // picks the deck; a later test wins within one frame.
            const struct {
                int32_t value;
                uint8_t slot;
            } directions[] = {{input->GetVertical(), 0},
                              {-input->GetVertical(), 1},
                              {input->GetHorizontal(), 2},
                              {-input->GetHorizontal(), 3}};
            for (const auto& direction : directions) {
                // Only an exact -1 selects. A vertical value of 1 matches the negated second entry
                // and gives slot 1; with both axes at -1, slot 0 is written first and then
                // replaced by slot 2.
                if (direction.value == -1) {
                    PlaySoundEffect(kSoundMenuCursor);
                    settings.deckSlot = direction.slot;
                }
            }
            if (Pressed(input, kRandomButton)) {
                PlaySoundEffect(kSoundMenuConfirm);
                settings.deckSlot = static_cast<uint8_t>(RandomInt(kDeckCount));
                EnterReadyPose(p);
                player.state = kReady;
            } else if (Pressed(input, kCancelButton)) {
                PlaySoundEffect(kSoundMenuCancel);
                player.state = kChoosingDeck;
            } else if (Pressed(input, kConfirmButton)) {
                PlaySoundEffect(kSoundMenuConfirm);
                EnterReadyPose(p);
                player.state = kReady;
            }
            break;
        }
        case kReady:
            if (Pressed(input, kCancelButton)) {
                PlaySoundEffect(kSoundMenuCancel);
                // Cancelling from ready leads back to the character, not to the deck, whichever
                // way ready was reached.
                player.state = kChoosingCharacter;
                RestoreCursorCharacter(p);
            }
            break;
        default:
            break;
    }
}
