#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>

// A fighter module's actions (or its objects' actions) keyed by id: one entry per id or
// range of ids with its set-up and its per-frame program, either of which may be null (the
// caller then runs the framework's common code). T is the module's fighter or object class.
template <typename T>
struct ModuleActionEntry {
    using Program = void (*)(T&);
    std::int16_t first;
    std::int16_t last;
    Program enter;
    Program update;
};

// The lookup table of ids `kFirst` to `kFirst + kSize - 1`, built once from the module's
// groups of entries. An id listed twice is a programming error and stops the program.
template <typename T, std::int16_t kFirst, std::size_t kSize>
class ModuleActionTable {
  public:
    using Entry = ModuleActionEntry<T>;

    explicit ModuleActionTable(std::initializer_list<std::span<const Entry>> groups) {
        for (const auto& group : groups) {
            for (const Entry& entry : group) {
                for (int id = entry.first; id <= entry.last; ++id) {
                    const int index = id - kFirst;
                    if (index < 0 || index >= static_cast<int>(kSize) ||
                        entries_[static_cast<std::size_t>(index)]) {
                        std::fprintf(stderr,
                                     "velmora: module action %d listed twice or out of "
                                     "range\n",
                                     id);
                        std::abort();
                    }
                    entries_[static_cast<std::size_t>(index)] = &entry;
                }
            }
        }
    }

    // The entry of an id; null for an id without one.
    const Entry* Find(std::int16_t id) const {
        const int index = id - kFirst;
        if (index < 0 || index >= static_cast<int>(kSize)) return nullptr;
        return entries_[static_cast<std::size_t>(index)];
    }

    // Runs the id's set-up; false when it has none.
    bool Enter(T& self, std::int16_t id) const {
        const Entry* entry = Find(id);
        if (!entry || !entry->enter) return false;
        entry->enter(self);
        return true;
    }
    // Runs the id's per-frame program; false when it has none.
    bool Update(T& self, std::int16_t id) const {
        const Entry* entry = Find(id);
        if (!entry || !entry->update) return false;
        entry->update(self);
        return true;
    }

  private:
    std::array<const Entry*, kSize> entries_{};
};
