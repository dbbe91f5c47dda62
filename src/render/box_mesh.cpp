/*
 * Builds the box from six faces of 4 by 4 vertices, 96 vertices and 324 indices in all. Each
 * vertex holds a corner and an outward direction instead of a position, so one mesh serves all
 * sizes.
 */
#include "render/box_mesh.h"

#include <array>

#include <glm/geometric.hpp>

namespace kalvire {

namespace {

/// The grid lines across a face: which corner each belongs to, and how far it leans over the edge.
struct Line {
    float corner;
    float lean;
};
// Neighbouring lines with the same corner enclose a bevel strip; the middle pair encloses the flat
// part. A lean of 1 points 45 degrees outward, where the next face takes over.
constexpr std::array<Line, 4> kLines{{{-1, -1}, {-1, 0}, {1, 0}, {1, 1}}};

void addFace(BoxMesh& mesh, Vec3 front, Vec3 across) {
    constexpr std::size_t kSide = kLines.size();
    // Derived from `front`, so an opposite face flips it too and its triangles stay anticlockwise
    // from outside.
    const Vec3 up = glm::cross(front, across);
    for (std::size_t row = 0; row < kSide; ++row) {
        for (std::size_t column = 0; column < kSide; ++column) {
            const Line x = kLines[column];
            const Line y = kLines[row];
            const std::size_t here = mesh.vertices.size();
            mesh.vertices.push_back({front + across * x.corner + up * y.corner,
                                     glm::normalize(front + across * x.lean + up * y.lean)});
            if (row == 0 || column == 0) continue;
            const std::size_t below = here - kSide;
            for (const std::size_t index : {below - 1, below, here, below - 1, here, here - 1}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
}

}  // namespace

BoxMesh::BoxMesh() {
    const glm::mat3 axes{1.0f};
    for (int axis = 0; axis < 3; ++axis) {
        addFace(*this, axes[axis], axes[(axis + 1) % 3]);
        addFace(*this, -axes[axis], axes[(axis + 1) % 3]);
    }
}

}  // namespace kalvire
