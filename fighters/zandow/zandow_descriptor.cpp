#include "fighters/fighter_descriptor.h"
#include "fighters/zandow/zandow.h"

namespace zandow {

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Zandow::kCharacterId, "zandow", &Zandow::Create, "",
                                              nullptr};
    return descriptor;
}

}  // namespace zandow
