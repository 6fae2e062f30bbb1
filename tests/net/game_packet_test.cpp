/*
 * Pins the wire bytes of the game packets and how Parse treats bad input. Tests fill a packet,
 * turn it into bytes with Serialized, compare those with bytes written by hand, and parse them
 * back. Parse has three outcomes here: it returns false when type or length does not fit the
 * layout, it returns true with no inputs for word counts of 100 or more and for unreadable replay
 * blocks, and it returns true for well-formed settings even if their values cannot be played. That
 * last question belongs to FindMatchSettingsProblem. Numbers wider than a byte travel lowest byte
 * first.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/packet/cdpp_ack_info.h"
#include "net/packet/cdpp_input.h"
#include "net/packet/cdpp_replay.h"
#include "net/packet/fixed_size_packets.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives the bytes Serialize wrote, cut to the length it returned. A length of zero or less becomes
// an empty vector, which is how the tests recognise a refusal.
Bytes Serialized(const IPacket& packet, size_t capacity = kPacketSendBufferSize) {
    Bytes buffer(capacity);
    const int length = packet.Serialize(buffer.data(), buffer.size());
    buffer.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return buffer;
}

// The settings of a whole match: both decks full.
CDPP_ACK_INFO FullSettings() {
    CDPP_ACK_INFO info;
    info.character[0] = 1;
    info.character[1] = 19;
    info.palette[0] = 2;
    info.palette[1] = 7;
    info.deckSlot[0] = 0;
    info.deckSlot[1] = 3;
    for (int i = 0; i < 20; ++i) {
        // Cards 100 to 115 are playable for this character and 116 is not, so the last four wrap
        // round to 100 to 103. The deck therefore holds duplicates, which are allowed.
        info.deck[0].push_back(static_cast<uint16_t>(100 + i % 16));
        info.deck[1].push_back(static_cast<uint16_t>(200 + i));
    }
    info.binding[0] = 0x11;
    info.binding[1] = 0x22;
    info.stage = 12;
    info.music = 13;
    info.seed = 0xA1B2C3D4;
    info.matchId = 255;
    return info;
}

Bytes FullSettingsBytes() {
    // Type 4, then for each player character, palette, deck slot, card count, the cards as two
    // bytes each, and the binding. Written by hand so that a mistake shared by Serialize and Parse
    // still shows.
    Bytes bytes = {4, 1, 2, 0, 20};
    for (int i = 0; i < 20; ++i) {
        bytes.push_back(static_cast<uint8_t>(100 + i % 16));
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0x11, 19, 7, 3, 20});
    for (int i = 0; i < 20; ++i) {
        bytes.push_back(static_cast<uint8_t>(200 + i));
        bytes.push_back(0);
    }
    // After the second binding come stage, music, the seed lowest byte first, and the match id.
    // Tests below patch bytes by offset, so a layout change moves those offsets too.
    bytes.insert(bytes.end(), {0x22, 12, 13, 0xD4, 0xC3, 0xB2, 0xA1, 255});
    return bytes;
}

Bytes Inflate(const Bytes& block) {
    Bytes plain(256);
    // uncompress takes the room available in size and leaves the real length there. 256 bytes hold
    // the largest record used here, 10 + 2 * 60 = 130 bytes.
    uLongf size = plain.size();
    if (uncompress(plain.data(), &size, block.data(), block.size()) != Z_OK) return {};
    plain.resize(size);
    return plain;
}

Bytes Deflate(const Bytes& plain) {
    // compressBound gives the worst-case size, which can exceed the input for short records; the
    // block is then cut to what was written.
    Bytes block(compressBound(plain.size()));
    uLongf size = block.size();
    compress(block.data(), &size, plain.data(), plain.size());
    block.resize(size);
    return block;
}

// Wraps any record, even a malformed one, in a well-formed packet: type 9, block length, zlib
// block. The length is a single byte, so the compressed block must stay below 256 bytes.
Bytes ReplayPacket(const Bytes& plain) {
    Bytes block = Deflate(plain);
    Bytes packet(2 + block.size());
    packet[0] = 9;
    packet[1] = static_cast<uint8_t>(block.size());
    std::copy(block.begin(), block.end(), packet.begin() + 2);
    return packet;
}

TEST(GamePackets, FixedSizePacketsMatchTheirLayouts) {
    CDPP_SCENE scene;
    scene.scene = 3;
    CDPP_SCENE_ACK ack;
    ack.scene = 5;
    CDPP_DELAY delay;
    delay.delay = 4;
    CDPP_REQ_REPLAY request;
    request.firstIndex = 0x12345678;
    request.matchId = 7;
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(Serialized(scene), (Bytes{1, 3}));
    EXPECT_EQ(Serialized(ack), (Bytes{2, 5}));
    EXPECT_EQ(Serialized(delay), (Bytes{7, 4}));
    EXPECT_EQ(Serialized(CDPP_REQ_INFO()), (Bytes{5}));
    EXPECT_EQ(Serialized(CDPP_TERMINATE()), (Bytes{8}));
    EXPECT_EQ(Serialized(request), (Bytes{11, 0x78, 0x56, 0x34, 0x12, 7}));

    CDPP_SCENE parsedScene;
    // The temporary vector lives until the whole expression ends, so the pointer is still valid
    // while Parse reads it.
    ASSERT_TRUE(parsedScene.Parse(Bytes{1, 9}.data(), 2));
    EXPECT_EQ(parsedScene.scene, 9);
    CDPP_REQ_REPLAY parsedRequest;
    const Bytes requestBytes = {11, 1, 2, 3, 4, 200};
    ASSERT_TRUE(parsedRequest.Parse(requestBytes.data(), requestBytes.size()));
    EXPECT_EQ(parsedRequest.firstIndex, 0x04030201u);
    EXPECT_EQ(parsedRequest.matchId, 200);
}

TEST(GamePackets, InputCarriesFrameSceneAndWordsInOrder) {
    CDPP_INPUT input;
    input.frame = 0x01020304;
    input.scene = 5;
    input.inputs = {0x0123, 0x03FF};
    // Type, four bytes of frame, scene, word count, then the words: 7 + 2 * 2 = 11 bytes.
    const Bytes expected = {3, 0x04, 0x03, 0x02, 0x01, 5, 2, 0x23, 0x01, 0xFF, 0x03};
    EXPECT_EQ(Serialized(input), expected);

    CDPP_INPUT parsed;
    // Old words are put in first to show that Parse replaces the list and does not append to it.
    parsed.inputs = {9, 9, 9};
    ASSERT_TRUE(parsed.Parse(expected.data(), expected.size()));
    EXPECT_EQ(parsed.frame, 0x01020304u);
    EXPECT_EQ(parsed.scene, 5);
    EXPECT_EQ(parsed.inputs, (std::deque<uint16_t>{0x0123, 0x03FF}));

    CDPP_INPUT empty;
    empty.frame = 1;
    const Bytes emptyBytes = Serialized(empty);
    ASSERT_EQ(emptyBytes, (Bytes{3, 1, 0, 0, 0, 0, 0}));
    // parsed still holds two words from above, so a count of 0 has to clear them.
    ASSERT_TRUE(parsed.Parse(emptyBytes.data(), emptyBytes.size()));
    EXPECT_TRUE(parsed.inputs.empty());
}

// Such a packet is valid only as a bare 7-byte header. Frame and scene still count; a word
// following the header makes the packet malformed, as a case further down shows.
TEST(GamePackets, InputCountOfHundredOrMoreCarriesNoWords) {
    for (uint8_t count : {100, 101, 255}) {
        const Bytes bytes = {3, 7, 0, 0, 0, 1, count};
        CDPP_INPUT parsed;
        parsed.inputs = {1};
        ASSERT_TRUE(parsed.Parse(bytes.data(), bytes.size())) << int(count);
        EXPECT_EQ(parsed.frame, 7u);
        EXPECT_TRUE(parsed.inputs.empty());
    }
    // A sender holding 100 words writes the count without words, which reads back empty.
    CDPP_INPUT tooMany;
    tooMany.inputs.assign(100, 1);
    const Bytes bytes = Serialized(tooMany);
    EXPECT_EQ(bytes.size(), CDPP_INPUT::kHeaderSize);
    EXPECT_EQ(bytes[6], 100);
}

TEST(GamePackets, MatchSettingsOfTwoFullDecksAre98Bytes) {
    const Bytes bytes = Serialized(FullSettings());
    // 18 fixed bytes (type, five per player, stage, music, four of seed, match id) plus 2 * 20 for
    // each deck.
    EXPECT_EQ(bytes.size(), 98u);
    EXPECT_EQ(bytes, FullSettingsBytes());

    CDPP_ACK_INFO parsed;
    ASSERT_TRUE(parsed.Parse(bytes.data(), bytes.size()));
    const CDPP_ACK_INFO expected = FullSettings();
    for (int player = 0; player < 2; ++player) {
        EXPECT_EQ(parsed.character[player], expected.character[player]);
        EXPECT_EQ(parsed.palette[player], expected.palette[player]);
        EXPECT_EQ(parsed.deckSlot[player], expected.deckSlot[player]);
        EXPECT_EQ(parsed.deck[player], expected.deck[player]);
        EXPECT_EQ(parsed.binding[player], expected.binding[player]);
    }
    EXPECT_EQ(parsed.stage, 12);
    EXPECT_EQ(parsed.music, 13);
    EXPECT_EQ(parsed.seed, 0xA1B2C3D4u);
    EXPECT_EQ(parsed.matchId, 255);
}

// An empty deck is a count of 0 with no card bytes, so the second binding follows directly.
TEST(GamePackets, HostSettingsWithTheJoinersDeckEmptyAreAccepted) {
    CDPP_ACK_INFO host = FullSettings();
    host.deck[1].clear();
    const Bytes bytes = Serialized(host);
    EXPECT_EQ(bytes.size(), 18u + 40u);
    CDPP_ACK_INFO parsed;
    ASSERT_TRUE(parsed.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(parsed.deck[0].size(), 20u);
    EXPECT_TRUE(parsed.deck[1].empty());
}

TEST(GamePackets, ReplayIsAZlibStreamOfTheRecordNewestFirst) {
    CDPP_REPLAY replay;
    replay.endIndex = 1060;
    replay.total = 0;
    replay.matchId = 3;
    // Words run from index 1059 down to 1000, cut to ten bits: 1059 gives 35, 1024 gives 0 and
    // 1023 stays 1023. The wrap makes a reversed or shifted order visible.
    for (int i = 0; i < 60; ++i) replay.inputs.push_back(static_cast<uint16_t>((1059 - i) & 0x3FF));
    const Bytes packet = Serialized(replay);
    // Stops the test before the indexing and the begin() + 2 below could run past a refused, empty
    // packet.
    ASSERT_GE(packet.size(), 3u);
    EXPECT_EQ(packet[0], 9);
    EXPECT_EQ(packet[1] + 2u, packet.size());
    EXPECT_LT(packet[1], 200);  // far below the 254-byte limit

    // endIndex 1060 is 0x424, hence 0x24, 0x04. Then come the rest of endIndex, four bytes of
    // total, the match id and the word count.
    Bytes record = {0x24, 0x04, 0, 0, 0, 0, 0, 0, 3, 60};
    for (int i = 0; i < 60; ++i) {
        const uint16_t word = static_cast<uint16_t>((1059 - i) & 0x3FF);
        record.push_back(static_cast<uint8_t>(word));
        record.push_back(static_cast<uint8_t>(word >> 8));
    }
    // Compared after inflating, because the compressed bytes may differ between zlib builds while
    // the record may not.
    EXPECT_EQ(Inflate(Bytes(packet.begin() + 2, packet.end())), record);

    CDPP_REPLAY parsed;
    ASSERT_TRUE(parsed.Parse(packet.data(), packet.size()));
    EXPECT_EQ(parsed.endIndex, 1060u);
    EXPECT_EQ(parsed.total, 0u);
    EXPECT_EQ(parsed.matchId, 3);
    EXPECT_EQ(parsed.inputs, replay.inputs);

    // Type 10 reads like type 9.
    Bytes alias = packet;
    alias[0] = 10;
    ASSERT_TRUE(parsed.Parse(alias.data(), alias.size()));
    EXPECT_EQ(parsed.inputs.size(), 60u);
}

TEST(GamePackets, ReplayRecordsWithoutUsableWordsReadEmpty) {
    // The header claims endIndex 10, total 20 and 101 words. A count over 100 discards the whole
    // record, so even endIndex and total read as 0.
    const Bytes claims101 = {10, 0, 0, 0, 20, 0, 0, 0, 1, 101};
    // The block length of 3 is right, but the bytes are no zlib stream. Parse still returns true,
    // since the outer packet is well formed.
    const Bytes garbage = {9, 3, 0xDE, 0xAD, 0xBF};
    for (const Bytes& packet : {ReplayPacket(claims101), garbage}) {
        CDPP_REPLAY parsed;
        parsed.inputs = {1, 2};
        ASSERT_TRUE(parsed.Parse(packet.data(), packet.size()));
        EXPECT_EQ(parsed.endIndex, 0u);
        EXPECT_EQ(parsed.total, 0u);
        EXPECT_TRUE(parsed.inputs.empty());
    }
}

TEST(GamePackets, SerializeRefusesWhatCannotBeSent) {
    CDPP_REPLAY replay;
    // Unlike CDPP_INPUT, which sends a bare count when it holds too many words, a replay with 101
    // is refused outright.
    replay.inputs.assign(101, 0);
    EXPECT_TRUE(Serialized(replay).empty());
    CDPP_ACK_INFO huge = FullSettings();
    // The card count is one byte, so 256 cannot be written. The packet would need 18 + 512 + 40 =
    // 570 bytes, so with 2048 available the buffer is not the cause.
    huge.deck[0].assign(256, 1);
    EXPECT_TRUE(Serialized(huge, 2048).empty());
    // A buffer too small for the packet.
    EXPECT_TRUE(Serialized(FullSettings(), 97).empty());
    CDPP_INPUT input;
    input.inputs = {1, 2, 3};
    // Three words need 7 + 3 * 2 = 13 bytes: 12 is refused, and an exact fit is accepted.
    EXPECT_TRUE(Serialized(input, 12).empty());
    EXPECT_EQ(Serialized(input, 13).size(), 13u);
}

struct MalformedCase {
    std::string name;
    // A factory and not a packet, because an initializer list copies its elements and a unique_ptr
    // cannot be copied.
    std::function<std::unique_ptr<IPacket>()> make;
    Bytes bytes;
};

// Takes the bytes by value, as do the two helpers below, so the caller's settings stay unchanged
// for the next case. The offset is not checked and must lie inside the buffer.
Bytes WithByte(Bytes bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes Cut(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes Plus(Bytes bytes, uint8_t extra) {
    bytes.push_back(extra);
    return bytes;
}

// Returns a function that builds a T, not a T itself, so each case gets a fresh packet when it
// runs.
template <typename T>
std::function<std::unique_ptr<IPacket>()> Make() {
    return [] { return std::make_unique<T>(); };
}

TEST(GamePackets, MalformedAndShortBuffersAreDropped) {
    const Bytes settings = FullSettingsBytes();
    Bytes shortDeck = settings;  // claims 20 cards, holds 19
    // By the layout, 0x11 and 19 now pass for the twentieth card and a zero byte for the second
    // deck's count. That describes 18 + 40 = 58 bytes, while 96 are present.
    shortDeck.erase(shortDeck.begin() + 5, shortDeck.begin() + 7);
    // A count of 5 is within the limit, so unlike 101 words this is an error: the record needs 10
    // + 5 * 2 = 20 bytes and has 16.
    Bytes record = {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 0, 2, 0, 3, 0};  // 5 words claimed, 3 held
    const std::vector<MalformedCase> cases = {
        {"scene empty", Make<CDPP_SCENE>(), {}},
        {"scene short", Make<CDPP_SCENE>(), {1}},
        {"scene long", Make<CDPP_SCENE>(), {1, 2, 3}},
        {"scene wrong type", Make<CDPP_SCENE>(), {2, 3}},
        {"scene ack long", Make<CDPP_SCENE_ACK>(), {2, 3, 0}},
        {"delay short", Make<CDPP_DELAY>(), {7}},
        {"request info long", Make<CDPP_REQ_INFO>(), {5, 0}},
        {"terminate wrong type", Make<CDPP_TERMINATE>(), {5}},
        {"replay request short", Make<CDPP_REQ_REPLAY>(), {11, 1, 2, 3, 4}},
        {"replay request long", Make<CDPP_REQ_REPLAY>(), {11, 1, 2, 3, 4, 5, 6}},
        {"input header short", Make<CDPP_INPUT>(), {3, 0, 0, 0, 0, 0}},
        {"input fewer words than counted", Make<CDPP_INPUT>(), {3, 0, 0, 0, 0, 0, 2, 1, 0}},
        {"input more words than counted", Make<CDPP_INPUT>(), {3, 0, 0, 0, 0, 0, 1, 1, 0, 2, 0}},
        {"input odd byte", Make<CDPP_INPUT>(), {3, 0, 0, 0, 0, 0, 1, 1, 0, 2}},
        {"input no-words count with words", Make<CDPP_INPUT>(), {3, 0, 0, 0, 0, 0, 100, 1, 0}},
        {"settings deck short of its count", Make<CDPP_ACK_INFO>(), shortDeck},
        {"settings truncated", Make<CDPP_ACK_INFO>(), Cut(settings, 97)},
        {"settings overlong", Make<CDPP_ACK_INFO>(), Plus(settings, 0)},
        {"settings header only", Make<CDPP_ACK_INFO>(), Cut(settings, 17)},
        {"replay short", Make<CDPP_REPLAY>(), {9}},
        {"replay block shorter than its length", Make<CDPP_REPLAY>(), Cut(ReplayPacket(record), 8)},
        {"replay block longer than its length", Make<CDPP_REPLAY>(), Plus(ReplayPacket(record), 0)},
        {"replay record shorter than its count", Make<CDPP_REPLAY>(), ReplayPacket(record)},
        {"replay record without a header", Make<CDPP_REPLAY>(), ReplayPacket({1, 2, 3})},
        {"replay wrong type", Make<CDPP_REPLAY>(), WithByte(ReplayPacket(record), 0, 11)},
    };
    for (const MalformedCase& test : cases) {
        std::unique_ptr<IPacket> packet = test.make();
        // The empty case passes length 0, and data() may then be null, so Parse has to check the
        // length before it reads the type.
        EXPECT_FALSE(packet->Parse(test.bytes.data(), test.bytes.size())) << test.name;
    }
}

CDPP_ACK_INFO TwentyOneCards() {
    CDPP_ACK_INFO info = FullSettings();
    // Card 201 is already in the deck, so only the deck's size changes, not the range of its
    // values.
    info.deck[1].push_back(201);
    return info;
}

TEST(GamePackets, SettingsOfAnySizeParseAndUnplayableValuesAreNamed) {
    // Parsing takes what the layout holds; whether the values can be played is a separate
    // question, answered with a reason the exchange can report.
    const Bytes settings = FullSettingsBytes();
    Bytes shortDeck = settings;
    shortDeck.erase(shortDeck.begin() + 5, shortDeck.begin() + 7);
    struct Case {
        const char* name;
        Bytes bytes;
        bool playable;
    };
    // Offset 4 is the first deck's count, 5 and 6 are the low and high byte of its first card, 46
    // is the second character and 48 the second deck slot. A high byte of 1 turns card 100 into
    // 100 + 256 = 356.
    const Case cases[] = {
        {"as sent", settings, true},
        {"deck of 19", WithByte(shortDeck, 4, 19), true},
        {"deck of 21", Serialized(TwentyOneCards()), true},
        {"card 116", WithByte(settings, 5, 116), false},
        {"card 220", WithByte(settings, 51, 220), false},
        {"card high byte", WithByte(settings, 6, 1), false},
        {"character 20", WithByte(settings, 1, 20), false},
        {"character 255", WithByte(settings, 46, 255), false},
        {"palette 8", WithByte(settings, 2, 8), false},
        {"deck slot 4", WithByte(settings, 48, 4), false},
    };
    for (const Case& test : cases) {
        CDPP_ACK_INFO parsed;
        ASSERT_TRUE(parsed.Parse(test.bytes.data(), test.bytes.size())) << test.name;
        // A null reason means playable. Comparing both ways also catches a reason given for
        // settings that are fine.
        EXPECT_EQ(FindMatchSettingsProblem(parsed) == nullptr, test.playable) << test.name;
    }
    // A deck of 15 cards goes out and comes back as it was.
    CDPP_ACK_INFO fifteen = FullSettings();
    fifteen.deck[0].resize(15);
    const Bytes bytes = Serialized(fifteen);
    EXPECT_EQ(bytes.size(), 18u + 2u * (15 + 20));
    CDPP_ACK_INFO parsed;
    ASSERT_TRUE(parsed.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(parsed.deck[0], fifteen.deck[0]);
}

}  // namespace
