#include "fighters/fighter_descriptor.h"
#include "fighters/heltor/heltor.h"

namespace heltor {
namespace {

// Every normal attack, spell card and system-card action: the sim runs together
// enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    return {{300, 309}, {320, 322}, {330, 330}, {400, 402}, {404, 404}, {406, 406},
            {408, 408}, {410, 418}, {600, 608}, {610, 613}, {651, 651}, {695, 696}};
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Heltor::kCharacterId, "heltor", &Heltor::Create,
                                              "heltor_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace heltor
