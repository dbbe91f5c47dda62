// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <string_view>
#include <vector>

#include "engine/game_time.h"
#include "engine/routine.h"

namespace kalvire {

class Component;

class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time_(time) {}

    /// Runs the routine up to its first wait. The name must outlive the routine.
    RoutineHandle start(const Component& owner, std::string_view name, Routine routine);

    // A routine that is stopped from inside itself runs on to its next wait and ends there.
    void stop(RoutineHandle handle);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);

    /// Resumes the routines that are due, in the order in which they were started.
    void resumeDue();

private:
    struct Task {
        Routine routine;
        RoutineHandle handle;
        const Component* owner;
        std::string_view name;
        double due = 0.0;
        std::uint64_t waitingSince = 0;  // frame
        bool ended = false;
    };

    void resume(std::size_t index);

    const GameTime& time_;
    std::vector<Task> tasks_;
    std::uint64_t started_ = 0;
};

}  // namespace kalvire
