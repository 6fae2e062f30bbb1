#include "fighters/fighter_descriptor.h"
#include "fighters/vindra/vindra.h"

namespace vindra {

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Vindra::kCharacterId, "vindra", &Vindra::Create,
                                              "vindra_runs.txt", nullptr};
    return descriptor;
}

}  // namespace vindra
