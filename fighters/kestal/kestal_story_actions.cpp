#include "fighters/kestal/kestal.h"

std::span<const Kestal::Entry> kestal::StoryActions() {
    return {};
}
