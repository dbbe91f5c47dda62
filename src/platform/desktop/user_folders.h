// The user's folders, by the XDG conventions. Each is empty if the user has no home.
#pragma once

#include <filesystem>

namespace kalvire {

/// Where the game keeps its progress. It need not exist yet.
std::filesystem::path userDataFolder();

std::filesystem::path userDesktopFolder();

}  // namespace kalvire
