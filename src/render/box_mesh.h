// The one mesh: a box with rounded edges, which the shader gives any size and bevel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace kalvire {

struct BoxMesh {
    /// Lies at `corner * (halfSize - bevel) + outward * bevel`.
    struct Vertex {
        Vec3 corner;
        Vec3 outward;
    };

    BoxMesh();

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  ///< triangles, anticlockwise from outside
};

}  // namespace kalvire
