#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> DatabuildHostileRows() {
    return {};
}
