// The GLSL of the renderer's two passes. Both put out premultiplied alpha.
#pragma once

namespace kalvire::shaders {

/// Goes before each shader, after the atlas's measures.
constexpr const char* kShared = R"(
uniform vec3 screen;  // half the size in points, and pixels per point
uniform sampler2D atlas;

vec2 toClip(vec2 point) { return point / screen.xy * vec2(1.0, -1.0); }

// How much of a pixel the picture in a cell covers, at `at` from 0 to 1 across the cell.
float cellCover(float cell, vec2 at, float texelsPerPixel) {
    float row = floor((cell + 0.5) / kGrid.x);
    vec2 corner = vec2(floor(cell + 0.5) - row * kGrid.x, row);
    float field = textureLod(atlas, (corner + clamp(at, 0.01, 0.99)) / kGrid, 0.0).r;
    float inside = (field - 0.5) * 2.0 * kSpread;
    return clamp(inside / min(texelsPerPixel, kSpread) + 0.5, 0.0, 1.0);
}
)";

constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 area;
layout(location = 2) in vec4 clip;
layout(location = 3) in vec4 top;
layout(location = 4) in vec4 bottom;
layout(location = 5) in vec3 inDetail;
layout(location = 6) in int inShape;

out vec2 local;  // points from the centre
out vec4 colour;
flat out vec2 halfSize;
flat out vec3 detail;
flat out int shape;

void main() {
    shape = inShape;
    detail = inDetail;
    halfSize = (area.zw - area.xy) * 0.5;

    float margin = shape == 2 ? 0.0 : 1.0 / screen.z + (shape == 0 ? detail.y : 0.0);
    vec2 point = clamp(mix(area.xy - margin, area.zw + margin, corner), clip.xy, clip.zw);
    local = point - area.xy - halfSize;
    colour = mix(top, bottom, (point.y - area.y) / max(area.w - area.y, 0.001));
    gl_Position = vec4(toClip(point), 0.0, 1.0);
}
)";

// Distances here are in points and negative inside the shape; `crisp` turns them into cover over
// one pixel, 0.5 right at the edge. `detail` means something else for each shape: radius, softness
// and outline width in `rounded`, thickness and share of a turn in `ring`, the cell in `picture`,
// the reach in `edgeGlow`. An outline of 2 covers from -2 to 0, so it lies inside the edge. With y
// pointing down, the ring runs clockwise from the top, and past its end the distance to the nearer
// tip gives round caps.
constexpr const char* kQuadFragment = R"(
in vec2 local;
in vec4 colour;
flat in vec2 halfSize;
flat in vec3 detail;
flat in int shape;
out vec4 result;

float crisp(float outside) { return clamp(0.5 - outside * screen.z, 0.0, 1.0); }

float rounded() {
    float radius = min(detail.x, min(halfSize.x, halfSize.y));
    vec2 past = abs(local) - halfSize + radius;
    float outside = length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - radius;
    if (detail.z > 0.0) outside = abs(outside + detail.z * 0.5) - detail.z * 0.5;
    if (detail.y <= 0.0) return crisp(outside);
    return 1.0 - smoothstep(-detail.y, detail.y, outside);
}

float ring() {
    const float turn = 6.2831853;
    float radius = min(halfSize.x, halfSize.y) - detail.x * 0.5;
    float end = detail.y * turn;
    float away = abs(length(local) - radius);
    if (mod(atan(local.x, -local.y), turn) > end) {
        away = min(distance(local, vec2(0.0, -radius)),
                   distance(local, radius * vec2(sin(end), -cos(end))));
    }
    return crisp(away - detail.x * 0.5);
}

float edgeGlow() {
    vec2 near = clamp(1.0 - (halfSize - abs(local)) / detail.x, 0.0, 1.0);
    near *= near * near;
    return near.x + near.y - near.x * near.y;
}

float picture() {
    return cellCover(detail.x, local / halfSize * 0.5 + 0.5, kCell / (2.0 * halfSize.x * screen.z));
}

void main() {
    float cover = shape == 0 ? rounded() : shape == 1 ? ring() : shape == 2 ? picture() : edgeGlow();
    float alpha = clamp(colour.a, 0.0, 1.0) * cover;
    // A little noise keeps dark gradients from showing bands.
    float noise = fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.0671, 0.00584)))) - 0.5;
    result = vec4((colour.rgb + noise / 255.0) * alpha, alpha);
}
)";

// The bevel is added after scaling, so it keeps its width on a box of any size: with a half size
// of 2 and a bevel of 0.1, a corner at 1 goes to 1.9, and an outward 1 brings it to 2. `turned`
// needs a quaternion of unit length, or it would distort the box. `lens.xy` is multiplied by the
// depth because the GPU divides by w, which is that depth. Depth 5 comes out at -1 and depth 100
// at 1; whatever lies outside is cut off.
constexpr const char* kSolidVertex = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 outward;
layout(location = 2) in vec4 centreAndBevel;
layout(location = 3) in vec4 halfSizeAndGlow;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec4 inColour;
layout(location = 6) in vec4 inMark;

uniform vec3 eye;
uniform vec3 lens;  // the vanishing point and the focal length, in points

out vec3 position;
out vec3 normal;
out vec3 face;  // across the front from -1 to 1, and how squarely this is the front
flat out vec4 colour;
flat out vec4 mark;
flat out float glow;

vec3 turned(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }

void main() {
    vec3 halfSize = halfSizeAndGlow.xyz;
    float bevel = centreAndBevel.w;
    vec3 local = corner * (halfSize - bevel) + outward * bevel;
    position = centreAndBevel.xyz + turned(local);
    normal = turned(outward);
    face = vec3(local.xy / min(halfSize.x, halfSize.y), outward.z);
    colour = inColour;
    mark = inMark;
    glow = halfSizeAndGlow.w;

    const float near = 5.0;
    const float far = 100.0;
    vec3 offset = position - eye;
    float depth = -offset.z;
    gl_Position = vec4(toClip(lens.xy * depth + vec2(offset.x, -offset.y) * lens.z),
                       (depth * (far + near) - 2.0 * far * near) / (far - near), depth);
}
)";

// The order of the mixes matters: glow pulls the lit colour towards the plain one, and the mark
// goes on last, so that a glowing cube still shows it. `face` is measured by the shorter side,
// which keeps the mark square on a wide block, and `step` keeps it off the sides. The fade takes
// the last 0.3 below the ceiling: with a ceiling of 10, a point at 9.7 is whole, at 9.85 half gone
// and at 10 discarded, leaving neither colour nor depth.
constexpr const char* kSolidFragment = R"(
uniform vec3 eye;
uniform vec2 stage;  // the key light's strength, and the ceiling

in vec3 position;
in vec3 normal;
in vec3 face;
flat in vec4 colour;
flat in vec4 mark;
flat in float glow;
out vec4 result;

void main() {
    const vec3 toKey = normalize(vec3(-0.35, 0.8, 0.55));
    const vec3 shadowTint = vec3(0.8, 0.8, 1.0);
    vec3 n = normalize(normal);

    vec2 at = face.xy * vec2(0.5, -0.5) * kSpriteShare / 0.8 + 0.5;
    float marked = cellCover(mark.w, at, fwidth(at.y) * kCell) * step(0.6, face.z);

    float fill = 0.42 + 0.17 * n.y + 0.12 * n.z + 0.04 * clamp(face.y, -1.0, 1.0) * n.z;
    float key = stage.x * 0.62 * max(dot(n, toKey), 0.0);
    float shine = pow(max(dot(n, normalize(toKey + normalize(eye - position))), 0.0), 36.0);
    vec3 lit = colour.rgb * (fill * shadowTint + key + 0.08) + shine * (0.1 + 0.3 * stage.x);
    lit = mix(lit, colour.rgb, glow);
    lit = mix(lit, mark.rgb * (0.6 + 0.4 * stage.x), marked);

    float alpha = colour.a * (1.0 - smoothstep(stage.y - 0.3, stage.y, position.y));
    if (alpha <= 0.0) discard;
    result = vec4(lit * alpha, alpha);
}
)";

}  // namespace kalvire::shaders
