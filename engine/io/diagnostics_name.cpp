#include "engine/io/diagnostics_name.h"

namespace {

const char* gDiagnosticsName = "velmora";

}  // namespace

const char* DiagnosticsName() {
    return gDiagnosticsName;
}

void SetDiagnosticsName(const char* name) {
    gDiagnosticsName = name;
}
