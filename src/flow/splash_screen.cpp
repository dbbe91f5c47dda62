/*
 * Preloads the following scene behind the consent or the loading screen, and lets it in on
 * acceptance or after a second. Preload and release may come in either order, because `released_`
 * remembers a release that came before the request was made.
 */
#include "flow/splash_screen.h"

#include "build_settings.h"
#include "engine/world.h"
#include "progress/preference_keys.h"

namespace kalvire {

void splashScreen::onCreate() {
    start(preloadNextScene());
    // Only `ClickAccept` stores 0 here, so leaving the game at the consent brings it up again on
    // the next launch.
    const bool firstLaunch = world().preferences.getOrCreate(keys::kFirstTime, 1) == 1;
    showConsent(firstLaunch);
    if (!firstLaunch) start(releaseAfterASecond());
}

Routine splashScreen::preloadNextScene() {
    co_await NextFrame{};
    asyncOperation = world().scenes.preload(world().scenes.activeIndex() + 1);
    if (released_) asyncOperation.release();
}

Routine splashScreen::releaseAfterASecond() {
    co_await Seconds{1.0f};
    release();
}

void splashScreen::ClickAccept() {
    world().preferences.set(keys::kFirstTime, 0);
    showConsent(false);
    release();
}

void splashScreen::ClickPolicy() {
    world().device.openAddress(settings::kPrivacyLink);
}

void splashScreen::NextScene() {
    world().scenes.load(world().scenes.activeIndex() + 1);
}

void splashScreen::showConsent(bool shown) {
    policyCanvas->setShown(shown);
    loadingCanvas->setShown(!shown);
    loadingParicle->setShown(!shown);
}

void splashScreen::release() {
    released_ = true;
    asyncOperation.release();
}

}  // namespace kalvire
