// The way in for a program's `main`. The platform that the build links provides it.
#pragma once

#include "engine/program.h"

namespace kalvire {

/// Runs the program until it quits, and returns the process's exit code.
int run(const Program& program);

}  // namespace kalvire
