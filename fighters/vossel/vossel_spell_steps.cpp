/*
 * Holds two steps that the spell updates call. One runs the frame of a spell cast in the air and
 * tells its caller whether to stop there; the other spawns a fixed table of band pieces.
 */
#include "fighters/vossel/vossel_spell_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_ids.h"

namespace vossel {

namespace {

struct BandPiece {
    float x, y;
    float params[4];
};

constexpr BandPiece kBand[] = {
    {0.0f, 64.0f, {0.0f, 1.0f, 3.0f, 60.0f}},       {0.0f, 64.0f, {0.0f, 1.0f, 2.0f, 60.0f}},
    {0.0f, 416.0f, {0.0f, 1.0f, 3.0f, 60.0f}},      {0.0f, 416.0f, {0.0f, 1.0f, 2.0f, 60.0f}},
    {320.0f, 242.0f, {240.0f, 1.0f, 5.0f, 60.0f}},  {320.0f, 240.0f, {240.0f, 1.0f, 4.0f, 60.0f}},
    {0.0f, 242.0f, {240.0f, 1.0f, 5.0f, 60.0f}},    {0.0f, 240.0f, {240.0f, 1.0f, 4.0f, 60.0f}},
    {640.0f, 242.0f, {240.0f, 1.0f, 5.0f, 60.0f}},  {640.0f, 240.0f, {240.0f, 1.0f, 4.0f, 60.0f}},
    {960.0f, 242.0f, {240.0f, 1.0f, 5.0f, 60.0f}},  {960.0f, 240.0f, {240.0f, 1.0f, 4.0f, 60.0f}},
    {960.0f, 240.0f, {240.0f, 1.0f, 6.0f, 120.0f}},
};

}  // namespace

// On true the caller must return at once: the action may already have changed, and its own
// timeline checks would then run against the new one.
bool RunAirSpellFrame(Vossel& t, std::int16_t landingPart) {
    if (t.part != landingPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(landingPart);
            t.StopMotion();
            fighter_kit::PutOnFloor(t);
        }
    } else if (t.FollowFloor()) {
        return true;
    }
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return true;
    if (!fighter_kit::PartStarted(t, landingPart)) return false;
    t.SetAction(kFall);
    return true;
}

void PutUpDeclarationBand(Vossel& t, float frames) {
    constexpr float kHumFrames = 120.0f;
    for (const BandPiece& piece : kBand) {
        float params[4] = {piece.params[0], piece.params[1], piece.params[2], piece.params[3]};
        // The 120 in the last row marks the piece that keeps its own time; other rows take
        // `frames`, so with 90 their 60 becomes 90. A new row given 120 would ignore `frames` too.
        if (params[3] != kHumFrames) params[3] = frames;
        t.CreateObject(kObjectBand, piece.x, piece.y, 1, kLayerFront, params, 4);
    }
}

}  // namespace vossel
