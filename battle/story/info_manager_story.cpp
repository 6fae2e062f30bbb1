#include "battle/story/info_manager_story.h"

#include "battle/manager/battle_manager_base.h"
#include "engine/core/cos_table.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kSlideDistance = 200.0f;

}  // namespace

CInfoManagerStory::CInfoManagerStory() {
    Load();
}

CInfoManagerStory::~CInfoManagerStory() {
    Release();
}

void CInfoManagerStory::Load() {
    CInfoManagerBase::Load();
    upperLayout.Load(kUpperLayout);
    lowerLayout.Load(kLowerLayout);
    opponentGauges.BindDesigns(upperLayout, lowerLayout, nullptr);
}

void CInfoManagerStory::Release() {
    CInfoManagerBase::Release();
}

void CInfoManagerStory::BindCharacters(Character* fighter1, Character* fighter2) {
    fighters[0] = fighter1;
    fighters[1] = fighter2;
    opponentGauges.BindCharacter(fighter2);
    slideOut = kSlidOut;
}

void CInfoManagerStory::RebindOpponent() {
    CBattleManagerBase* manager = GetBattleManager();
    fighters[1] = manager ? manager->fighter2 : nullptr;
    opponentGauges.BindCharacter(fighters[1]);
}

void CInfoManagerStory::RefreshOpponentGauges() {
    opponentGauges.RebindValues();
}

void CInfoManagerStory::Update() {
    opponentGauges.Update();
}

void CInfoManagerStory::Draw() {
    CRenderer* renderer = GetRenderer();
    if (renderer) {
        renderer->SetCullMode(1);
        renderer->SetBlendMode(1);
    }
    const float offset = kSlideDistance * (1.0f - CosDegInt(3 * slideOut));
    upperLayout.DrawAt(0.0f, -offset);
    lowerLayout.DrawAt(0.0f, offset);
}

void CInfoManagerStory::ShowPlayerEffect(std::int32_t effect, std::int32_t side,
                                         std::int32_t element) {
    (void)effect;
    (void)side;
    (void)element;
}
