// The game keeps state for the life of the process. A rig launches it many times in one.
#pragma once

namespace kalvire {

/// Gives that state the values with which this process started.
void resetProcessState();

}  // namespace kalvire
