// The stage and music panel of the character select screen, and the final resolution of
// every random choice into the match settings.
#include <vector>

#include "battle/match_settings.h"
#include "engine/core/random.h"
#include "frontend/character_select/select_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/battle_start.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr int kSwingFrames = 10;
constexpr uint32_t kMusicFadeMs = 1000;

// 1 + a random position among count - 1 (the entries after the random one); the draw is
// made even when there is nothing to choose, which gives 0.
int RandomPastFirst(int count) {
    // With count 5 the draw is RandomInt(4), giving 0 to 3, and the result is 1 to 4, so entry 0,
    // the random one, cannot come back. A result of 0 tells the caller that there was no real
    // entry to take.
    const uint32_t pick = RandomInt(count > 1 ? static_cast<uint32_t>(count - 1) : 0u);
    return count > 1 ? static_cast<int>(pick) + 1 : 0;
}

}  // namespace

// Runs one frame of the panel and returns the scene to go to. The music cursor steps before the
// stage cursor, so when both move in one frame the stage's choice overwrites the music index.
SceneId CSelect::UpdateStageMusic() {
    cluster_.Update();
    if (musicCursor_.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (stageCursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        // The music follows the stage: its own track, or random with the random stage.
        musicCursor_.index = stageCursor_.index;
        swingCounter_ = kSwingFrames;
        // The right-hand side reads the old swing_, so a step made while the panel still swings
        // adds to the current offset instead of starting again from 0.
        swing_ = swingAmplitude_ = cluster_.GetVertical() < 1 ? swing_ - 1.0f : swing_ + 1.0f;
    } else if (cluster_.GetButton(0) == 1 && panelLevel_ >= 0) {
        PlaySoundEffect(kSoundSelectionStart);
        // The random choices must be settled in match_ first, so that SetupMatchPlayers runs on
        // final fighters, palettes and decks.
        ResolveSelection();
        SetupMatchPlayers();
        StopMusic(kMusicFadeMs, 0);
        return kSceneLoading;
    } else if (cluster_.GetButton(1) == 1) {
        PlaySoundEffect(kSoundMenuCancel);
        // Cancel sends both players back to the character choice, whichever of them pressed it,
        // because the cluster is read as one input.
        phase_ = 0;
        for (int p = 0; p < 2; ++p) {
            players_[p].state = kChoosingCharacter;
            RestoreCursorCharacter(p);
        }
    }
    return kSceneSelect;
}

void CSelect::ResolveSelection() {
    // Random fighters come from the roster entries that can fight (all of them once every
    // module exists).
    std::vector<int> fighters;
    for (int i = 0; i < lists_.RosterCount(); ++i) {
        if (IsPlayable(static_cast<uint32_t>(lists_.roster[i])))
            fighters.push_back(lists_.roster[i]);
    }
    // Remembered separately because settings.character is overwritten by the draw, and the palette
    // rule below still needs to know who picked at random.
    bool pickedAtRandom[2] = {};
    for (int p = 0; p < 2; ++p) {
        PlayerSettings& settings = match_->players[p];
        if (settings.character == kRandomCharacter) {
            const uint32_t pick = RandomInt(static_cast<uint32_t>(fighters.size()));
            if (!fighters.empty()) settings.character = static_cast<uint32_t>(fighters[pick]);
            settings.palette = 0;
            settings.deckSlot = static_cast<uint8_t>(RandomInt(kDeckCount));
            match_->characterPickedAtRandom[p] = 1;
            match_->deckPickedAtRandom[p] = 1;
            pickedAtRandom[p] = true;
        } else {
            match_->characterPickedAtRandom[p] = 0;
            match_->deckPickedAtRandom[p] = players_[p].randomDeck;
        }
    }
    PlayerSettings& first = match_->players[0];
    PlayerSettings& second = match_->players[1];
    // A drawn fighter wears palette 0, so a clash with one means both wear 0 and 1 is free. The
    // player who chose by hand keeps the palette: if only the first was random, the first changes,
    // otherwise the second does.
    if (first.character == second.character && first.palette == second.palette) {
        if (pickedAtRandom[0] && !pickedAtRandom[1]) {
            first.palette = 1;
        } else {
            second.palette = 1;
        }
    }

    const int stage_index = stageCursor_.index;
    const int music_index = musicCursor_.index;
    // Entry 0 is the random one. An index outside the list is treated as random too.
    if (stage_index > 0 && stage_index < lists_.StageCount()) {
        match_->stage = static_cast<int8_t>(lists_.stages[stage_index]);
        match_->stagePickedAtRandom = 0;
        if (music_index > 0 && music_index < lists_.MusicCount()) {
            match_->music = static_cast<int8_t>(lists_.music[music_index]);
            match_->musicPickedAtRandom = 0;
        } else {
            const int track = RandomPastFirst(lists_.MusicCount());
            if (track > 0) match_->music = static_cast<int8_t>(lists_.music[track]);
            match_->musicPickedAtRandom = 1;
        }
        return;
    }
    const int row = RandomPastFirst(lists_.StageCount());
    if (row > 0) match_->stage = static_cast<int8_t>(lists_.stages[row]);
    match_->stagePickedAtRandom = 1;
    if (music_index > 0 && music_index < lists_.MusicCount()) {
        match_->music = static_cast<int8_t>(lists_.music[music_index]);
        match_->musicPickedAtRandom = 0;
        return;
    }
    // With both left random, the music comes from the drawn stage's own row, so music and extras
    // need an entry for each stage row. An extra other than -1 replaces that track on one of the
    // two outcomes of RandomInt(2).
    if (row > 0) {
        match_->music = static_cast<int8_t>(lists_.music[row]);
        if (lists_.extras[row] != -1 && RandomInt(2) != 0) {
            match_->music = static_cast<int8_t>(lists_.extras[row]);
        }
    }
    match_->musicPickedAtRandom = 1;
}
