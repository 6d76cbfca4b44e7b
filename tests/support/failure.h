#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tt {

// As a default argument, the line of the test that made the call.
struct CallSite {
    CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

// Fails the test and ends it, from however deep in a helper.
[[noreturn]] inline void endTest(const CallSite& site, const std::string& reason) {
    ADD_FAILURE_AT(site.file, site.line) << reason;
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, site.file, site.line, ""});
}

}  // namespace tt
