#include "fighters/fighter_descriptor.h"
#include "fighters/jaspet/jaspet.h"

namespace jaspet {

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Jaspet::kCharacterId, "jaspet", &Jaspet::Create, "",
                                              nullptr};
    return descriptor;
}

}  // namespace jaspet
