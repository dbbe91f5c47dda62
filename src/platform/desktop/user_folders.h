// The user's folders, by the XDG conventions. Each is empty if the user has no home.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvire {

/// Where a program keeps its progress. It need not exist yet.
std::filesystem::path userDataFolder(std::string_view name);

std::filesystem::path userDesktopFolder();

}  // namespace kalvire
