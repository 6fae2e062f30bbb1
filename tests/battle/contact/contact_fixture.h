#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/contact_resolver.h"
#include "support/fake_front_end.h"

// Contact resolution between two test fighters 50 units apart and facing each other: a
// one-box strike for the attacker and a standing body for the defender, a resolver whose
// events are recorded, and a fresh battle state.
class RecordingEvents : public IContactEvents {
  public:
    void PlaySoundEffect(int id) override { sounds.push_back(id); }
    void SpawnEffect(std::int32_t id, float, float, std::int8_t) override { effects.push_back(id); }
    void OnKnockOut(Character&) override { ++knockOuts; }
    void ResetComboCounter(std::uint8_t side) override { comboResets.push_back(side); }

    std::vector<int> sounds;
    std::vector<std::int32_t> effects;
    int knockOuts = 0;
    std::vector<std::uint8_t> comboResets;
};

class ContactFixture : public testing::Test {
  protected:
    ScopedBattleGlobals globals_;  // constructed first, restored last
    // `extraActions`: actions the pattern needs beyond the standard ones.
    explicit ContactFixture(std::initializer_list<std::int32_t> extraActions = {}) {
        for (std::int32_t id : extraActions) pattern_.Add({id});
        PlayerSettings one;
        one.control = kControllerCpu;
        PlayerSettings two;
        two.side = 1;
        two.control = kControllerCpu;
        a_ = std::make_unique<TestFighter>(one, &pattern_);
        d_ = std::make_unique<TestFighter>(two, &pattern_);
        for (TestFighter* f : {a_.get(), d_.get()}) {
            f->ResetForRound();
            f->y = 0.0f;
        }
        a_->SetOpponent(d_.get());
        d_->SetOpponent(a_.get());
        a_->x = 600.0f;
        d_->x = 650.0f;
        a_->facing = 1;
        d_->facing = -1;

        attack_.attackBoxes = {{0, -80, 40, -40}};
        attack_.attackBoxShapes.resize(1);
        attack_.damage = 300;
        attack_.staggerValue = 100;
        attack_.hitStunFrames = 20;
        attack_.chipDamage = 30;
        attack_.guardSpiritDamage = 100;
        attack_.hitStopAttacker = 5;
        attack_.hitStopDefender = 7;
        attack_.guardStopAttacker = 3;
        attack_.guardStopDefender = 4;
        attack_.hitEffect = 99;
        attack_.hitSound = 40;
        body_.hurtBoxes = {{-20, -100, 20, 0}};
        body_.pushBox = FrameBox{-15, -90, 15, 0};
        body_.frameFlags = frame_flag::kStandingReaction;
    }

    // A fresh round for a fighter, back at its place in the fixture.
    void Reset(TestFighter& f) {
        const float x = f.x;
        const std::int8_t facing = f.facing;
        f.ResetForRound();
        f.x = x;
        f.y = 0.0f;
        f.facing = facing;
    }

    // Builds both fighters' boxes as the pass does and lets the attacker strike.
    bool Strike() {
        a_->characterFrame = &attack_;
        a_->hitsLeft = 1;
        d_->characterFrame = &body_;
        a_->BuildBoxes();
        d_->BuildBoxes();
        return resolver_.AttackTarget(*a_, *d_);
    }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> a_;
    std::unique_ptr<TestFighter> d_;
    CharacterFrameData attack_;
    CharacterFrameData body_;
    HitRegion region_;
    CollisionLists lists_;
    RecordingEvents events_;
    ContactResolver resolver_{region_, lists_, events_};
};
