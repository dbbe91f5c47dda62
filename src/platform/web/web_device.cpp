/*
 * Hands device requests to JavaScript, first copying each view into a string, since a view need
 * not end in the zero that C strings need.
 */
#include "platform/web/web_device.h"

#include <emscripten/console.h>

#include "platform/web/browser.h"

namespace kalvire {

namespace {

constexpr int kVibration = 250;  // ms

}  // namespace

void WebDevice::vibrate() {
    browser_vibrate(kVibration);
}

void WebDevice::openAddress(std::string_view address) {
    browser_open_tab(std::string(address).c_str());
}

void WebDevice::log(std::string_view line) {
    emscripten_console_log(std::string(line).c_str());
}

}  // namespace kalvire
