// The notation in which levels are written down, and its reader.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "playfield/lanes.h"

namespace kalvire {

/// One character for each lane, from left to right.
using Row = std::array<char, kLanes>;

/// A layout lists rows from the bottom up, so in the order in which they arrive, with one blank
/// between its words:
///
///     1.2.3..      a row: a digit is a cube of that many hits, a dot an empty lane
///     ...S...      a boss, and with M a mega boss; they stand alone, in the middle
///     -2           two empty rows
///     .1...1.x3    that row three times
///     (... ...)x4  all that is in the brackets four times; brackets may nest
///
/// Returns every row, the empty ones too, or nothing if the text breaks these rules.
std::optional<std::vector<Row>> readLayout(std::string_view text);

}  // namespace kalvire
