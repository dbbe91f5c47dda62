// The tags by which the things of the play field are told apart.
#pragma once

#include <string_view>

namespace kalvire::tags {

constexpr std::string_view kBlock = "Block";
constexpr std::string_view kBlockBoss = "BlockBoss";
constexpr std::string_view kMissedTaps = "MissedTaps";
constexpr std::string_view kPreviewBlock = "PreviewBlock";

}  // namespace kalvire::tags
