#include "fighters/fighter_descriptor.h"
#include "fighters/ostlin/ostlin.h"

namespace ostlin {

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Ostlin::kCharacterId, "ostlin", &Ostlin::Create, "",
                                              nullptr};
    return descriptor;
}

}  // namespace ostlin
