// The common actions keyed by id: each group of actions lists its entries in its own file.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "battle/character/actions/common_action_steps.h"

namespace common_action {

namespace {

constexpr int kTableSize = 800;  // ids 0-799; objects start at 800

using EntryTable = std::array<const CommonActionEntry*, kTableSize>;

EntryTable BuildTable() {
    EntryTable table{};
    const std::span<const CommonActionEntry> groups[] = {
        MovementActions(), GroundHitActions(), AirHitActions(), KnockDownActions(),
        OtherHitActions(), GuardActions(),     CardActions(),   StoryActions()};
    for (const auto& group : groups) {
        for (const CommonActionEntry& entry : group) {
            for (int id = entry.first; id <= entry.last; ++id) {
                if (id < 0 || id >= kTableSize || table[static_cast<std::size_t>(id)]) {
                    // Two entries for one id is a programming error, never data.
                    std::fprintf(stderr, "velmora: common action %d listed twice\n", id);
                    std::abort();
                }
                table[static_cast<std::size_t>(id)] = &entry;
            }
        }
    }
    return table;
}

}  // namespace

const CommonActionEntry* FindCommonAction(std::int16_t id) {
    static const EntryTable table = BuildTable();
    if (id < 0 || id >= kTableSize) return nullptr;
    return table[static_cast<std::size_t>(id)];
}

}  // namespace common_action

void CharacterEx::EnterCommonAction() {
    const common_action::CommonActionEntry* entry = common_action::FindCommonAction(action);
    if (entry && entry->enter) entry->enter(*this);
}

void CharacterEx::UpdateCommonAction() {
    const common_action::CommonActionEntry* entry = common_action::FindCommonAction(action);
    if (entry && entry->update) entry->update(*this);
}
