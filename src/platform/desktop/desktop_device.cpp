#include "platform/desktop/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/desktop/user_folders.h"

namespace kalvire {

// Not SDL_OpenURL, which forks the whole game, waits for the copy and hides a missing opener.
void DesktopDevice::openAddress(std::string_view address) {
    std::string opener = "xdg-open";
    std::string link(address);
    const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};

    // Apart from the terminal, so that interrupting the game does not close the browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, opener.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);

    if (error != 0) {
        log("Can't open " + link + " with " + opener + ": " + std::strerror(error));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopDevice::log(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::string DesktopDevice::desktopFolder() {
    return userDesktopFolder();
}

}  // namespace kalvire
