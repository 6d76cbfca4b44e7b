/*
 * Runs each routine at once up to its first wait and keeps it in a list with the clock time at
 * which it is due. Timed waits are resumed by resumeDue, end-of-frame waits by resumeAtEndOfFrame,
 * which also drops the tasks that are over.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace tt {
namespace {

// 0.1f is a hair more than a tenth, and must still be six frames.
constexpr double kSlack = 1e-4;

double nowFor(Wait wait) {
    return wait.kind == Wait::Kind::Scaled ? gameClock().now() : gameClock().realNow();
}

}  // namespace

bool Scheduler::Task::isOver() const {
    // A changed count ends the routine even if the object is visible again by now. The owner is
    // tested before it is used.
    return stopped || routine.isDone() || !owner || owner->object().timesHidden() != timesHidden;
}

bool Scheduler::Task::isDue() const {
    // The frame test makes a wait of 0 seconds last until the next frame.
    return routine.wait().kind != Wait::Kind::EndOfFrame && pausedInFrame < gameClock().frame() &&
           nowFor(routine.wait()) + kSlack >= due;
}

void Scheduler::Task::run() {
    owner->guarded([&] { routine.resume(); });
    pausedInFrame = gameClock().frame();
    // Read after the resume, since the routine has just set a new wait, perhaps on the other
    // clock.
    due = nowFor(routine.wait()) + routine.wait().seconds;
}

void Scheduler::start(Behaviour& owner, Routine routine, std::string_view name) {
    if (!owner.object().isActive()) return;
    tasks_.push_back({std::move(routine), owner, owner.object().timesHidden(), std::string(name)});
    tasks_.back().run();
}

void Scheduler::stop(const Behaviour& owner, std::string_view name) {
    for (Task& task : tasks_) {
        // Only marked, because a routine may stop itself while it runs; the entry is erased later.
        if (task.owner.orNull() == &owner && task.name == name) task.stopped = true;
    }
}

void Scheduler::resumeDue() {
    for (Task& task : tasks_) {
        if (!task.isOver() && task.isDue()) task.run();
    }
}

void Scheduler::resumeAtEndOfFrame() {
    // Gathered first, so that a routine which waits for the end of the frame again is not resumed
    // twice in one pass.
    std::vector<Task*> waiting;
    for (Task& task : tasks_) {
        if (task.routine.wait().kind == Wait::Kind::EndOfFrame) waiting.push_back(&task);
    }
    for (Task* task : waiting) {
        if (!task->isOver()) task->run();
    }
    tasks_.remove_if([](const Task& task) { return task.isOver(); });
}

}  // namespace tt
