// Gorra::UpdateAI: the shared CPU program 1 with Gorra's two long-range steps. Both write
// the 623 word, which Gorra's input reads as nothing: on such a frame the CPU holds back
// its neutral attack while the plan step still runs.
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai_kit.h"
#include "fighters/gorra/gorra.h"

namespace {

using shared_ai::CpuFrame;

constexpr std::int32_t kFarAway = 320;
constexpr std::int32_t kSpiritNeeded = 400;
constexpr std::int32_t kAntiAirChance = 2;
constexpr std::int32_t kGroundChance = 20;

class GorraAiSteps : public shared_ai::SharedAi1Steps {
  public:
    bool AfterAntiAir(CpuFrame& c) const override {
        return Hold(c, kAntiAirChance, shared_ai::k623B);
    }
    bool AfterGroundCommands(CpuFrame& c) const override {
        return Hold(c, kGroundChance, shared_ai::k623C);
    }

  private:
    // The draw is made only from far away, as the other distance-first rules draw.
    static bool Hold(CpuFrame& c, std::int32_t chance, CommandFlags word) {
        if (c.dx > kFarAway && c.Rnd() <= chance && c.s >= kSpiritNeeded) {
            shared_ai::Command(c, word);
            return true;
        }
        return false;
    }
};

const GorraAiSteps kGorraAiSteps;

}  // namespace

const shared_ai::SharedAi1Steps& gorra::CpuSteps() {
    return kGorraAiSteps;
}

void Gorra::UpdateAI() {
    UpdateSharedAI1(*this, kGorraAiSteps);
}
