#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tt {

// Silences standard error while it lives. The system's sound and display libraries complain there, at
// length, of every device that they try and do not find.
class Hush {
public:
#ifdef __EMSCRIPTEN__
    ~Hush() {}
#else
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    int kept_ = dup(STDERR_FILENO);
#endif
};

}  // namespace tt
