#pragma once
// Triangles over vertices, with texture coordinates: what a MeshFilter hands its MeshRenderer.
// Triangles index Vertices three at a time. Normals are kept for whoever builds the mesh; a 2D
// view faces them all and draws both sides.
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {

struct Mesh {
    std::vector<Vector3> Vertices{};
    std::vector<int> Triangles{};
    std::vector<Vector3> Normals{};
    std::vector<Vector2> UV{};   // one per vertex, or none
    std::vector<Color> Colors{}; // one per vertex, or none (white)

    // Empty when the mesh can be drawn; else what is wrong with it (an index out of range, a
    // triangle list whose length is not a multiple of three, a UV or colour list of the wrong size).
    std::string Problem() const;
    Bounds GetBounds() const;
};

} // namespace Engine
