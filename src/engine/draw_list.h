// What a frame looks like, as three batches of instances, and the painter that fills them.
#pragma once

#include <vector>

#include "engine/atlas.h"
#include "engine/camera.h"
#include "engine/ui/box.h"

namespace kalvire {

/// A flat shape on the screen. Lengths are in points.
struct Quad {
    enum class Shape : std::int32_t {
        Rounded,   ///< `detail`: corner radius, blur, width of the outline (0 fills)
        Ring,      ///< `detail`: thickness, share of the turn (clockwise from the top)
        Cell,      ///< `detail`: a cell of the atlas
        EdgeGlow,  ///< `detail`: how far the glow reaches in from the edges
    };

    Rect area;
    Rect clip;
    Colour top;
    Colour bottom;
    Vec3 detail;
    Shape shape;
};

/// A lit, bevelled box in the world. Lengths are in world units.
struct Solid {
    Vec3 centre;
    float bevel;
    Vec3 halfSize;
    float glow;     ///< how much it shines by itself, from 0 to 1
    Vec4 rotation;  ///< a quaternion: x, y, z, w
    Colour colour;
    Vec3 markColour;
    float markCell;  ///< the atlas cell shown on its front
};

struct DrawList {
    Screen screen;
    Camera camera;
    /// Strength of the key light; without it the solids get only the fill light.
    float light = 0.0f;
    /// Solids come into view below this height.
    float ceiling = 0.0f;

    std::vector<Quad> backdrop;
    std::vector<Solid> solids;
    std::vector<Quad> overlay;
};

/// Handed to each component of each active object, parents before their children.
class Painter {
public:
    Painter(DrawList& drawList, const Atlas& textures) : list(drawList), atlas(textures) {}

    DrawList& list;
    const Atlas& atlas;
    /// The rectangle of the object being drawn, or of the nearest object above it with a box.
    Placement placement;
    /// The object's place in the world.
    Vec3 origin{0.0f};

    /// Adds a shape, clipped and faded as the placement says.
    void add(Quad::Shape shape, const Rect& area, Vec3 detail, Colour top, Colour bottom);
    void addCell(int cell, const Rect& area, Colour colour);
    /// Fills the square with a sprite.
    void addSprite(Sprite sprite, Vec2 centre, float size, Colour top, Colour bottom);
};

}  // namespace kalvire
