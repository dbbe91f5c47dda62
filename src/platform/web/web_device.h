// The device services of a browser.
#pragma once

#include "engine/platform.h"

namespace kalvire {

class WebDevice final : public Device {
public:
    void vibrate() override;
    void openAddress(std::string_view address) override;
    /// A page can't close its own tab.
    void quit() override {}
    void log(std::string_view line) override;
    std::string desktopFolder() override { return {}; }
};

}  // namespace kalvire
