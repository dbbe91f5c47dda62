// Vectors, rectangles, rays and colours.
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kalvire {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// GLM's constructor takes w first, so this is the rotation that turns nothing.
constexpr Quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};
constexpr float kTau = 6.2831853f;  // one turn, in radians

// `contains` counts the min edges and not the max edges, so two rectangles that share an edge
// never both contain a point on it.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }

    Vec2 centre() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    // Rectangles that do not meet give a min above the max, as 0 to 2 and 5 to 8 give 5 to 2.
    // `empty` reports that, so test it before relying on the size.
    Rect within(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Red, green, blue and straight alpha, each from 0 to 1.
using Colour = glm::vec4;

// 0xff8000 gives 1, 0.502 and 0. Bits above the lower 24 are ignored, and alpha is 1.
constexpr Colour rgb(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16U & 0xffU) / 255.0f,
            static_cast<float>(hex >> 8U & 0xffU) / 255.0f,
            static_cast<float>(hex & 0xffU) / 255.0f, 1.0f};
}

constexpr Colour faded(Colour colour, float opacity) {
    return {colour.x, colour.y, colour.z, colour.w * opacity};
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace kalvire
