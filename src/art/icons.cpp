/*
 * Describes icons as signed distance functions, evaluated a point at a time. Basic shapes such as
 * disc(), slab(), stroke() and polygon() give a distance that is negative inside; join() unites
 * them, cut() takes one out of another and rim() turns an edge into a line. distanceTo() picks the
 * composition for an icon, often folding the point about an axis so that one half of a drawing
 * serves both. A shape is scaled by dividing the point and multiplying the distance by the same
 * factor, which keeps distances in the icon's units.
 */
#include "art/icons.h"

#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

namespace kalvire {

namespace {

using Points = std::initializer_list<Vec2>;

constexpr float kPen = 0.11f;  // half the width of a stroke
// Stands for infinity: the diagonal of an icon's square is only about 2.8.
constexpr float kFar = 9.0f;

float join(std::initializer_list<float> shapes) {
    return std::min(shapes);
}

float cut(float shape, float hole) {
    // Negating the hole swaps its inside and outside. A point at -0.3 in the shape and -0.1 in the
    // hole gets max(-0.3, 0.1) = 0.1, so it is outside.
    return std::max(shape, -hole);
}

float rim(float shape, float pen = kPen) {
    // Folds the inside onto the outside, so points within `pen` of the edge on either side become
    // negative.
    return std::abs(shape) - pen;
}

Vec2 mirrored(Vec2 p) {
    return {std::abs(p.x), p.y};
}

float disc(Vec2 p, Vec2 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

float slab(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
    // The box shrinks by the radius here and grows back at the end, so halfSize includes the
    // rounding and the radius must not exceed either half.
    const Vec2 past = glm::abs(p - centre) - halfSize + radius;
    // The first term counts outside the smaller box, and the second only within it, where it is
    // the negative distance to the nearest side.
    return glm::length(glm::max(past, 0.0f)) + std::min(std::max(past.x, past.y), 0.0f) - radius;
}

float segment(Vec2 p, Vec2 a, Vec2 b) {
    // The clamped fraction is where p projects onto the segment. Past an end it sticks to that
    // end, which gives strokes round caps. The two points must differ, or this divides by zero.
    return glm::distance(p, a + (b - a) * clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a)));
}

float stroke(Vec2 p, Points points, float pen = kPen) {
    float nearest = kFar;
    // Each step looks back one point, so n points give n - 1 segments and the line stays open.
    for (const Vec2* at = points.begin() + 1; at != points.end(); ++at) {
        nearest = std::min(nearest, segment(p, at[-1], at[0]));
    }
    return nearest - pen;
}

/// Filled, with its corners rounded by the pen.
float polygon(Vec2 p, Points points, float pen = kPen) {
    float nearest = kFar;
    bool inside = false;
    // Starting from the last point closes the outline.
    Vec2 a = points.end()[-1];
    for (const Vec2 b : points) {
        nearest = std::min(nearest, segment(p, a, b));
        // Counts the edges that a ray from p to the right crosses; an odd number means inside.
        // Comparing both ends with the same `>` counts a shared corner once and skips level edges,
        // so b.y - a.y is never zero here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return (inside ? -nearest : nearest) - pen;
}

/// A stroke along a circle, anticlockwise between two angles in turns from the x axis.
float arc(Vec2 p, Vec2 centre, float radius, float from, float to) {
    p -= centre;
    // The wrapped angle is counted anticlockwise from `from`, so a span may pass the end of a
    // turn. Retry's runs from 0.25 to 1.04: an angle of 0.02 gives fract(-0.23) = 0.77, which is
    // within 0.79.
    if (glm::fract(std::atan2(p.y, p.x) / kTau - from) <= to - from) {
        return rim(glm::length(p) - radius);
    }
    // Outside the span the nearest part of the stroke is one of its ends, each capped by a disc as
    // wide as the pen.
    const auto end = [&](float turn) {
        return disc(p, radius * Vec2{std::cos(turn * kTau), std::sin(turn * kTau)}, kPen);
    };
    return std::min(end(from), end(to));
}

float star(Vec2 p) {
    // Moves the star down by 0.07, so its points reach from 0.79 to -0.77 and it sits centred.
    return polygon(p + Vec2{0.0f, 0.07f}, {{0, .86f},
                                           {.26f, .36f},
                                           {.82f, .27f},
                                           {.42f, -.14f},
                                           {.51f, -.7f},
                                           {0, -.44f},
                                           {-.51f, -.7f},
                                           {-.42f, -.14f},
                                           {-.82f, .27f},
                                           {-.26f, .36f}});
}

/// Three places in a row, with a dot in those that hold no star.
float starRow(Vec2 p, int stars) {
    constexpr float kSize = 0.35f;
    float nearest = kFar;
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre{static_cast<float>(i - 1) * 0.69f, 0.0f};
        const float shape = i < stars ? star((p - centre) / kSize) * kSize : disc(p, centre, 0.1f);
        nearest = std::min(nearest, shape);
    }
    return nearest;
}

float notes(Vec2 p) {
    return join({stroke(p, {{-.3f, -.5f}, {-.3f, .6f}, {.65f, .8f}, {.65f, -.3f}}),
                 disc(p, {-.5f, -.55f}, .31f), disc(p, {.45f, -.35f}, .31f)});
}

float speaker(Vec2 p) {
    return polygon(
        p,
        {{-.82f, .22f}, {-.5f, .22f}, {-.08f, .6f}, {-.08f, -.6f}, {-.5f, -.22f}, {-.82f, -.22f}});
}

float cross(Vec2 p, float reach) {
    // Folding all four quadrants into one makes a single diagonal stroke draw four arms.
    return stroke(glm::abs(p), {{0, 0}, {reach, reach}});
}

float struckOut(Vec2 p, float shape) {
    const float bar = stroke(p, {{-.8f, .8f}, {.8f, -.8f}});
    // The shape is cut a pen wider than the bar on each side, which leaves a gap between them.
    return join({cut(shape, bar - kPen), bar});
}

float chainLink(Vec2 p) {
    // Turns the point by an eighth of a turn, with 0.7071 for the root of a half, then folds it.
    // One link drawn on the x axis thus becomes two along the rising diagonal: (1, 1) maps to
    // about (1.41, 0).
    const Vec2 along = glm::abs(Vec2{p.x + p.y, p.y - p.x} * 0.7071f);
    const float loop = rim(slab(along, {.5f, 0}, {.48f, .33f}, .33f));
    const float bar = stroke(along, {{0, 0}, {.4f, 0}});
    return join({cut(loop, bar - 0.09f), bar});
}

float slider(Vec2 p, Vec2 knob) {
    return join({stroke(p, {{-.8f, knob.y}, {.8f, knob.y}}, 0.09f), disc(p, knob, .24f)});
}

float person(Vec2 p) {
    // The second hole is everything below y = -0.68, which gives the shoulders a flat base.
    return join({disc(p, {0, .38f}, .3f), cut(disc(p, {0, -.62f}, .56f), p.y + .68f)});
}

float scowl(Vec2 p) {
    return polygon(mirrored(p), {{.22f, .2f}, {.95f, .62f}, {.82f, .1f}, {.3f, .02f}}, 0.05f);
}

}  // namespace

float distanceTo(Icon icon, Vec2 p) {
    const Vec2 m = mirrored(p);
    switch (icon) {
        case Icon::Play: return polygon(p, {{-.42f, .62f}, {.66f, 0}, {-.42f, -.62f}}, 0.17f);
        case Icon::Pause: return slab(m, {.38f, 0}, {.2f, .72f}, .14f);
        case Icon::Retry:
            return join({arc(p, {0, -.08f}, .66f, .25f, 1.04f),
                         polygon(p, {{0, .86f}, {.42f, .58f}, {0, .3f}}, 0.07f)});
        case Icon::Home:
            return cut(polygon(p, {{0, .74f},
                                   {.76f, .06f},
                                   {.56f, .06f},
                                   {.56f, -.66f},
                                   {-.56f, -.66f},
                                   {-.56f, .06f},
                                   {-.76f, .06f}}),
                       slab(p, {0, -.65f}, {.2f, .42f}, .14f));
        case Icon::Next:
            return join({stroke(p, {{-.7f, 0}, {.65f, 0}}, 0.14f),
                         stroke(p, {{.1f, .58f}, {.7f, 0}, {.1f, -.58f}}, 0.14f)});
        case Icon::Skip:
            return join({polygon(p, {{-.6f, .55f}, {.22f, 0}, {-.6f, -.55f}}),
                         slab(p, {.58f, 0}, {.14f, .68f}, .12f)});
        case Icon::Back: return distanceTo(Icon::Next, -p);
        // The arcs end near (0.26, 0.27), where the arms of the cross meet them, so the reach of
        // 0.26 has to follow any change to the arcs.
        case Icon::Endless: return join({arc(m, {.51f, 0}, .37f, -.37f, .37f), cross(p, .26f)});
        case Icon::Plus: return stroke(glm::abs(p), {{.65f, 0}, {0, 0}, {0, .65f}}, 0.14f);
        case Icon::Minus: return stroke(p, {{-.65f, 0}, {.65f, 0}}, 0.14f);
        case Icon::Check: return stroke(p, {{-.68f, 0}, {-.2f, -.5f}, {.7f, .52f}}, 0.14f);
        // Taking off 0.03 widens the pen from 0.11 to 0.14, the width of the plus, minus and
        // check.
        case Icon::Cross: return cross(p, .55f) - 0.03f;
        case Icon::Music: return notes(p);
        case Icon::MusicOff: return struckOut(p, notes(p));
        case Icon::Sound:
            return join(
                {speaker(p), arc(p, {0, 0}, .42f, -.1f, .1f), arc(p, {0, 0}, .82f, -.12f, .12f)});
        case Icon::SoundOff: return join({speaker(p), cross(p - Vec2{.6f, 0}, .24f)});

        case Icon::Link: return chainLink(p);
        case Icon::Sliders:
            return join({slider(p, {-.35f, .6f}), slider(p, {.4f, 0}), slider(p, {-.1f, -.6f})});
        case Icon::Levels: return slab(glm::abs(p), {.46f, .46f}, {.36f, .36f}, .14f);
        case Icon::Chart:
            return join({slab(p, {-.6f, -.42f}, {.21f, .38f}, .1f),
                         slab(p, {0, 0}, {.21f, .8f}, .1f),
                         slab(p, {.6f, -.22f}, {.21f, .58f}, .1f)});
        case Icon::Camera:
            // The hole is a ring, so the middle of the lens stays filled.
            return cut(join({slab(p, {0, -.1f}, {.92f, .62f}, .2f),
                             slab(p, {0, .5f}, {.36f, .24f}, .12f)}),
                       rim(disc(p, {0, -.1f}, .33f), 0.08f));
        case Icon::People: {
            const float front = person(p + Vec2{.3f, .05f});
            return join({front, cut(person(p - Vec2{.38f, .05f}), front - kPen)});
        }
        case Icon::Bag:
            return join({polygon(p, {{-.56f, .25f}, {.56f, .25f}, {.68f, -.74f}, {-.68f, -.74f}}),
                         arc(p, {0, .42f}, .33f, 0, .5f)});
        case Icon::Globe:
            // The unsigned distances to the lines are joined first, so one rim gives them all the
            // same width. The meridian crosses the equator at x = 0.37 and meets the axis near y =
            // 0.82, the radius of the globe.
            return rim(join({std::abs(disc(p, {0, 0}, .82f)), segment(p, {-.8f, 0}, {.8f, 0}),
                             std::abs(disc(m, {-.72f, 0}, 1.09f))}),
                       0.08f);

        case Icon::Lock:
            return join({cut(slab(p, {0, -.32f}, {.68f, .52f}, .18f), disc(p, {0, -.3f}, .16f)),
                         arc(p, {0, .38f}, .38f, 0, .5f), stroke(m, {{.38f, .38f}, {.38f, .1f}})});
        case Icon::Trophy:
            // The slab reaches up to 1.65 and is cut off above 0.82, so only its lower corners are
            // round.
            return join({cut(slab(p, {0, .7f}, {.54f, .95f}, .5f), .82f - p.y),
                         arc(m, {.55f, .36f}, .29f, -.25f, .25f) + 0.03f,
                         stroke(m, {{0, 0}, {0, -.74f}, {.38f, -.74f}})});
        case Icon::Star: return star(p);
        case Icon::NoStars: return starRow(p, 0);
        case Icon::OneStar: return starRow(p, 1);
        case Icon::TwoStars: return starRow(p, 2);
        case Icon::ThreeStars: return starRow(p, 3);

        case Icon::OnePip: return disc(p, {0, 0}, .27f);
        case Icon::TwoPips: return disc(m, {.38f, 0}, .26f);
        case Icon::ThreePips: return join({disc(p, {0, .37f}, .25f), disc(m, {.4f, -.32f}, .25f)});
        case Icon::Bomb:
            return join({disc(p, {-.12f, -.2f}, .6f), stroke(p, {{0, 0}, {.28f, .36f}}, 0.17f),
                         stroke(p, {{.3f, .4f}, {.45f, .6f}}, 0.06f),
                         star((p - Vec2{.62f, .7f}) * 4.0f) / 4.0f});
        case Icon::Heart:
            return join({disc(m, {.36f, .27f}, .43f),
                         polygon(p, {{-.6f, .02f}, {0, .2f}, {.6f, .02f}, {0, -.62f}}, 0.09f)});
        case Icon::BossFace:
            return join({scowl(p), stroke(m, {{0, -.4f}, {.3f, -.4f}, {.55f, -.62f}})});
        case Icon::MegaBossFace:
            return join(
                {scowl(p - Vec2{0, .15f}),
                 stroke(m, {{0, -.68f}, {.22f, -.3f}, {.44f, -.68f}, {.66f, -.3f}, {.88f, -.68f}},
                        0.09f)});

        // With no default label, a compiler that checks switches can warn of an icon without a
        // case.
        case Icon::None:
        case Icon::Count: break;
    }
    return kFar;
}

}  // namespace kalvire
