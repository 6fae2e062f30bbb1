// Construction, resources and destruction of a fighter.
#include "battle/character/character.h"

#include <cstdio>
#include <string>

#include "battle/battle_deck.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/frontend_services.h"
#include "battle/pattern/character_pattern_reader.h"
#include "battle/pattern/common_pattern_set.h"
#include "engine/render/texture_manager.h"
#include "engine/sound/se_manager.h"

namespace {

// `format` must take the folder as a string and then the number as an integer; a path over 511
// characters is cut off.
std::string FormatPath(const char* format, const std::string& folder, int number) {
    char path[512];
    std::snprintf(path, sizeof path, format, folder.c_str(), number);
    return path;
}

// Loads a picture; 0 when it is missing or there is no texture table.
TextureHandle LoadPicture(const std::string& path, int* width, int* height) {
    TextureHandle handle = 0;
    if (CTextureManager* textures = GetTextureManager()) {
        textures->LoadTexture(&handle, path.c_str(), width, height);
    }
    return handle;
}

// Zero means no picture, so callers may pass a handle that was never loaded.
void ReleasePicture(TextureHandle handle) {
    if (handle == 0) return;
    if (CTextureManager* textures = GetTextureManager()) textures->ReleaseTexture(handle);
}

}  // namespace

Character::Character(const PlayerSettings& settings) {
    owner = this;
    comboOwner = this;
    const CommonPatternSet& common = GetCommonPatternSet();
    ownSequenceMap_ = common.sequenceMap;
    ownTextures_ = common.textureList;
    // Marks where the fighter's own textures begin: LoadResources extends this copied list, and
    // the destructor releases only from this index on.
    commonTextureCount_ = ownTextures_.size();
    sequenceMap = &ownSequenceMap_;
    textureList = &ownTextures_;
    soundTable = sounds_.data();
    characterId = settings.character;
    side = settings.side;
    palette = settings.palette;
    deck = GetFrontEndServices().CreateBattleDeck();
    deck->SetDeck(&settings.deck);
    binding = settings.binding;
    // An input binding wins over the control kind in the settings.
    controllerKind = binding ? kControllerHuman : settings.control;
    inputHistory.assign(kInputHistoryLength, 0);
    skillLevels.fill(kSkillNotHeld);
}

// Frees what this fighter loaded but leaves the common textures at the front of the list, whose
// handles are shared with the common pattern set. The derived module's destructor has already run
// when the objects are deleted here.
Character::~Character() {
    for (std::size_t i = commonTextureCount_; i < ownTextures_.size(); ++i) {
        ReleasePicture(ownTextures_[i]);
    }
    for (TextureHandle picture : spellBackgrounds) ReleasePicture(picture);
    ReleasePicture(faceTexture);
    for (SoundHandle& sound : sounds_) {
        if (sound != 0) GetSEManager().FreeSound(sound);
        sound = 0;
    }
    delete objects;
    objects = nullptr;
    if (deck) deck->ClearCards();
}

// Relies on the identity, palette, deck and common textures set by the constructor. It is meant to
// run once: a second call would add the backdrops again and replace the face handle without
// releasing the old one.
void Character::LoadResources() {
    const std::string folder = GetFrontEndServices().GetCharacterFolderName(characterId);
    LoadFighterPattern(folder, palette, ownSequenceMap_, sequenceStore, ownTextures_);
    LoadSounds();
    deck->LoadCards(characterId, controllerKind == kControllerStory, false);

    int width = 0;
    int height = 0;
    faceTexture =
        LoadPicture(FormatPath("data/character/%s/face/face%03d.bmp", folder, 0), &width, &height);
    if (faceTexture != 0) {
        faceSprite.SetupTopLeft(faceTexture, 0, 0, width, height);
        // A horizontal scale of -1 mirrors the face for side 1.
        if (side == 1) {
            faceSprite.scale_x = -1.0f;
            faceSprite.scale_y = 1.0f;
        }
    }
    // The backdrops are numbered from 0; the first missing number ends the list.
    for (int i = 0; i < kMaxSpellBackgrounds; ++i) {
        TextureHandle picture = LoadPicture(
            FormatPath("data/character/%s/back/spell%03d.bmp", folder, i), nullptr, nullptr);
        // With numbers 0, 1 and 3 on disk only the first two are kept, so an index into the list
        // equals the picture's number.
        if (picture == 0) break;
        spellBackgrounds.push_back(picture);
    }
    cutIn.Load(characterId, side);
}

void Character::LoadSounds() {
    const std::string folder = GetFrontEndServices().GetCharacterFolderName(characterId);
    for (int i = 0; i < kSoundTableSize; ++i) {
        // The old sound is freed first because loading writes a new handle into the slot; 0 marks
        // an empty one.
        if (sounds_[i] != 0) GetSEManager().FreeSound(sounds_[i]);
        GetSEManager().LoadSound(&sounds_[i], FormatPath("data/se/%s/%03d.wav", folder, i));
    }
}
