// What a module leaves out it names in its descriptor, and only that: a left-out object is
// not in the module's object table, and every object id the module's own id header names is
// built, or a picture its programs draw from (a sequence of the pattern, no program), or
// named left out with its reason. An object id named in the header and accounted for nowhere
// is an object left out in silence.
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "conformance_bench.h"

namespace {
namespace conformance_left_out_test_local {

constexpr int kFirstObject = 800;
constexpr int kLastObject = 999;

class LeftOut : public FighterConformance {
  protected:
    static bool NamedLeftOut(int id) {
        return std::ranges::any_of(Module().leftOut,
                                   [id](const LeftOutId& left) { return left.id == id; });
    }

    // The object ids (800-999) of the constants `kObject... = id;` in the module's
    // "<folder>_ids.h"; empty when the header cannot be read.
    static std::vector<int> HeaderObjectIds(std::string& path) {
        path = std::string(VELMORA_FIGHTER_SOURCES) + "/" + Module().folder + "/" +
               Module().folder + "_ids.h";
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        static const std::regex constant(R"(\b(kObject\w*)\s*=\s*(\d+)\s*;)");
        std::vector<int> ids;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), constant);
             it != std::sregex_iterator(); ++it) {
            const int id = std::stoi((*it)[2].str());
            if (id >= kFirstObject && id <= kLastObject) ids.push_back(id);
        }
        return ids;
    }
};

// A left-out action may still have its set-up (a spell slot nothing starts); a left-out
// object has no entry at all, so one built since must leave the list.
TEST_P(LeftOut, NoLeftOutObjectIsBuilt) {
    for (const LeftOutId& left : Module().leftOut) {
        if (left.id < kFirstObject) continue;
        EXPECT_FALSE(Module().hasObject(left.id)) << "object " << left.id << " is named left out ("
                                                  << left.reason << "), but the module builds it";
    }
}

TEST_P(LeftOut, EveryObjectIdOfTheIdHeaderIsBuiltDrawnOrLeftOut) {
    std::string path;
    const std::vector<int> ids = HeaderObjectIds(path);
    ASSERT_FALSE(ids.empty()) << path << " names no object id";
    for (const int id : ids) {
        const bool built = Module().hasObject(static_cast<std::int16_t>(id));
        EXPECT_TRUE(built || HasSequence(id) || NamedLeftOut(id))
            << path << " names object " << id
            << ", which has no program, no sequence and no reason among the left-outs";
    }
}

VELMORA_CONFORMANCE_SUITE(LeftOut);

}  // namespace conformance_left_out_test_local
}  // namespace
