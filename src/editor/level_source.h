// The text of a level file, piece by piece. cmake/level_to_header.cmake turns it into C++, and
// relies on its exact form.
#pragma once

#include <string>
#include <string_view>

namespace kalvire {

/// A lane is empty (0), or holds a cube of one to three hits (1 to 3), a bomb (4) or a heal (5).
constexpr int kLaneValues = 6;

namespace source {

constexpr std::size_t kLongestNumber = 64;

/// A level's number goes into a path and a class name, so it must be harmless in both.
bool isLevelNumber(std::string_view text);
std::string fileName(std::string_view number);

// Each piece is whole lines, without the last line's end.

/// All that comes before the first row.
std::string header(std::string_view number);
/// For a lane from -3 to 3 that is not empty.
std::string cube(int lane, int value);
constexpr std::string_view kBoss = "GameF.spawnMethodBoss(heightDrop);";
constexpr std::string_view kMegaBoss = "GameF.spawnMegaBoss(heightDrop);";
constexpr std::string_view kEndOfRow = "heightDrop++;";
constexpr std::string_view kClosing = "}\n}";

}  // namespace source

}  // namespace kalvire
