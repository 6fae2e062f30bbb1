// Battle input: the device copy, the press buffer, the history, the CPU's lost presses and
// the practice dummy's stick.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "engine/core/random.h"
#include "engine/input/input_manager.h"

namespace {

constexpr std::int8_t kPressBufferFrames = 10;

// Chance in 100 that a CPU of a difficulty loses a frame's buttons.
constexpr std::uint32_t kCpuDropPercent[] = {90, 50, 25};

}  // namespace

void Character::ReadBattleInput() {
    if (!binding) {
        if (controllerKind == kControllerStory) {
            UpdateStoryAI();
        } else if (controllerKind == kControllerDummy) {
            UpdatePracticeDummy();
        } else {
            UpdateAI();
        }
        DropCpuPresses();
        return;
    }
    ReadInputDevice();
    const InputHistoryEntry entry = MakeHistoryEntry(stickX, stickY, heldCounts);
    if (entry & ~kHistoryStickMask) {
        pressBufferTimer = kPressBufferFrames;
        pressBuffer.stickX = stickX;
        pressBuffer.stickY = stickY;
        for (int i = 0; i < kButtonCount; ++i) pressBuffer.pressed[i] = heldCounts[i] == 1 ? 1 : 0;
    } else if ((action < 300 && !IsGuarding() && !IsInHitStun()) || pressBufferTimer <= 0) {
        // Outside attacks, guard and hit-stun a press lasts only its own frame.
        ClearBufferedInput();
    }
    if (pressBufferTimer > 0) --pressBufferTimer;
    inputHistory.push_back(entry);
    while (inputHistory.size() > static_cast<std::size_t>(kInputHistoryLength)) {
        inputHistory.pop_front();
    }
    RecognizeCommands();
}

void Character::DropCpuPresses() {
    const std::uint32_t difficulty = GetFrontEndServices().GetCpuDifficulty();
    if (difficulty >= std::size(kCpuDropPercent)) return;
    if (RandomInt(100) >= kCpuDropPercent[difficulty]) return;
    std::fill(std::begin(heldCounts), std::end(heldCounts), 0);
    std::fill(std::begin(releasedCounts), std::end(releasedCounts), 0);
    commandFlags = 0;
}

void Character::ReadInputDevice() {
    if (!binding) return;
    CInputManager* manager = binding->manager;
    std::int32_t previous[kButtonCount];
    std::copy(std::begin(heldCounts), std::end(heldCounts), previous);
    if (!manager) {
        // A binding without a manager reads as nothing held.
        stickX = 0;
        stickY = 0;
        std::fill(std::begin(heldCounts), std::end(heldCounts), 0);
    } else {
        manager->Update();
        stickX = manager->GetHorizontal();
        stickY = manager->GetVertical();
        for (int i = 0; i < 4; ++i) heldCounts[i] = manager->GetButton(i);
        if (binding->keySet != 0) {
            heldCounts[4] = manager->GetButton(4);
            heldCounts[5] = manager->GetButton(5);
        } else {
            // Button 5 is buttons 1 and 2 together, button 6 buttons 2 and 3, when they went
            // down within a frame of each other; a button of its own counts as well.
            auto chord = [](std::int32_t a, std::int32_t b, std::int32_t kept) {
                return std::abs(a - b) < 2 ? std::min(a, b) : kept;
            };
            heldCounts[4] =
                std::max(chord(heldCounts[0], heldCounts[1], previous[4]), manager->GetButton(4));
            heldCounts[5] =
                std::max(chord(heldCounts[1], heldCounts[2], previous[5]), manager->GetButton(5));
        }
    }
    for (int i = 0; i < kButtonCount; ++i) {
        releasedCounts[i] = heldCounts[i] == 0 && previous[i] != 0 ? previous[i] : 0;
    }
}

void Character::ClearBufferedInput() {
    pressBuffer = PressBuffer{};
    pressBufferTimer = 0;
}

void Character::FlushInputHistory() {
    const InputHistoryEntry entry = MakeHeldEntry(stickX, stickY, heldCounts);
    inputHistory.assign(kInputHistoryLength, entry);
}

int Character::MatchCommand(const char* command, int length, int window) const {
    return ::MatchCommand(inputHistory, command, length, window, facing);
}

void Character::UpdatePracticeDummy() {
    const PracticeDummyOptions options = GetFrontEndServices().GetPracticeOptions();
    switch (options.stance) {
        case 0:
            stickY = 0;
            break;
        case 1:
            stickY = 1;
            break;
        case 2:
            stickY = -1;
            break;
        case 3:
            return;  // free: the stick stays as it is
        default:
            break;
    }
    const std::int32_t position = options.position;
    if (position == 16) {
        stickX = 0;
    } else if (position == 0) {
        stickX = CheckWall() == 1 ? 0 : -1;
    } else if (position == 15) {
        stickX = CheckWall() == -1 ? 0 : 1;
    } else if (position >= 1 && position <= 14) {
        const float targetX = static_cast<float>(80 * position + 40);
        if (targetX - x > 8.0f) {
            stickX = 1;
        } else if (x - targetX > 8.0f) {
            stickX = -1;
        } else {
            stickX = 0;
        }
    }
    // The dummy walks instead of crouching.
    if (stickX != 0 && stickY > 0) stickY = 0;
}
