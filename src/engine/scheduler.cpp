#include "engine/scheduler.h"

namespace kalvire {

namespace {

/// Sixty single-precision sixtieths fall a hair short of a second; that must not cost a frame.
constexpr double kRounding = 1e-5;  // seconds

}  // namespace

RoutineHandle Scheduler::start(const Component& owner, std::string_view name, Routine routine) {
    const RoutineHandle handle{++started_};
    tasks_.push_back({std::move(routine), handle, &owner, name});
    resume(tasks_.size() - 1);
    return handle;
}

void Scheduler::stop(RoutineHandle handle) {
    for (Task& task : tasks_) task.ended |= task.handle == handle;
}

void Scheduler::stop(const Component& owner, std::string_view name) {
    for (Task& task : tasks_) task.ended |= task.owner == &owner && task.name == name;
}

void Scheduler::stopAll(const Component& owner) {
    for (Task& task : tasks_) task.ended |= task.owner == &owner;
}

void Scheduler::resumeDue() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task& task = tasks_[i];
        if (task.ended || task.waitingSince == time_.frame) continue;
        const Until* until = task.routine.coroutine_.promise().wait.until;
        if (until ? until->holds() : time_.now + kRounding >= task.due) resume(i);
    }
    std::erase_if(tasks_, [](const Task& task) { return task.ended; });
}

void Scheduler::resume(std::size_t index) {
    Routine::Coroutine coroutine = tasks_[index].routine.coroutine_;
    // A timed wait that follows another counts from when that one was due, so that a sequence
    // takes the same time at any frame rate.
    const double from = coroutine.promise().wait.seconds > 0.0f ? tasks_[index].due : time_.now;
    coroutine.resume();

    Task& task = tasks_[index];  // looked up only now: the routine may have started others
    task.ended |= coroutine.done();
    task.due = from + coroutine.promise().wait.seconds;
    task.waitingSince = time_.frame;
}

}  // namespace kalvire
