/*
 * Starts the whole program three times: opening the privacy link does not count as consent, and an
 * accepted consent is stored at once and spares later launches the question.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build_settings.h"
#include "rig/rig.h"
#include "scenes/live_scenes.h"

namespace kalvire {
namespace {

TEST(Launch, AsksForConsentUntilItIsGivenAndThenNeverAgain) {
    Rig rig(kalvireProgram());
    rig.press("Privacy");
    rig.wait(5.0f);
    EXPECT_THAT(rig.device.opened, testing::ElementsAre(settings::kPrivacyLink));
    EXPECT_TRUE(rig.active("Consent"));

    rig.relaunch();
    rig.press("Accept");
    rig.step(2);
    EXPECT_TRUE(rig.shows("LEVEL 1"));
    EXPECT_EQ(rig.storage.stores["preferences"]["FirstTime"], storedValue(0)) << "without a quit";

    rig.relaunch();
    // Loading is still up after 0.9 seconds and has given way after 1.1.
    rig.wait(0.9f);
    EXPECT_FALSE(rig.active("Consent"));
    EXPECT_TRUE(rig.shows("Loading"));
    rig.wait(0.2f);
    EXPECT_TRUE(rig.shows("LEVEL 1"));
}

}  // namespace
}  // namespace kalvire
