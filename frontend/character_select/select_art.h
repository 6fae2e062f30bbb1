#pragma once

#include <cstdint>

#include "engine/render/texture_handle.h"

class CDesignBase;
class CDesignObjectBase;
class CSprite;

// The files and layout objects of the character select screen and its stage panel.
inline constexpr char kCharacterLayoutPath[] = "data/scene/select/character/character.dat";
inline constexpr char kStagePanelLayoutPath[] = "data/scene/select/bg/bg.dat";
inline constexpr char kNamePicture[] = "data/scene/select/character/01b_name/name_%02d.bmp";
inline constexpr char kStripCellPicture[] =
    "data/scene/select/character/05a_selcha/selcha_%02d.bmp";
inline constexpr char kWheelPicture[] = "data/scene/select/character/06b_wheel%dp.bmp";
inline constexpr char kPortraitPicture[] =
    "data/scene/select/character/09b_character/character_%02d.bmp";
inline constexpr char kCirclePicture[] = "data/scene/select/character/08b_circle/circle_%02d.bmp";
inline constexpr char kStandPattern[] = "data/scene/select/character/%s/stand.pat";
inline constexpr char kDeckIconPicture[] = "data/scene/select/character/kidoairaku.bmp";
inline constexpr char kStagePicture[] = "data/scene/select/bg/bg_pict%02d.bmp";
inline constexpr char kStageNamePicture[] = "data/scene/select/bg/bg_name%02d.bmp";
inline constexpr char kMusicNamePicture[] = "data/infoeffect/st%02d.bmp";

inline constexpr int kCharacterPictureCount = 22;  // ids 0 to 21
inline constexpr int kDeckIconSize = 32;

// Guide strips: characters and stage, locally and in network play.
inline constexpr int kGuideCharacters = 90;
inline constexpr int kGuideStage = 91;
inline constexpr int kGuideCharactersNetwork = 3;
inline constexpr int kGuideStageNetwork = 4;

// Layout objects of character.dat, player 1's first where there are two.
inline constexpr int kNameAnchors[2] = {100, 101};
inline constexpr int kPlateObjects[2] = {300, 301};
inline constexpr int kPalettePanelObjects[2] = {310, 311};
inline constexpr int kDeckPanelObjects[2] = {320, 321};
inline constexpr int kMoverObjects[2] = {400, 401};
inline constexpr int kStripAnchor = 500;
inline constexpr int kWheelAnchors[2] = {600, 601};
inline constexpr int kFigureAnchors[2] = {700, 701};
inline constexpr int kSideDecorations[2] = {710, 711};
inline constexpr int kDeckIconAnchors[2] = {720, 721};
inline constexpr int kCircleAnchors[2] = {800, 801};
inline constexpr int kPortraitAnchors[2] = {900, 901};
inline constexpr int kBackdrops[2] = {1000, 1001};
inline constexpr int kTopDecoration = 11;
inline constexpr int kShownAtConstruction[] = {1000, 1001, 710, 711, 320, 321,
                                               310,  311,  400, 401, 500, 11};
// bg.dat: the stage picture, stage name and music name anchors and the frame objects.
inline constexpr int kStagePictureAnchor = 100;
inline constexpr int kStageNameAnchor = 200;
inline constexpr int kMusicNameAnchor = 300;
inline constexpr int kStagePanelFrame[] = {500, 501, 502};

enum class Pivot { kTopLeft, kCentre, kTopRight };

// Loads the picture into a new texture and sets the sprite over the whole of it with the
// pivot; a missing picture leaves an empty sprite and gives handle 0.
TextureHandle LoadSprite(CSprite* sprite, const char* path, Pivot pivot);
CDesignObjectBase* FindObject(const CDesignBase& layout, int id);
void ShowObject(CDesignBase* layout, int id);
void SetObjectOffset(CDesignBase* layout, int id, float x, float y);

// The eased value of a 0-15 animation counter: 0 at or below 0, 1 from 15, the square of
// counter / 15 between.
float SelectEase(int counter);
