#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tt {

// Keeps the debug log's lines while it lives.
class DebugLog {
public:
    DebugLog() {
        listenToDebugLog([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~DebugLog() { listenToDebugLog({}); }

    // Those since the last take.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

}  // namespace tt
