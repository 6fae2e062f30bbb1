// Tavren::HandleInput: one frame's input, state and frame windows to the action it starts.
#include "fighters/tavren/tavren_fixture.h"
#include "support/shared_fighter_patterns.h"

namespace {
namespace tavren_input_test_local {

// Not an index into heldCounts: Apply compares against it first, so a case that leaves button
// alone runs with no button held.
constexpr int kNoButton = -1;
// Indexes into heldCounts and into pressBuffer.pressed; the two arrays share one button order.
constexpr int kA = 0, kB = 1, kC = 2, kCard = 5;

// One row of input and state. The defaults describe a fighter standing in action 0 with the stick
// at rest, no button, 1000 spirit and the opponent near, so a row names only what differs.
// Designated initializers have to follow the order of the fields, so moving a field here breaks
// the rows that name it out of the new order.
struct InputCase {
    const char* name;
    std::int16_t action = 0;
    // 0 leaves the fighter in the part SetAction enters, because Apply calls GotoPart only for
    // another value. The frame below works the same way with SetFrame.
    std::int16_t part = 0;
    std::int16_t frame = 0;
    bool air = false;
    int stickX = 0, stickY = 0;
    int button = kNoButton;
    // The action after the one call to HandleInput. A row that expects its own starting action
    // says that the input was refused.
    std::int16_t expected = 0;
    // The result of the attack under way. In the rows below 1 and 7 open a chain or cancel, while
    // 0 (no contact yet) and 3 (a clash) keep it shut.
    std::int32_t hitResult = 0;
    std::int16_t spirit = 1000;
    float opponentX = 560.0f;  // 80 ahead: near
    std::int16_t lockTimer = 0;
    std::int16_t timeStopTimer = 0;
    std::int32_t weather = kNoWeather;
    std::uint32_t commandFlags = 0;
    std::uint32_t movementFlags = 0;
    std::uint8_t airMoves = 0;
    std::uint32_t frameFlags = 0;  // replaces the frame's flags when non-zero
};

class TavrenInput : public TavrenFixture {
  protected:
    // Apply changes the flags of the fighter's frame: the fighters read their own pattern.
    TavrenInput() {
        // The object is not used again by name; what counts is that it is alive while Reset runs,
        // so it has to stay declared ahead of that call. Its scope ends with the constructor.
        const OwnFighterPatterns own;
        Reset();
    }

    // Builds the state of one case, runs HandleInput once and returns the action that results. The
    // table test calls this for row after row on one fighter without Reset, so a field that a row
    // varies must be written here even at its default, or the value of the row before would leak
    // in. The hand, the press buffer and the rotation are left alone, and tests set those
    // themselves.
    std::int16_t Apply(const InputCase& c) {
        Tavren& t = *fighter;
        opponent->x = c.opponentX;
        // An air case hangs 200 above the floor and is already falling; a ground case stands at 0
        // without vertical speed.
        t.y = c.air ? 200.0f : 0.0f;
        t.vy = c.air ? -1.0f : 0.0f;
        // The action comes first, then its part, then the frame within that part, since each step
        // narrows the one before. The remaining fields follow, so that the values of the case are
        // the last ones written before HandleInput.
        t.SetAction(c.action);
        if (c.part != 0) t.GotoPart(c.part);
        if (c.frame != 0) t.SetFrame(c.frame);
        // Written through the pointer into the pattern's frame, so it must come after the part and
        // frame are chosen, or another frame would be changed. Apply does not put the old flags
        // back.
        if (c.frameFlags != 0) t.characterFrame->frameFlags = c.frameFlags;
        t.stickX = c.stickX;
        t.stickY = c.stickY;
        // Releases the button of the previous case before the new one is pressed; otherwise two
        // buttons would be down at once.
        for (int& held : t.heldCounts) held = 0;
        if (c.button != kNoButton) t.heldCounts[c.button] = 2;
        t.hitResult = c.hitResult;
        t.spirit = c.spirit;
        t.lockTimer = c.lockTimer;
        t.timeStopTimer = c.timeStopTimer;
        t.weather = c.weather;
        t.commandFlags = c.commandFlags;
        t.movementFlags = c.movementFlags;
        t.airActionCount = c.airMoves;
        t.HandleInput();
        return t.action;
    }
};

// Direction values are 1 for forward and down, -1 for back and up. A falls to 301 instead of 300
// when the opponent stands at 800 rather than 560. Diagonals are not uniform: down-forward has its
// own A (304), while B treats it as down (402), and up-forward in the air gives the neutral 306.
TEST_F(TavrenInput, StickButtonsAndStateChooseTheAction) {
    // Rows that share a starting action differ in one condition where they can, so a failure
    // points at the rule. For example, B from action 300 at frame 6 gives 400 with hitResult 1 and
    // stays at 300 with hitResult 0.
    const InputCase cases[] = {
        {.name = "A near", .button = kA, .expected = 300},
        {.name = "A far", .button = kA, .expected = 301, .opponentX = 800.0f},
        {.name = "A forward", .stickX = 1, .button = kA, .expected = 302},
        {.name = "A down", .stickY = 1, .button = kA, .expected = 303},
        {.name = "A down-forward", .stickX = 1, .stickY = 1, .button = kA, .expected = 304},
        {.name = "A back", .stickX = -1, .button = kA, .expected = 330},
        {.name = "A in a dash",
         .action = 200,
         .part = 1,
         .stickX = 1,
         .button = kA,
         .expected = 305},
        {.name = "B in a dash",
         .action = 200,
         .part = 1,
         .stickX = 1,
         .button = kB,
         .expected = 408},
        {.name = "C in a dash",
         .action = 200,
         .part = 1,
         .stickX = 1,
         .button = kC,
         .expected = 418},
        {.name = "B", .button = kB, .expected = 400},
        {.name = "B forward", .stickX = 1, .button = kB, .expected = 401},
        {.name = "B down", .stickY = 1, .button = kB, .expected = 402},
        {.name = "B down-forward", .stickX = 1, .stickY = 1, .button = kB, .expected = 402},
        {.name = "B short of spirit", .button = kB, .expected = 0, .spirit = 199},
        {.name = "C", .button = kC, .expected = 410},
        {.name = "C forward", .stickX = 1, .button = kC, .expected = 410},
        {.name = "C down", .stickY = 1, .button = kC, .expected = 412},
        {.name = "C short of spirit", .button = kC, .expected = 0, .spirit = 100},
        {.name = "air A", .action = 9, .air = true, .button = kA, .expected = 306},
        {.name = "air A forward",
         .action = 9,
         .air = true,
         .stickX = 1,
         .button = kA,
         .expected = 307},
        {.name = "air A down",
         .action = 9,
         .air = true,
         .stickY = 1,
         .button = kA,
         .expected = 308},
        {.name = "air A up", .action = 9, .air = true, .stickY = -1, .button = kA, .expected = 309},
        {.name = "air A up-forward",
         .action = 9,
         .air = true,
         .stickX = 1,
         .stickY = -1,
         .button = kA,
         .expected = 306},
        {.name = "air B", .action = 9, .air = true, .button = kB, .expected = 404},
        {.name = "air B down",
         .action = 9,
         .air = true,
         .stickY = 1,
         .button = kB,
         .expected = 406},
        {.name = "air C", .action = 9, .air = true, .button = kC, .expected = 414},
        {.name = "air C down",
         .action = 9,
         .air = true,
         .stickY = 1,
         .button = kC,
         .expected = 416},
        // The chain 300 -> 320 -> 321 -> 322 after contact, whatever the levels.
        {.name = "chain 300 to 320",
         .action = 300,
         .frame = 6,
         .button = kA,
         .expected = 320,
         .hitResult = 1},
        {.name = "chain 320 to 321",
         .action = 320,
         .frame = 6,
         .button = kA,
         .expected = 321,
         .hitResult = 1},
        {.name = "chain 321 to 322",
         .action = 321,
         .frame = 6,
         .button = kA,
         .expected = 322,
         .hitResult = 1},
        {.name = "a hit without stagger chains",
         .action = 300,
         .frame = 6,
         .button = kA,
         .expected = 320,
         .hitResult = 7},
        {.name = "no chain after a clash",
         .action = 300,
         .frame = 6,
         .button = kA,
         .expected = 300,
         .hitResult = 3},
        {.name = "no chain before contact",
         .action = 300,
         .frame = 6,
         .button = kA,
         .expected = 300},
        {.name = "no cancel during the wind-up",
         .action = 300,
         .frame = 1,
         .button = kA,
         .expected = 300,
         .hitResult = 1},
        // Levels: B (20) cancels A's recovery (20) after contact; A (10) never cancels B (30).
        {.name = "B cancels A after contact",
         .action = 300,
         .frame = 6,
         .button = kB,
         .expected = 400,
         .hitResult = 1},
        {.name = "B does not cancel A before contact",
         .action = 300,
         .frame = 6,
         .button = kB,
         .expected = 300},
        {.name = "A does not cancel B",
         .action = 400,
         .part = 3,
         .button = kA,
         .expected = 400,
         .hitResult = 1},
        // Lock and time stop.
        {.name = "sealed: normals still start", .button = kA, .expected = 300, .lockTimer = 30},
        {.name = "time stop: nothing", .button = kA, .expected = 0, .timeStopTimer = 30},
        // The movement window alone lets ordered and movement actions through, no attack.
        {.name = "movement window: no attack", .button = kA, .expected = 0, .frameFlags = 0x200000},
        {.name = "movement window: ordered action",
         .expected = 701,
         .commandFlags = 701,
         .frameFlags = 0x200000},
        {.name = "ordered story action", .expected = 705, .commandFlags = 705},
        // Air moves: two, three under weather 10.
        {.name = "air dash",
         .action = 9,
         .air = true,
         .expected = 202,
         .movementFlags = 0x1,
         .airMoves = 1},
        {.name = "no third air dash",
         .action = 9,
         .air = true,
         .expected = 9,
         .movementFlags = 0x1,
         .airMoves = 2},
        {.name = "third air dash under weather 10",
         .action = 9,
         .air = true,
         .expected = 202,
         .weather = 10,
         .movementFlags = 0x1,
         .airMoves = 2},
    };
    // The case name is streamed into the failure text, as the numbers alone would not tell which
    // row broke.
    for (const InputCase& c : cases) {
        EXPECT_EQ(Apply(c), c.expected) << c.name;
    }
}

// Three starts on the same fighter: card 100 gives 500, card 200 gives 600, and the motion flag
// 0x2 gives 500 again with no button held.
TEST_F(TavrenInput, SkillAndSpellCardsWaitForTheirActions) {
    // A skill card and a skill's motion start the skill (a first slot of the chain); a
    // spell card starts its spell.
    fighter->hand.clear();
    // Card ids from 100 are skill cards, and the id less 100 is the card index: card 100 has index
    // 0, which is the index of action 500.
    fighter->hand.push_back({100, 1, {}});
    // The count is a field of its own and does not follow the vector, so it is set beside each
    // change of the hand.
    fighter->handCount = 1;
    InputCase card{.name = "skill card", .button = kCard, .expected = 500};
    EXPECT_EQ(Apply(card), 500);
    // The skill card was spent: a spell card takes its place.
    fighter->hand.clear();
    fighter->hand.push_back({200, 1, {}});
    fighter->handCount = 1;
    // Apply does not write this flag, so it is put back to 0 here before the second card is
    // played.
    fighter->cardDashFlag = 0;
    // The same case serves again although its expected field still says 500: Apply does not read
    // that field, and the check names 600 itself.
    EXPECT_EQ(Apply(card), 600);
    InputCase motion{.name = "236+B", .expected = 500, .commandFlags = 0x2};
    EXPECT_EQ(Apply(motion), 500);
    // The count stays at 1 although 500 had already been started by the card, so the motion opens
    // a new chain instead of continuing one.
    EXPECT_EQ(fighter->skillRepeatCount, 1);
}

// The guards open the cancel window at a cancel level only the guard cancels and the
// guard-cancel card (system card 13, action 696, ground guards only) reach: no attack, skill,
// spell, other card or air move starts from them, and the wrong guards stay closed.
TEST_F(TavrenInput, OnlyTheGuardCancelsStartFromAGuard) {
    // An input case together with the card that the loop puts into the hand before it runs.
    struct GuardCase {
        std::uint16_t frontCard;
        InputCase input;
    };
    // Refused rows expect the guard they began in. The pairs to compare are card 13 pressed and
    // unpressed in 150, card 13 in 150 and in 159, and flag 0x20 against 0x1 in air guard 158. In
    // that air guard the card does nothing, while 0x20 still gives 226 with the stick forward and
    // 225 with it at rest.
    const GuardCase cases[] = {
        {13, {.name = "card 13, standing guard", .action = 150, .button = kCard, .expected = 696}},
        {13,
         {.name = "card 13, crouching guard, stick held",
          .action = 157,
          .stickX = -1,
          .stickY = 1,
          .button = kCard,
          .expected = 696}},
        {13, {.name = "card 13 unpressed", .action = 150, .expected = 150}},
        {13, {.name = "A", .action = 150, .button = kA, .expected = 150}},
        {13, {.name = "down A", .action = 154, .stickY = 1, .button = kA, .expected = 154}},
        {13, {.name = "B", .action = 150, .button = kB, .expected = 150}},
        {13, {.name = "C", .action = 150, .button = kC, .expected = 150}},
        {13, {.name = "236+B", .action = 150, .expected = 150, .commandFlags = 0x2}},
        {13, {.name = "623+C", .action = 150, .expected = 150, .commandFlags = 0x400}},
        {100, {.name = "skill card", .action = 150, .button = kCard, .expected = 150}},
        {200, {.name = "spell card", .action = 150, .button = kCard, .expected = 150}},
        {0, {.name = "system card 0", .action = 150, .button = kCard, .expected = 150}},
        {8, {.name = "rush card 8", .action = 150, .button = kCard, .expected = 150}},
        {1, {.name = "spirit card 1", .action = 150, .button = kCard, .expected = 150}},
        {13,
         {.name = "guard cancel",
          .action = 150,
          .stickX = 1,
          .expected = 223,
          .movementFlags = 0x20}},
        {13, {.name = "jump", .action = 150, .stickY = -1, .expected = 150, .movementFlags = 0x4}},
        {13, {.name = "dash", .action = 150, .stickX = 1, .expected = 150, .movementFlags = 0x1}},
        {13, {.name = "card 13, wrong guard", .action = 159, .button = kCard, .expected = 159}},
        {13,
         {.name = "card 13, air guard",
          .action = 158,
          .air = true,
          .button = kCard,
          .expected = 158}},
        {13,
         {.name = "air guard cancel forward",
          .action = 158,
          .air = true,
          .stickX = 1,
          .expected = 226,
          .movementFlags = 0x20}},
        {13,
         {.name = "air guard cancel back",
          .action = 158,
          .air = true,
          .expected = 225,
          .movementFlags = 0x20}},
        {13, {.name = "air A", .action = 158, .air = true, .button = kA, .expected = 158}},
        {13,
         {.name = "air dash",
          .action = 158,
          .air = true,
          .stickX = 1,
          .expected = 158,
          .movementFlags = 0x1}},
    };
    for (const GuardCase& c : cases) {
        // A row may spend the card or leave the guard, so each one starts over. This Reset runs
        // after the pattern object of the constructor is gone; none of these rows sets frameFlags,
        // so Apply writes to no frame here.
        Reset();
        fighter->hand.clear();
        // The hand holds this one card alone, which is why an empty hand afterwards proves that it
        // was spent.
        fighter->hand.push_back({c.frontCard, 1, {}});
        fighter->handCount = 1;
        EXPECT_EQ(Apply(c.input), c.input.expected) << c.input.name;
        // The card is spent only when it started the dash.
        EXPECT_EQ(fighter->hand.empty(), c.input.expected == 696) << c.input.name;
    }
}

// The press comes from the buffer alone: the case names no button, so Apply zeroes the held
// counts, and it leaves the buffer and rotation set here untouched until HandleInput reads them.
TEST_F(TavrenInput, NormalAttacksClearTheBufferAndTheRotation) {
    fighter->rotationZ = 30.0f;
    fighter->pressBuffer.pressed[kA] = 1;
    // Gives the buffered press time left to live; 5 is simply above zero here.
    fighter->pressBufferTimer = 5;
    EXPECT_EQ(Apply({.name = "buffered A", .expected = 300}), 300);
    // The rotation and the buffered press must both be gone once 300 has started. A press left
    // behind could be read a second time on a later frame.
    EXPECT_EQ(fighter->rotationZ, 0.0f);
    EXPECT_EQ(fighter->pressBuffer.pressed[kA], 0);
}

}  // namespace tavren_input_test_local
}  // namespace
