#include "platform/desktop/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace kalvire {

namespace {

namespace fs = std::filesystem;

/// A variable that is unset, empty or a relative path counts for nothing.
fs::path folderNamedBy(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

fs::path inHome(const fs::path& relative) {
    fs::path home = folderNamedBy("HOME", {});
    if (home.empty()) {
        if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
    }
    return home.empty() ? home : home / relative;
}

/// The folder of a line `XDG_DESKTOP_DIR="$HOME/path"` or `XDG_DESKTOP_DIR="/path"`, which are
/// the only forms that user-dirs.dirs allows; empty for any other line.
fs::path desktopFolderIn(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    std::getline(words >> std::ws, name, '=') >> std::quoted(value);
    if (name != "XDG_DESKTOP_DIR" || !words) return {};

    constexpr std::string_view kHome = "$HOME";
    if (value == kHome) return inHome({});
    if (value.starts_with("$HOME/")) {
        return inHome(fs::path(value.substr(kHome.size())).relative_path());
    }
    return value.starts_with('/') ? value : "";
}

}  // namespace

fs::path userDataFolder(std::string_view name) {
    const fs::path data = folderNamedBy("XDG_DATA_HOME", inHome(".local/share"));
    return data.empty() ? data : data / name;
}

fs::path userDesktopFolder() {
    fs::path desktop = inHome("Desktop");
    std::ifstream file(folderNamedBy("XDG_CONFIG_HOME", inHome(".config")) / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (const fs::path named = desktopFolderIn(line); !named.empty()) desktop = named;
    }
    return desktop;
}

}  // namespace kalvire
