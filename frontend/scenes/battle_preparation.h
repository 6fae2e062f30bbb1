#pragma once

class CRenderer;

// What a loading screen prepares for the battle that follows it, from its frames: the
// draw states every battle meets at the first frame it calls this (while the loader job
// runs), those that depend on what the job loaded at the first frame after the job has
// ended (the screen is still drawn while the battle scene is made), when it also uploads
// the pictures the job loaded. Each once.
class BattlePreparation {
  public:
    void Prepare(CRenderer& renderer);

  private:
    bool fixed_prepared_ = false;
    bool loaded_prepared_ = false;
};
