// The game's colours.
#pragma once

#include "engine/geometry.h"

namespace kalvire::palette {

// The night.
constexpr Colour kNight = rgb(0x070b22);
constexpr Colour kDusk = rgb(0x18235c);
constexpr Colour kPanel = rgb(0x161e4b);
constexpr Colour kControl = rgb(0x2c3a85);

// What is written on it.
constexpr Colour kText = rgb(0xf2f5ff);
constexpr Colour kFaint = rgb(0x9ba8dc);

// The cubes, by hits left, and the accents that the screens borrow from them.
constexpr Colour kAqua = rgb(0x35dcec);
constexpr Colour kGold = rgb(0xffc83d);
constexpr Colour kCoral = rgb(0xff5a7e);

// The rarer kinds.
constexpr Colour kViolet = rgb(0x9a62ff);
constexpr Colour kEmber = rgb(0xff4a2b);
constexpr Colour kMint = rgb(0x54e68e);
constexpr Colour kIron = rgb(0x4d5578);

}  // namespace kalvire::palette
