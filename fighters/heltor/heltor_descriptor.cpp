#include "fighters/fighter_descriptor.h"
#include "fighters/heltor/heltor.h"

namespace heltor {

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Heltor::kCharacterId, "heltor", &Heltor::Create, "",
                                              nullptr};
    return descriptor;
}

}  // namespace heltor
