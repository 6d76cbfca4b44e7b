/*
 * Passes debug lines to a single replaceable listener and prints warnings to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace tt {
namespace {
std::function<void(std::string_view)> debugListener;
}

void listenToDebugLog(std::function<void(std::string_view)> listener) {
    debugListener = std::move(listener);
}

void debugLog(std::string_view line) {
    if (debugListener) debugListener(line);
}

void debugLog(int number) {
    debugLog(std::to_string(number));
}

void warn(std::string_view line) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace tt
