/*
 * Rebuilds each axis and button from zero on every Update, taking the member count held longest.
 * active_device_ is not reset, so it survives frames without input.
 */
#include "engine/input/input_manager_cluster.h"

#include <cstdlib>

namespace {

// Compares magnitudes without overflowing on the most negative count.
int64_t Magnitude(int32_t count) {
    return std::llabs(static_cast<int64_t>(count));
}

}  // namespace

void CInputManagerCluster::Update() {
    ResetCounters();
    for (const CInputManager* member : members_) {
        // As a byte, the keyboard's -1 reads as 255.
        const uint8_t device = static_cast<uint8_t>(member->GetKeyConfig().device);
        // Horizontal counts of +3 and -5 merge to -5.
        if (Magnitude(member->GetHorizontal()) > Magnitude(horizontal_)) {
            horizontal_ = member->GetHorizontal();
            active_device_ = device;
        }
        if (Magnitude(member->GetVertical()) > Magnitude(vertical_)) {
            vertical_ = member->GetVertical();
            active_device_ = device;
        }
        for (int i = 0; i < kInputButtonCount; ++i) {
            if (member->GetButton(i) > buttons_[i]) {
                buttons_[i] = member->GetButton(i);
                active_device_ = device;
            }
        }
    }
}
