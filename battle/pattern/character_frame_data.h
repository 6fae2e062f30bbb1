#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/pattern/frame_box.h"
#include "effects/frame_data.h"

// Frame flags of the battle system (`frameFlags`).
namespace frame_flag {
inline constexpr std::uint32_t kStandingReaction = 0x1;
inline constexpr std::uint32_t kCrouchingReaction = 0x2;
inline constexpr std::uint32_t kAirborne = 0x4;
inline constexpr std::uint32_t kCanGuard = 0x10;
inline constexpr std::uint32_t kCancelWindow = 0x20;
inline constexpr std::uint32_t kCounterHit = 0x40;
inline constexpr std::uint32_t kNoStagger = 0x80;
inline constexpr std::uint32_t kHalfStagger = 0x100;
inline constexpr std::uint32_t kCatchesAttacks = 0x200;
inline constexpr std::uint32_t kGraze = 0x400;
inline constexpr std::uint32_t kHoldGrabInvulnerability = 0x800;
inline constexpr std::uint32_t kNoAirRecovery = 0x100000;
inline constexpr std::uint32_t kSecondCancelWindow = 0x200000;
inline constexpr std::uint32_t kRotateAttackBoxes = 0x400000;
inline constexpr std::uint32_t kRotateHurtBoxes = 0x800000;
inline constexpr std::uint32_t kAttackBoxesAreHurtBoxes = 0x1000000;
}  // namespace frame_flag

// Attack flags of the battle system (`attackFlags`).
namespace attack_flag {
inline constexpr std::uint32_t kAirReactionSet = 0x1;
inline constexpr std::uint32_t kStandingGuardOnly = 0x2;
inline constexpr std::uint32_t kCrouchingGuardOnly = 0x4;
inline constexpr std::uint32_t kAirGuardable = 0x8;
inline constexpr std::uint32_t kUnguardable = 0x10;
inline constexpr std::uint32_t kStaggerThroughNoStagger = 0x20;
inline constexpr std::uint32_t kOnlyRightGuardStops = 0x40;
inline constexpr std::uint32_t kCanCounterHit = 0x400;
inline constexpr std::uint32_t kGrabDamage = 0x800;
inline constexpr std::uint32_t kSpecialDamage = 0x1000;
inline constexpr std::uint32_t kCrushesGuard = 0x80000;
inline constexpr std::uint32_t kHitsOwnSide = 0x100000;
inline constexpr std::uint32_t kProjectile = 0x400000;
inline constexpr std::uint32_t kUngrazeable = 0x800000;
inline constexpr std::uint32_t kCostlyGraze = 0x1000000;
}  // namespace attack_flag

// A point of a fighter frame that modules read (an effect's place and the like): x forward
// from the owner, y up.
struct FramePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A fighter's frame: the picture of `FrameData` plus the numbers a hit needs, two flag
// words and the push, hurt and attack boxes. Frames own their blend block and shapes, so
// they move but never copy.
class CharacterFrameData : public FrameData {
  public:
    // A file lists at most this many hurt boxes and at most this many attack boxes.
    static constexpr int kMaxBoxesPerKind = 5;

    CharacterFrameData() = default;
    ~CharacterFrameData() override = default;
    CharacterFrameData(CharacterFrameData&&) = default;
    CharacterFrameData& operator=(CharacterFrameData&&) = default;

    std::int16_t damage = 0;
    std::int16_t proration = 0;  // per mille of the combo rate left after the hit
    std::int16_t chipDamage = 0;
    std::int16_t guardSpiritDamage = 0;
    std::int16_t hitStunFrames = 0;
    std::int16_t staggerValue = 0;
    std::int16_t limitValue = 0;
    std::int16_t hitStopAttacker = 0;
    std::int16_t hitStopDefender = 0;
    std::int16_t guardStopAttacker = 0;
    std::int16_t guardStopDefender = 0;
    std::int16_t cardGainHit = 0;
    std::int16_t cardGainGuard = 0;
    std::int16_t hitActionAir = 0;     // 0: the default reaction
    std::int16_t hitActionGround = 0;  // 0: chosen by `hitLevel`
    float knockbackX = 0.0f;
    float knockbackY = 0.0f;
    std::uint16_t hitSound = 0;
    std::uint16_t hitEffect = 0;
    std::int8_t hitLevel = 0;  // 0 to 3
    std::uint8_t comboBonus = 0;
    std::uint32_t frameFlags = 0;
    std::uint32_t attackFlags = 0;
    std::optional<FrameBox> pushBox;
    std::vector<FrameBox> hurtBoxes;
    std::vector<FrameBox> attackBoxes;
    std::vector<std::optional<FrameBoxShape>> attackBoxShapes;  // one per attack box
    std::array<FramePoint, 3> framePoints{};
    std::array<std::int16_t, 3> frameParams{};
};
