/*
 * Keeps the first failure of each kind and one count for both, under a mutex, so that Report can
 * fold them into a single line.
 */
#include "tools/play/run_write_failures.h"

#include "engine/io/diagnostics_name.h"

void RunWriteFailures::RecordOutput(const std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (firstOutput_.empty()) firstOutput_ = error;
    ++count_;
}

void RunWriteFailures::RecordSave(const std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (firstSave_.empty()) firstSave_ = error;
    ++count_;
}

bool RunWriteFailures::Report(std::FILE* out, const char* tool) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (count_ == 0) return false;
    std::string line = OneLine(firstOutput_.empty() ? firstSave_ : firstOutput_);
    if (count_ > 1) {
        // With three failures the line ends "(2 more writes of the run failed)", with two "(1 more
        // write of the run failed)".
        line += " (" + std::to_string(count_ - 1) + " more write" + (count_ > 2 ? "s" : "") +
                " of the run failed)";
    }
    std::fprintf(out, "%s: %s\n", tool, line.c_str());
    return true;
}
