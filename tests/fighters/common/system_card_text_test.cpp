// The descriptions of Spirit Well (common card 9) and Vortex (16) beside what the cards do
// in a battle: two Tavrens on the built data, the cards played by a player's presses, and
// each claim a description may make paired with what the battle shows. A description says
// what the battle shows and nothing it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/character/input_history.h"
#include "battle/object/common_object_ids.h"
#include "effects/weather_globals.h"
#include "engine/input/key_config.h"
#include "engine/io/packed_data.h"
#include "fighters/tavren/tavren_fixture.h"
#include "frontend/playerdata/card_list.h"

namespace {
namespace system_card_text_test_local {

constexpr std::uint16_t kSpiritWell = 9;
constexpr std::uint16_t kVortex = 16;
constexpr std::uint16_t kDealtCard = 0;  // what the deck deals
constexpr std::int16_t kSpiritWellAction = 692;
constexpr std::int16_t kCaughtAction = 77;
constexpr InputWord kCardWord = kInputButton1 << kButtonCard;
constexpr InputWord kDashWord = kInputButton1 << kButtonD;
constexpr int kFramesBeside = 900;

// What Spirit Well did, counted in frames from the press that used it.
struct WellRun {
    bool used = false;            // the fighter went into the card's action 692
    std::vector<int> draws;       // the frames a card came into the hand
    std::int16_t gaugeAfter = 0;  // the card gauge once the fighter stands again
};

// What the opponent does beside the vortex once it is out.
enum class Beside { kStand, kCrouch, kWalk, kDash, kJump, kLand, kAway };

struct VortexRun {
    int framesBeside = 0;               // on the ground within the vortex's reach
    std::vector<std::int16_t> actions;  // the opponent's actions there, each once
    bool opponentCaught = false;
    bool opponentHit = false;  // any other hit reaction
    bool ownerCaught = false;
};

// A claim a description may make (`words`, in lower case), whether the battle shows it and
// what the battle showed.
struct Claim {
    std::uint16_t card;
    const char* words;
    bool shown;
    std::string battle;
};

class SystemCardTextTest : public TavrenFixture {
  protected:
    static constexpr float kReach = 150.0f;  // the vortex's catching distance
    static constexpr int kOut = 60;          // frames from the press until the vortex is out

    SystemCardTextTest() {
        SetPackedDataEnabled(true);
        std::map<std::int32_t, CardData> table;
        LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &table);
        SetPackedDataEnabled(false);
        for (const auto& [id, card] : table) frontEnd.cards[static_cast<std::uint16_t>(id)] = card;
    }

    // The description as the deck editor shows it, on one line in lower case.
    std::string Text(std::uint16_t card) const {
        std::string text = frontEnd.cards.at(card).description;
        for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>"))
            text.replace(at, 4, " ");
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    void ExpectSaysWhatIsShown(const std::vector<Claim>& claims) {
        for (const Claim& claim : claims) {
            const std::string text = Text(claim.card);
            const bool says = text.find(claim.words) != std::string::npos;
            EXPECT_EQ(says, claim.shown)
                << "card " << claim.card << (says ? " says" : " does not say") << " \""
                << claim.words << "\" (\"" << text << "\"), but in the battle " << claim.battle;
        }
    }

    // Fresh fighters with no weather, the fighter holding `hand` over a deck that deals on,
    // its gauge empty, the card button pressed on the first frame.
    void Deal(std::vector<std::uint16_t> hand) {
        Reset();
        Seed(5);
        GetWeatherGlobals().ActiveWeather = kNoWeather;
        GetWeatherGlobals().ForecastWeather = kNoWeather;
        static_cast<FakeBattleDeck&>(*fighter->deck).pile.assign(10, kDealtCard);
        fighter->hand.clear();
        for (std::uint16_t id : hand) fighter->hand.push_back({id, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
        fighter->cardGauge = 0;
        Script(0, 0, kCardWord);
        Script(0, 1, 0);
    }

    WellRun PlayWell(std::vector<std::uint16_t> hand) {
        Deal(hand);
        WellRun run;
        bool standing = false;
        // Two seconds past the card's action, for any card still to come.
        for (int frame = 1, after = 0; frame <= 600 && after < 120; ++frame) {
            const std::size_t held = fighter->hand.size();
            RunFightFrame();
            if (fighter->hand.size() > held) run.draws.push_back(frame);
            run.used = run.used || fighter->action == kSpiritWellAction;
            if (run.used && !standing && fighter->action == 0) {
                standing = true;
                run.gaugeAfter = fighter->cardGauge;
            }
            after += standing;
        }
        return run;
    }

    const CharacterObject* LiveVortex() {
        for (CharacterObject* object : Objects(*fighter, kObjectVortex)) {
            if (object->part == 1) return object;
        }
        return nullptr;
    }

    VortexRun PlayVortex(Beside beside, bool ownerDashes = false) {
        Deal({kVortex});
        const InputWord forward = kInputLeft;  // the opponent faces left
        switch (beside) {
            case Beside::kCrouch:
                Script(1, kOut, kInputDown);
                break;
            case Beside::kWalk:  // to and fro beside it, never onto it
                for (int from = kOut; from < kOut + kFramesBeside; from += 20) {
                    Script(1, from, forward);
                    Script(1, from + 10, kInputRight);
                }
                break;
            case Beside::kDash:
                Script(1, kOut, kDashWord | forward);
                Script(1, kOut + 2, 0);
                break;
            case Beside::kJump:
                Script(1, kOut, kInputUp);
                Script(1, kOut + 2, 0);
                break;
            default:
                break;
        }
        if (ownerDashes) {
            Script(0, kOut, kDashWord | kInputRight);
            Script(0, kOut + 2, 0);
        }
        VortexRun run;
        for (int frame = 1; frame <= kOut + kFramesBeside; ++frame) {
            if (frame == kOut && beside == Beside::kLand) {
                opponent->y = 300.0f;  // falling from above it
                opponent->SetAction(9);
            }
            if (frame == kOut && beside == Beside::kAway) opponent->x = 1100.0f;
            RunFightFrame();
            const CharacterObject* vortex = LiveVortex();
            if (vortex && opponent->y <= 0.0f && std::fabs(opponent->x - vortex->x) <= kReach) {
                ++run.framesBeside;
                if (std::find(run.actions.begin(), run.actions.end(), opponent->action) ==
                    run.actions.end()) {
                    run.actions.push_back(opponent->action);
                }
            }
            run.opponentCaught = run.opponentCaught || opponent->action == kCaughtAction;
            run.opponentHit = run.opponentHit || (opponent->IsInHitStun() && !run.opponentCaught);
            run.ownerCaught = run.ownerCaught || fighter->action == kCaughtAction;
        }
        return run;
    }
};

std::string Frames(const std::vector<int>& frames) {
    std::string text;
    for (int frame : frames) text += (text.empty() ? "" : ", ") + std::to_string(frame);
    return "{" + text + "}";
}

// Spirit Well draws a card as its action gives 500 of gauge, then 15 a frame for 34 frames:
// a second card comes about half a second after the first, if the hand has room for it.
TEST_F(SystemCardTextTest, SpiritWellSaysWhatTheBattleShows) {
    const WellRun roomy = PlayWell({kSpiritWell});
    const WellRun full = PlayWell({kSpiritWell, kDealtCard, kDealtCard, kDealtCard, kDealtCard});
    ASSERT_TRUE(roomy.used && full.used) << "the press used no card";
    ASSERT_FALSE(roomy.draws.empty()) << "no card drawn";
    const int apart = roomy.draws.size() == 2 ? roomy.draws[1] - roomy.draws[0] : -1;
    const std::string drawn = "a hand with room drew on frames " + Frames(roomy.draws) +
                              " after the press, a hand one short of full on " + Frames(full.draws);
    ExpectSaysWhatIsShown({
        {kSpiritWell, "draws a card at once", roomy.draws[0] <= 20, drawn},
        {kSpiritWell, "half a second later", apart >= 25 && apart <= 40, drawn},
        {kSpiritWell, "if there is room", full.draws.size() == 1 && apart > 0, drawn},
        {kSpiritWell, "almost to the next", roomy.gaugeAfter >= 400,
         "the gauge stood at " + std::to_string(roomy.gaugeAfter) + " after it"},
    });
}

// The vortex catches a fighter beside it only in actions 6-299 (jumping off, landing,
// dashing), its owner as readily as the opponent: one standing, crouching or walking there
// for as long as it lasts is untouched.
TEST_F(SystemCardTextTest, VortexSaysWhatTheBattleShows) {
    std::map<Beside, VortexRun> runs;
    for (Beside beside : {Beside::kStand, Beside::kCrouch, Beside::kWalk, Beside::kDash,
                          Beside::kJump, Beside::kLand}) {
        runs[beside] = PlayVortex(beside);
    }
    const VortexRun owner = PlayVortex(Beside::kAway, true);
    // Those left untouched stayed beside it for most of its ten seconds.
    for (Beside beside : {Beside::kStand, Beside::kCrouch, Beside::kWalk}) {
        EXPECT_GE(runs[beside].framesBeside, 500) << static_cast<int>(beside);
    }
    auto was = [&runs](Beside beside, std::int16_t action) {
        const std::vector<std::int16_t>& actions = runs[beside].actions;
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    EXPECT_TRUE(was(Beside::kCrouch, 2));
    EXPECT_TRUE(was(Beside::kWalk, 4) && was(Beside::kWalk, 5));
    auto caught = [](const VortexRun& run) { return run.opponentCaught; };
    auto what = [](const char* who, const VortexRun& run) {
        if (run.opponentCaught) return std::string(who) + " beside it was caught";
        return std::string(who) + " beside it for " + std::to_string(run.framesBeside) +
               " frames was " + (run.opponentHit ? "hit" : "untouched");
    };
    const bool groundCaught = caught(runs[Beside::kStand]) || caught(runs[Beside::kCrouch]) ||
                              caught(runs[Beside::kWalk]);
    ExpectSaysWhatIsShown({
        {kVortex, "on the ground", groundCaught,
         what("a fighter standing", runs[Beside::kStand]) + ", " +
             what("crouching", runs[Beside::kCrouch]) + ", " +
             what("walking", runs[Beside::kWalk])},
        {kVortex, "dash", caught(runs[Beside::kDash]), what("one dashing", runs[Beside::kDash])},
        {kVortex, "jump", caught(runs[Beside::kJump]), what("one jumping", runs[Beside::kJump])},
        {kVortex, "land", caught(runs[Beside::kLand]), what("one landing", runs[Beside::kLand])},
        {kVortex, "anyone", owner.ownerCaught,
         std::string("its own fighter dashing into it was ") +
             (owner.ownerCaught ? "caught" : "untouched")},
    });
}

}  // namespace system_card_text_test_local
}  // namespace
