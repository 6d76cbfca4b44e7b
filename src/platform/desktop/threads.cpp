/*
 * Hands work to a detached thread; an exception escaping it ends the program.
 */
#include <thread>

#include "platform/device.h"

namespace tt {

void runOnThread(std::function<void()> work) {
    std::thread(std::move(work)).detach();
}

}  // namespace tt
