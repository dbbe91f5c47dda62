// The commands of kalvire-playtest. Each prints to standard output and returns an exit code.
#pragma once

#include <cstdint>

namespace kalvire::playtest {

/// The cubes of a level, counted from 1, in the order of their creation.
int printLayout(int number);

/// Plays every level. Fails unless each ends with three stars within two minutes.
int playLevels();
/// Finds each level's smallest drag for three stars. Fails where its template has another.
int tuneLevels();
/// Twenty seeded endless runs each by a slow and by a fast player. Fails unless the fast one, and
/// only the fast one, earns the highest achievement.
int playEndless();

/// Throws random input at all three programs, and fails when one of them breaks.
int runMonkey(int frames, std::uint32_t seed);

}  // namespace kalvire::playtest
