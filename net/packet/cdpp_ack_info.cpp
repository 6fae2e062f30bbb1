/*
 * Checks, writes and reads the match settings packet. Serialize and Parse must keep the same field
 * order: the type byte, one block per player with a counted deck, then the stage, music, seed and
 * match id. Parse judges only the layout, so a caller that needs playable values runs
 * FindMatchSettingsProblem on the result, which relies on the two id checks.
 */
#include "net/packet/cdpp_ack_info.h"

#include "engine/io/byte_reader.h"
#include "net/packet/packet_writer.h"

namespace {

constexpr unsigned kPlayableCharacters = 20;  // ids 0-19; 20 is "random" while selecting
constexpr unsigned kPalettes = 8;
constexpr unsigned kDeckSlots = 4;

}  // namespace

bool IsNetworkCharacterId(unsigned character) {
    return character < kPlayableCharacters;
}

bool IsCardId(unsigned card) {
    // System cards, skill cards and spell cards.
    return card <= 20 || (card >= 100 && card <= 115) || (card >= 200 && card <= 219);
}

// Returns the first problem found, player 0 before player 1. Deck size, stage and music are not
// looked at.
const char* FindMatchSettingsProblem(const CDPP_ACK_INFO& info) {
    for (int player = 0; player < 2; ++player) {
        if (!IsNetworkCharacterId(info.character[player])) return "an unknown character";
        if (info.palette[player] >= kPalettes) return "an unknown palette";
        if (info.deckSlot[player] >= kDeckSlots) return "an unknown deck slot";
        for (uint16_t card : info.deck[player]) {
            if (!IsCardId(card)) return "an unknown card";
        }
    }
    return nullptr;
}

// Two empty decks give 18 bytes, kFixedSize: 1 for the type, 5 per player and 7 at the end. Two
// decks of 20 cards add 80, giving 98.
int CDPP_ACK_INFO::Serialize(uint8_t* buffer, size_t capacity) const {
    PacketWriter out(buffer, capacity);
    out.U8(kPacketAckInfo);
    for (int player = 0; player < 2; ++player) {
        // The count travels as one byte: a larger deck cannot be sent.
        if (deck[player].size() > 0xFF) return 0;
        out.U8(character[player]);
        out.U8(palette[player]);
        out.U8(deckSlot[player]);
        out.U8(static_cast<uint8_t>(deck[player].size()));
        for (uint16_t card : deck[player]) out.U16(card);
        out.U8(binding[player]);
    }
    out.U8(stage);
    out.U8(music);
    out.U32(seed);
    out.U8(matchId);
    return out.Result();
}

bool CDPP_ACK_INFO::Parse(const uint8_t* buffer, size_t length) {
    if (!buffer || length < kFixedSize || buffer[0] != kPacketAckInfo) return false;
    ByteReader in(buffer + 1, length - 1);
    uint8_t read[2][3] = {};
    std::deque<uint16_t> cards[2];
    uint8_t bindings[2] = {};
    for (int player = 0; player < 2; ++player) {
        uint8_t count = 0;
        in.Bytes(read[player], 3);
        in.U8(&count);
        // Tested before the loop so that a false count cannot fill the deque with cards that were
        // never sent.
        if (in.Remaining() < 2u * count) return false;
        for (int i = 0; i < count; ++i) {
            uint16_t card = 0;
            in.U16(&card);
            cards[player].push_back(card);
        }
        in.U8(&bindings[player]);
    }
    uint8_t readStage = 0, readMusic = 0, readMatch = 0;
    uint32_t readSeed = 0;
    in.U8(&readStage);
    in.U8(&readMusic);
    in.U32(&readSeed);
    in.U8(&readMatch);
    if (in.Failed() || in.Remaining() != 0) return false;
    // Nothing is stored until the whole packet has passed, so a refused one leaves the old
    // settings intact.
    for (int player = 0; player < 2; ++player) {
        character[player] = read[player][0];
        palette[player] = read[player][1];
        deckSlot[player] = read[player][2];
        deck[player] = std::move(cards[player]);
        binding[player] = bindings[player];
    }
    stage = readStage;
    music = readMusic;
    seed = readSeed;
    matchId = readMatch;
    return true;
}
