#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/scene/component.h"

namespace tt {

// Keeps the waiting routines and resumes them in the order they were started.
class Scheduler {
public:
    void start(Behaviour& owner, Routine routine, std::string_view name);
    void stop(const Behaviour& owner, std::string_view name);
    void resumeDue();
    void resumeAtEndOfFrame();

private:
    struct Task {
        Routine routine;
        Ref<Behaviour> owner;
        int timesHidden;  // of the owner's object when the routine started
        std::string name;
        bool stopped = false;
        std::int64_t pausedInFrame = 0;
        double due = 0;  // on the clock that its wait names

        bool isOver() const;
        bool isDue() const;
        void run();
    };

    std::list<Task> tasks_;  // a list, since a running routine may start others
};

}  // namespace tt
