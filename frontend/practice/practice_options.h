#pragma once

#include <cstdint>
#include <deque>

#include "battle/frontend_services.h"

class Character;

// Function keys of the practice and versus options (DirectInput codes).
constexpr int kKeyF1 = 59;
constexpr int kKeyF2 = 60;
constexpr int kKeyF3 = 61;
constexpr int kKeyF5 = 63;
constexpr int kKeyF6 = 64;
constexpr int kKeyF7 = 65;

// Bits of a recorded dummy word that carry the card keys of its frame.
constexpr std::uint16_t kDummyWordF2 = 0x4000;
constexpr std::uint16_t kDummyWordF3 = 0x2000;

// The training settings of a battle. In practice mode: how the dummy (player 2) behaves,
// its life and spirit, a held weather and a recorder of the dummy's input. In the two local
// versus modes: a refill switch and a held weather. One global record (GetPracticeOptions),
// reset at every match start, edited by the practice menu and the function keys, imposed
// on the fighters once per battle frame. Game thread only; nothing here runs in network
// play.
struct PracticeOptions {
    // Recorder states.
    static constexpr std::int32_t kRecorderOff = 0;
    static constexpr std::int32_t kRecorderRecording = 1;
    static constexpr std::int32_t kRecorderPlaying = 2;

    // Every field back to its value of the table below.
    void Reset();
    // Once per battle frame from the post-update step (not in network modes).
    void Apply(Character& fighter1, Character& fighter2);
    // Once per battle frame from the input step, after both fighters read their input.
    void HandleKeys(Character& fighter1, Character& fighter2);
    // The dummy recorder, in practice with dummy control 3 and a bound dummy: playback
    // before the fighters read their input, recording after the keys were handled.
    void PlayRecording(Character& dummy);
    void RecordInput(Character& dummy);

    // The options the fighter framework's practice dummy reads.
    PracticeDummyOptions DummyOptions() const;

    // Versus: refill switch 0/1. Practice: dummy life option 0-10 (life cap = max life -
    // option x 1000, at least 1).
    std::int32_t lifeOption = 0;
    // Versus: 1 while a weather chosen with F5/F6 is held.
    std::int32_t weatherHeld = 0;
    // Practice: whether the dummy guards now (derived each frame from guardOption).
    std::int32_t dummyGuarding = 0;
    std::int32_t recorderState = kRecorderOff;
    std::int32_t playbackPosition = 0;    // the next recorded word to play
    std::deque<std::uint16_t> recording;  // one word per recorded frame
    // The seven values of the practice menu's rows 1 to 7, in row order.
    std::int32_t weatherOption = 0;     // 0 no weather; n holds weather n - 1 (1-19)
    std::int32_t spiritOption = 5;      // 0-5 caps the dummy's spirit at option x 200; 6 none
    std::int32_t dummyControl = 0;      // 0 stands, 1 crouches, 2 jumps, 3 player 2's device
    std::int32_t dummyPosition = 16;    // 0 left wall, 1-14 x = 80 n + 40, 15 right wall, 16 free
    std::int32_t guardOption = 1;       // 0 all, 1 never, 2 standing, 3 crouching, 4 once hit
    std::int32_t counterHitOption = 1;  // 0 the first hit of a combo counters, 1 normal
    std::int32_t recoveryOption = 3;    // 0 action 180, 1 action 181, 2 either, 3 none
};

PracticeOptions* GetPracticeOptions();
