// All that the engine asks of the machine it runs on: desktop, browser or headless.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/services/storage.h"

namespace kalvire {

class Device {
public:
    virtual ~Device() = default;

    virtual void vibrate() = 0;
    /// Hands an address to the browser, or to the app that handles it.
    virtual void openAddress(std::string_view address) = 0;
    virtual void quit() = 0;
    /// Writes one line to the debug log.
    virtual void log(std::string_view line) = 0;
    /// The user's desktop folder; empty where there is none.
    virtual std::string desktopFolder() = 0;
};

/// The parts outlive the world that is given them.
struct Platform {
    Audio& audio;
    Storage& storage;
    Device& device;
};

}  // namespace kalvire
