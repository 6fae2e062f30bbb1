#pragma once

#include <array>
#include <cstdint>
#include <optional>

class CRenderer;
class Character;

// What a loading screen prepares for the battle that follows it, from its frames: the
// draw states every battle meets at the first frame it calls this (while the loader job
// runs), those that depend on what the job loaded at the first frame after the job has
// ended (the screen is still drawn while the battle scene is made). Each once.
class BattlePreparation {
  public:
    void Prepare(CRenderer& renderer);

  private:
    bool fixed_prepared_ = false;
    bool loaded_prepared_ = false;
};

// In a battle, what depends on what was loaded, prepared again for each match the battle
// loads itself (the next opponent of a story or arcade route, often on a new stage): at the
// first frame that draws other fighters or another stage than the last, which falls under
// the screen's black between the matches. The loading screen prepared the first match.
class NewMatchPreparation {
  public:
    void Prepare(CRenderer& renderer);

  private:
    struct Loaded {
        std::array<const Character*, 2> fighters{};
        std::uint8_t stage = 0;
        bool operator==(const Loaded&) const = default;
    };
    std::optional<Loaded> last_;
};
