// The pattern run, an earlier idea of endless play. It is laid at once like a level, and is finite.
#pragma once

#include <array>

#include "levels/level_script.h"

namespace kalvire {

/// Ten fixed patterns, ten random rows, and three single cubes.
class EndlessModeOld : public LevelScript {
private:
    void StartLevel() override;
    /// Draws seven different lanes, and a kind of cube for each.
    void RandomGenerate();
    void layRandomRow();

    /// A random row of n cubes takes the first n of these.
    std::array<Cell, kLanes> drawn_{};
};

}  // namespace kalvire
