/*
 * Keeps the fighter's per-frame state and draws a drifting picture inside its silhouette. The
 * frame duties advance the scroll, turn the glow level into a colour mode and tint, and count down
 * the sun aura; the colour pass reads that scroll, mode and tint to choose how the picture is
 * drawn. A round reset clears these counters and creates the companion orb again. The rest joins
 * the separate action groups into one table and hands the CPU's turn to a shared program.
 */
#include "fighters/vossel/vossel.h"

#include "battle/pattern/character_frame_data.h"
#include "battle/pattern/character_palette.h"
#include "engine/render/texture_manager.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {

using namespace vossel;

constexpr float kShadowBelowFeet = -6.0f;
constexpr const char* kBackPicture = "data/character/vossel/backA000.bmp";
// The back layer drifts a quarter unit a frame and wraps every 255.
constexpr float kScrollStep = 0.25f;
constexpr float kScrollWrap = 255.0f;
// The grey pass's weights of red, green and blue.
constexpr float kGreyRed = 0.299f;
constexpr float kGreyGreen = 0.587f;
constexpr float kGreyBlue = 0.114f;
constexpr std::uint32_t kBackStage = 1;

}  // namespace

// Runs on the loader thread: the texture manager makes textures from any thread.
Vossel::Vossel(const PlayerSettings& settings) : FighterModule(settings) {
    shadowOffset = kShadowBelowFeet;
    // Without a texture manager the handle stays 0, and the destructor then has nothing to
    // release.
    if (CTextureManager* textures = GetTextureManager()) {
        int width = 0;
        int height = 0;
        textures->LoadTexture(&backTexture, kBackPicture, &width, &height);
    }
    limitFlag = LimitSettingOn() ? 1 : 0;
}

Vossel::~Vossel() {
    if (backTexture != 0) {
        if (CTextureManager* textures = GetTextureManager()) textures->ReleaseTexture(backTexture);
    }
}

void Vossel::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    sunAuraTimer = 0;
    glowLevel = 0;
    CharacterEx::ResetForRound();
    releaseSignal = 0;
    // With no frame set, the point is (0, 0) and the orb appears at the fighter's own position.
    // Point y counts downward, hence the minus below: a point of (20, -80) with facing -1 puts the
    // orb at x - 20, y + 80.
    const FramePoint point = characterFrame ? characterFrame->framePoints[0] : FramePoint{};
    const float params[] = {0.0f, 0.0f, 0.0f};
    CreateObject(kObjectCompanion, x + static_cast<float>(facing * point.x),
                 y - static_cast<float>(point.y), facing, kLayerFront, params, 3);
    backScroll = 0.0f;
}

void Vossel::RunFrameDuties() {
    // Only the drift holds while the opponent's freeze timer runs; the duties below go on.
    if (!(target && target->freezeTimer > 0)) {
        backScroll += kScrollStep;
        // Subtracting keeps the remainder: 255.25 becomes 0.25, while exactly 255 stands for one
        // more frame.
        if (backScroll > kScrollWrap) backScroll -= kScrollWrap;
    }
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    ApplyGlow();
    RunSunAuraTimer();
    StartGuardSpark(*this, kGuardSparkPlacement);
}

// A running system card's colour wins over the glow; grey (mode 1) wins too.
void Vossel::ApplyGlow() {
    if (steadyTimer != 0 || superModeTimer != 0) return;
    if (glowLevel > 0) {
        if (colorMode == 1) return;
        if (colorMode == 0) colorMode = 3;
        const std::uint32_t level = static_cast<std::uint32_t>(glowLevel) & 0xFFu;
        // Alpha stays, red and green take the level and blue goes to 0: level 128 over alpha FF
        // gives FF808000.
        tint = (tint & 0xFF000000u) | level << 16 | level << 8;
    } else if (colorMode != 0 && colorMode != 1) {
        // With the glow at 0 the mask mode 3 is dropped, and so is any other mode except grey.
        colorMode = 0;
    }
}

// While it runs the fighter cannot guard; another spell, a fresh 616 or a knock-out ends it.
void Vossel::RunSunAuraTimer() {
    if (sunAuraTimer <= 0) return;
    --sunAuraTimer;
    // Set afresh each frame so the armour lasts as long as the aura; the last line clears it on
    // the frame the timer ends.
    armourTimer = 2;
    // 616 lies inside this range but is excepted, so the later frames of that spell leave the
    // timer alone; only its opening frame, part 0 frame 0, clears it.
    const bool anotherSpell = action >= 600 && action < 690 && action != 616;
    const bool castAgain = action == 616 && part == 0 && frame == 0;
    const bool knockedOut = hp <= 0 || (target && target->hp <= 0);
    if (anotherSpell || castAgain || knockedOut) sunAuraTimer = 0;
    if (sunAuraTimer <= 0) armourTimer = 0;
}

// Reads currentFrame unchecked, so the caller must test it first, as ApplyColorMode does. Facing
// -1 mirrors the offset and makes the width negative. With x 100, offset 20, scroll 10 and facing
// 1, the rectangle starts at 70.
Vossel::BackRect Vossel::BackLayerRect() const {
    const FrameData& f = *currentFrame;
    const auto along = static_cast<float>(facing);
    return {x - along * static_cast<float>(f.offsetX) - backScroll,
            backScroll - (y + static_cast<float>(f.offsetY)),
            2.0f * along * static_cast<float>(f.rectWidth),
            2.0f * static_cast<float>(f.rectHeight)};
}

void Vossel::ApplyColorMode() {
    CTextureManager* textures = GetTextureManager();
    if (limitFlag || !currentFrame || !textures) {
        FighterModule::ApplyColorMode();
        return;
    }
    constexpr float kByte = 255.0f;
    const float r = static_cast<float>(tint >> 16 & 0xFF) / kByte;
    const float g = static_cast<float>(tint >> 8 & 0xFF) / kByte;
    const float b = static_cast<float>(tint & 0xFF) / kByte;
    const BackRect rect = BackLayerRect();
    switch (colorMode) {
        case 0:
            // Each pass binds the picture to stage 1 and puts 0 back after its draw, or later
            // draws would still find it bound there.
            textures->SetTexture(backTexture, kBackStage);
            sprite.DrawEx0(rect.x, rect.y, rect.width, rect.height);
            textures->SetTexture(0, kBackStage);
            break;
        case 1:
            textures->SetTexture(backTexture, kBackStage);
            sprite.DrawEx0DP(rect.x, rect.y, rect.width, rect.height, kGreyRed, kGreyGreen,
                             kGreyBlue);
            textures->SetTexture(0, kBackStage);
            break;
        case 3:
            textures->SetTexture(backTexture, kBackStage);
            // Only this pass uses the tint: a glow of 128 arrives as red and green of about 0.5
            // and blue 0.
            sprite.DrawEx0Mask(rect.x, rect.y, rect.width, rect.height, r, g, b);
            textures->SetTexture(0, kBackStage);
            break;
        default:
            // The flash (2) is the plain slot's own draw, without the back layer.
            FighterModule::ApplyColorMode();
            break;
    }
}

void Vossel::UpdateAI() {
    UpdateSharedAI2(*this);
}

void Vossel::EnterAction() {
    // Set before the base call, so that an action whose set-up clears it keeps it cleared.
    stageBound = 1;
    FighterModule::EnterAction();
}

const Vossel::ActionTable& Vossel::Actions() {
    using namespace vossel;
    // Built at the first call and shared by all instances after that. A new group of actions must
    // be added to this list to be in the table.
    static const ActionTable table{
        MovementActions(),        NormalAttackActions(), AirAttackActions(),
        OrbAttackActions(),       ShotAttackActions(),   SkillSlot0Actions(),
        SkillSlot1Actions(),      SkillRushActions(),    SkillGrabActions(),
        SkillPillarDashActions(), SpellActions(),        SpellSunActions(),
        SpellHoverActions(),      SpellBeamActions(),    SpellSmallSunActions(),
        SpellFireballActions(),   SpellGroundActions(),  SpellDashActions(),
        SpellChargeActions(),     SpellShieldActions(),  SpellGreatSunActions(),
        SpellAuraActions(),       CardActions(),         SkillSlot2Actions(),
        SkillSlot3Actions(),      StorySceneActions(),   StoryRingActions(),
        StoryRushActions(),       StoryStarActions(),    StoryFinalActions()};
    return table;
}
