/*
 * Builds the shared parts of the play field: the framing and night backdrop, the lanes and floor,
 * and the unseen colliders that meet cubes and taps. Most functions add one named object, give it
 * the component that acts for it, and return it for the scene to hide or wire up. The colliders
 * depend on each other's places: from the floor up come the death zone, the sweeper and the
 * sensor, while the hood stands in front of the cubes and the missed-tap catcher behind them.
 */
#include "scenes/field.h"

#include "endless/endless_mode.h"
#include "engine/animation.h"
#include "engine/world.h"
#include "flow/background_rain.h"
#include "levels/level_script.h"
#include "playfield/boss_detector.h"
#include "playfield/game_flow.h"
#include "playfield/lanes.h"
#include "playfield/live_cubes.h"
#include "scenes/cube_templates.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

// World units.
constexpr float kHalfWidth = kLanes / 2.0f;
constexpr float kFront = 0.5f;   // where the fronts of the cubes are
constexpr float kVast = 500.0f;  // past the edges of any window
constexpr int kRainHeight = 18;

constexpr Framing kFraming{
    // Above the view, so that every cube shows its top, and every ray slopes down under the hood.
    .eye = {0.0f, 14.0f, 28.0f},
    .subject = {{-kHalfWidth - 0.2f, -0.6f}, {kHalfWidth + 0.2f, kViewTop}},
    .plane = kFront,
    .marginTop = kHudHeight,
    .marginBottom = 6.0f,
    .ceiling = kViewTop,
};
// The hood only works while the eye is higher than its lower edge, here 14 against 12. A ray that
// passes under that edge then keeps falling and cannot reach a cube above the view.
static_assert(kFraming.eye.y > kViewTop);

/// A soft shape behind the cubes, placed in the world so that it follows the framing.
class Glow : public Component {
public:
    Glow(Rect area, float depth, const Image::Look& initial)
        : look(initial), area_(area), depth_(depth) {}

    Image::Look look;  ///< with lengths in world units

    // World y points up and screen y down, so the area's upper left and lower right corners become
    // the minimum and maximum of the screen rectangle.
    void draw(Painter& painter) const override {
        const Camera& camera = painter.list.camera;
        const Rect onScreen{camera.project({area_.min.x, area_.max.y, depth_}),
                            camera.project({area_.max.x, area_.min.y, depth_})};
        // Screen lengths for one world unit, taken from the width, which must not be zero. An area
        // 0.94 wide that projects to 47 gives 50, so a radius of 0.12 is drawn as 6.
        const float unit = onScreen.size().x / area_.size().x;
        painter.placement.behindWorld = true;
        painter.add(Quad::Shape::Rounded, onScreen, Vec3{look.radius, look.blur, 0.0f} * unit,
                    look.colour, look.lowerColour.value_or(look.colour));
    }

private:
    Rect area_;
    float depth_;
};

// Takes two opposite corners and turns them into a centre and a size. Heights of -0.01 and 0, for
// example, give a centre at -0.005 and a thickness of 0.01.
Object& addFixture(World& world, std::string name, Vec3 min, Vec3 max,
                   Collider::Kind kind = Collider::Kind::Solid) {
    Object& fixture = world.addObject(std::move(name));
    fixture.position = (min + max) * 0.5f;
    fixture.add<Collider>(max - min, kind);
    return fixture;
}

/// A trigger across the lanes, between two heights.
Object& addBand(World& world, std::string name, float bottom, float top) {
    return addFixture(world, std::move(name), {-kHalfWidth, bottom, -kFront},
                      {kHalfWidth, top, kFront}, Collider::Kind::Trigger);
}

// The position is in world units and is made relative to the parent by subtraction alone, so the
// parent must be neither turned nor scaled. The bevel is 0.3 of the smaller of height and depth,
// which keeps thin bars from being rounded away: 0.018 for a height of 0.06.
Model& addModel(Object& parent, Vec3 position, Vec3 size, const Material& material) {
    Object& part = parent.addChild("Model");
    part.position = position - parent.worldPosition();
    return part.add<Model>(size, std::min(size.y, size.z) * 0.3f, material);
}

}  // namespace

void addNight(World& world) {
    world.framing = kFraming;
    Object& night = addBox(world.root(), "Night");
    night.box->behindWorld = true;
    night.add<Image>(Image::Look{.colour = kNight, .lowerColour = kDusk});
}

Object& addLanes(World& world) {
    Object& lanes = world.addObject("Lanes");
    for (int lane = kFirstLane; lane <= kLastLane; ++lane) {
        const auto x = static_cast<float>(lane);
        // Lanes are one unit apart and each glow is 0.94 wide, which leaves a dark gap of 0.06
        // between neighbours.
        lanes.add<Glow>(Rect{{x - 0.47f, 0.0f}, {x + 0.47f, kViewTop}}, 0.0f,
                        Image::Look{.colour = faded(kFaint, 0.025f),
                                    .lowerColour = faded(kFaint, 0.09f),
                                    .radius = 0.12f});
    }
    // Centred at -0.16 with a height of 0.32, the floor has its top at exactly 0, level with the
    // top of the death zone's collider.
    addModel(lanes, {0.0f, -0.16f, 0.0f}, {kLanes + 0.2f, 0.32f, 1.4f}, {.colour = kControl});
    return lanes;
}

Animator& addDeathZone(World& world, bool alive) {
    // No more than a wire, so that a tap which comes too late goes on to the catcher.
    Object& zone =
        addFixture(world, "DeathZone", {-kHalfWidth, -0.01f, -0.01f}, {kHalfWidth, 0.0f, 0.01f});
    zone.add<deathCube>();

    auto& animator = zone.add<Animator>("alive", alive);
    animator.replaysWhenShown = true;
    // Adds one more track to the same animator, so haze, bars and bed all light up together over
    // 0.45 seconds.
    const auto whenLit = [&animator](std::function<void(float)> apply) {
        animator.animate({0.0f, 1.0f}, 0.45f, std::move(apply));
    };

    auto& haze = zone.add<Glow>(Rect{{-kHalfWidth, -0.4f}, {kHalfWidth, 0.6f}}, 0.0f,
                                Image::Look{.colour = kCoral, .radius = 0.5f, .blur = 1.2f});
    whenLit([&haze](float lit) { haze.look.colour.a = 0.6f * lit; });
    // Bars like those of a grill, the middle one white-hot.
    for (const float depth : {-0.4f, 0.0f, 0.4f}) {
        const Colour colour = glm::mix(kCoral, kText, depth == 0.0f ? 0.7f : 0.0f);
        Model& bar = addModel(zone, {0.0f, 0.0f, depth}, {kLanes, 0.06f, 0.1f},
                              {.colour = colour, .glow = 1.0f});
        // The bar grows from its middle to both sides, from no width at all to the full width of
        // the lanes.
        whenLit([&bar](float lit) { bar.object().scale.x = lit; });
    }
    // Reaches 0.58 to the front and back, past the outer bars, which end at 0.45.
    Model& bed = addModel(zone, {0.0f, -0.02f, 0.0f}, {kLanes + 0.06f, 0.05f, 1.16f},
                          {.colour = faded(kCoral, 0.45f), .glow = 1.0f});
    whenLit([&bed](float lit) { bed.object().scale.x = lit; });
    return animator;
}

void addHood(World& world) {
    // A thin sheet from 0.51 to 0.52, just in front of the cubes' fronts at 0.5, so a ray from the
    // camera meets it before any cube behind it.
    addFixture(world, "Hood", {-kVast, kViewTop, kFront + 0.01f}, {kVast, kVast, kFront + 0.02f});
}

GameFlow& addGameFlow(World& world) {
    addHood(world);
    auto& flow = world.addObject("GameFlow").add<GameFlow>();
    flow.heightDrop = kLowestSpawn - LevelScript::kStartHeight;
    flow.playerHealth = 3;
    giveCubes(flow);
    return flow;
}

Object& addPassSensor(World& world) {
    // Starts where the sweeper ends, so the two bands do not overlap. A cube in the first row has
    // its lower edge at 12.5, clear of the sensor's top at 12.4, and so enters the band by
    // falling.
    Object& sensor = addBand(world, "PassSensor", kSweeperTop, kSensorHeight);
    sensor.add<BossDetector>();
    return sensor;
}

// Lies behind the cubes, at depths from -4 to -3, so a tap gets here only if nothing nearer has
// stopped its ray.
Object& addMissedTapCatcher(World& world) {
    Object& catcher =
        addFixture(world, "MissedTaps", {-kVast, -kVast, -4.0f}, {kVast, kVast, -3.0f});
    catcher.tag = tags::kMissedTaps;
    catcher.add<missedTaps>();
    return catcher;
}

Object& addSweeper(World& world) {
    Object& sweeper = addBand(world, "Sweeper", 0.0f, kSweeperTop);
    sweeper.add<EndlessModePlow>();
    return sweeper;
}

Object& addLight(World& world) {
    Object& light = world.addObject("Light");
    light.add<Light>();
    return light;
}

Object& addRain(World& world) {
    Object& rain = world.addObject("Rain");
    auto& generator = rain.add<BackgroundBlockGenerator>();
    generator.cubeSpawn1preview = previewBlockTemplate();
    generator.heightDrop = kRainHeight;
    rain.add<ActivityWatch>([&world](bool raining) {
        // The ceiling rises to 17 while the rain is active and goes back to 12 when it stops.
        world.framing.ceiling = raining ? kRainHeight - 1.0f : kViewTop;
    });
    return rain;
}

}  // namespace kalvire
