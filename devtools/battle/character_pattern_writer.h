#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/pattern/character_frame_data.h"
#include "battle/pattern/frame_box.h"
#include "devtools/effects/pattern_blocks.h"

// Writes fighter pattern files: the data-set builder makes the common set with it and the
// tests make their fixtures. It writes exactly what it is told, so malformed files (a next
// part before any action, bad counts, image indexes past the list) can be written too.
class CharacterPatternWriter {
  public:
    using Blend = PatternBlend;

    struct AttackBox {
        FrameBox box;
        std::optional<FrameBoxShape> shape;
    };

    // One frame as the file holds it (knockback in hundredths).
    struct Frame {
        std::int32_t image = 0;
        std::int16_t rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
        std::int16_t offsetX = 0, offsetY = 0;
        std::int16_t duration = 1;
        std::uint8_t renderMode = 1;
        Blend blend;  // written when renderMode is 2
        std::int16_t damage = 0, proration = 0, chipDamage = 0, guardSpiritDamage = 0;
        std::int16_t hitStunFrames = 0, staggerValue = 0, limitValue = 0;
        std::int16_t hitStopAttacker = 0, hitStopDefender = 0;
        std::int16_t guardStopAttacker = 0, guardStopDefender = 0;
        std::int16_t cardGainHit = 0, cardGainGuard = 0;
        std::int16_t hitActionAir = 0, hitActionGround = 0;
        std::int16_t knockbackXPercent = 0, knockbackYPercent = 0;
        std::uint16_t hitSound = 0, hitEffect = 0;
        std::int8_t hitLevel = 0;
        std::uint8_t comboBonus = 0;
        std::uint32_t frameFlags = 0;
        std::uint32_t attackFlags = 0;
        std::optional<FrameBox> pushBox;
        std::vector<FrameBox> hurtBoxes;
        std::vector<AttackBox> attackBoxes;
        std::array<FramePoint, 3> framePoints{};  // written from version 4 on
        std::array<std::int16_t, 3> frameParams{};
        // When set, written in place of the real count (for malformed fixtures).
        std::optional<std::int8_t> hurtCountAsWritten;
        std::optional<std::int8_t> attackCountAsWritten;
    };

    explicit CharacterPatternWriter(std::int8_t version = 5) : version_(version) {}

    void AddImage(const std::string& name);
    // A new action with its first part; frames added next go to this part.
    void BeginAction(std::int32_t id, bool loop = false, std::uint16_t level = 0,
                     std::uint16_t cancelLevel = 0);
    // A further part of the action begun last.
    void AddPart(bool loop = false, std::uint16_t level = 0, std::uint16_t cancelLevel = 0);
    void AddFrame(const Frame& frame);
    void AddAlias(std::int32_t newId, std::int32_t existingId);

    std::vector<std::uint8_t> Bytes() const;
    // Written whole or not at all; `error` (when given) says why not.
    bool WriteFile(const std::string& path, std::string* error = nullptr) const;

  private:
    struct Record {
        std::int32_t id = 0;
        std::int32_t newId = 0, existingId = 0;  // aliases
        bool loop = false;
        std::uint16_t level = 0, cancelLevel = 0;
        std::vector<Frame> frames;
    };

    std::int8_t version_;
    std::vector<std::string> images_;
    std::vector<Record> records_;
};
