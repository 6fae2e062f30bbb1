#include "fighters/kestal/kestal_object.h"

std::span<const KestalObject::Entry> kestal::StoryObjects() {
    return {};
}
