#pragma once

#include <functional>
#include <string_view>

namespace tt {

// The debug log goes nowhere until it is given a listener; an empty function takes it away again.
void listenToDebugLog(std::function<void(std::string_view)> listener);
void debugLog(std::string_view line);
void debugLog(int number);

// One line on standard error, for what a grown-up should know about.
void warn(std::string_view line);

}  // namespace tt
