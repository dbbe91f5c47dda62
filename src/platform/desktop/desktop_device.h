// The device services of a desktop computer.
#pragma once

#include "engine/platform.h"

namespace kalvire {

class DesktopDevice final : public Device {
public:
    bool hasQuit() const { return hasQuit_; }

    /// A desktop has nothing to shake.
    void vibrate() override {}
    void openAddress(std::string_view address) override;
    void quit() override { hasQuit_ = true; }
    void log(std::string_view line) override;
    std::string desktopFolder() override;

private:
    bool hasQuit_ = false;
};

}  // namespace kalvire
