#include "fighters/fighter_descriptor.h"
#include "fighters/heltor/heltor.h"

namespace heltor {
namespace {

// Every normal attack: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    return {{300, 309}, {320, 322}, {330, 330}, {400, 402},
            {404, 404}, {406, 406}, {408, 408}, {410, 418}};
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Heltor::kCharacterId, "heltor", &Heltor::Create,
                                              "heltor_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace heltor
