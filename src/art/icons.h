// The game's icons, drawn from circles, strokes and polygons.
#pragma once

#include "engine/atlas.h"

namespace kalvire {

enum class Icon : std::uint8_t {
    None,
    // Controls.
    Play,
    Pause,
    Retry,
    Home,
    Next,
    Skip,
    Back,
    Endless,
    Plus,
    Minus,
    Check,
    Cross,
    Music,
    MusicOff,
    Sound,
    SoundOff,
    // Tabs and links.
    Link,
    Sliders,
    Levels,
    Chart,
    Camera,
    People,
    Bag,
    Globe,
    // Progress.
    Lock,
    Trophy,
    Star,
    NoStars,
    OneStar,
    TwoStars,
    ThreeStars,
    // The fronts of cubes.
    OnePip,
    TwoPips,
    ThreePips,
    Bomb,
    Heart,
    BossFace,
    MegaBossFace,

    Count
};

constexpr Sprite spriteOf(Icon icon) {
    return static_cast<Sprite>(icon);
}

/// The signed distance to an icon's outline, negative inside. An icon fills the square from
/// (-1, -1) to (1, 1), with y upward.
float distanceTo(Icon icon, Vec2 p);

}  // namespace kalvire
