// The launch scene: the consent screen and the loading screen.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation.h"
#include "engine/world.h"
#include "flow/splash_screen.h"
#include "scenes/field.h"
#include "scenes/house_ads.h"
#include "scenes/live_scenes.h"
#include "scenes/materials.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

// The buttons keep a reference to `splash`, so it must live as long as this screen does.
Object& addConsentScreen(World& world, splashScreen& splash) {
    Object& screen = addColumn(world.root(), "Consent");
    addTitle(screen, centred(0, -190, 340, 160));

    Object& card = addPanel(screen, "Card", centred(0, 100, kCardWidth, 396));
    addHeading(card, "Welcome");
    addLabel(card,
             "Tap the cubes before they reach the floor.\n\nYour progress and settings are saved "
             "on this device only. The game sends nothing anywhere.",
             fromTop(0, 146, kCardRow, 140), {.size = 17, .colour = kFaint, .wraps = true});
    addButton(card, "Accept", {Icon::Check, "Accept", Tone::Primary},
              fromBottom(0, 126, kCardRow, 64), [&splash] { splash.ClickAccept(); });
    addButton(card, "Privacy", {Icon::Link, "Privacy policy"},
              fromBottom(0, 52, kCardRow, kControlSize), [&splash] { splash.ClickPolicy(); });
    return screen;
}

Object& addLoadingScreen(World& world) {
    Object& screen = addColumn(world.root(), "Loading");
    addTitle(screen, centred(0, -190, 340, 160));
    addLabel(screen, "Loading", centred(0, 170, 200, 30), {.size = 20, .colour = kFaint});
    return screen;
}

/// Three cubes that hop and tumble one after another.
Object& addLoadingAnimation(World& world) {
    Object& animation = world.addObject("LoadingAnimation");
    animation.position.y = 4.4f;
    for (int hits = 1; hits <= 3; ++hits) {
        Object& cube = animation.addChild("Cube");
        // Gives -1, 0 and 1, so the middle cube stands at the centre.
        const auto place = static_cast<float>(hits - 2);
        cube.add<Model>(kCubeSize, kCubeBevel, cubeMaterial(hits));
        const auto hop = [&cube, place](float t) {
            // Each hop takes 0.6 of the loop and starts 0.2 after the one before: at 0, 0.2 and
            // 0.4. The last one lands just as the loop ends, and the clamp keeps a cube still
            // before and after its own hop. For the middle cube, t = 0.5 gives a flight of 0.5,
            // the top of its arc.
            const float flight = clamp01((t - 0.2f * (place + 1.0f)) / 0.6f);
            // Half a sine wave, so the cube leaves from height 0 and lands there again.
            cube.position = {place * 1.5f, std::sin(flight * kTau / 2), 0.0f};
            // A whole turn ends in the pose it began with, so the loop restarts without a jump.
            cube.rotation = glm::angleAxis(easeInOut(flight) * kTau, Vec3{0.0f, 1.0f, 0.0f});
        };
        cube.add<Tween>(1.1f, hop, Tween::Play::Loop);
    }
    return animation;
}

}  // namespace

void buildLaunchScene(World& world) {
    addNight(world);
    addLight(world);
    addAdComponents(world);

    // The component comes first because the consent buttons call it. Its references to the three
    // views are filled in as each is built.
    auto& splash = world.addObject("Splash").add<splashScreen>();
    splash.policyCanvas = addConsentScreen(world, splash);
    splash.loadingCanvas = addLoadingScreen(world);
    splash.loadingParicle = addLoadingAnimation(world);
}

}  // namespace kalvire
