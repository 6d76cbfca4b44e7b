#pragma once

#include <algorithm>
#include <ctime>

namespace tt {

// The processor time that `work` takes, on all threads. Wall time swings too much on a busy machine.
template <class Work>
double cpuMilliseconds(Work&& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double before = now();
    work();
    return now() - before;
}

template <class Work>
double bestOfThree(Work&& work) {
    return std::min({cpuMilliseconds(work), cpuMilliseconds(work), cpuMilliseconds(work)});
}

}  // namespace tt
