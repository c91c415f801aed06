/*
 * Checks a mesh's lists against each other and measures its extent in the mesh's own coordinates.
 */
#include "engine/anim/Mesh.h"

#include "engine/core/Format.h"

namespace Engine {

// Reports the first problem found. With three vertices, index 3 or -1 is refused; a mesh with no
// triangles passes, and Normals are not checked.
std::string Mesh::Problem() const {
    if (Triangles.size() % 3 != 0)
        return Format("{0} triangle indices are not whole triangles.", Triangles.size());
    for (size_t i = 0; i < Triangles.size(); ++i)
        if (Triangles[i] < 0 || static_cast<size_t>(Triangles[i]) >= Vertices.size())
            return Format("triangle index {0} is {1}, but there are {2} vertices.", i, Triangles[i],
                          Vertices.size());
    if (!UV.empty() && UV.size() != Vertices.size())
        return Format("{0} texture coordinates for {1} vertices.", UV.size(), Vertices.size());
    if (!Colors.empty() && Colors.size() != Vertices.size())
        return Format("{0} colours for {1} vertices.", Colors.size(), Vertices.size());
    return {};
}

Bounds Mesh::GetBounds() const {
    if (Vertices.empty()) return {};
    // Starts at a real vertex so that the origin is not drawn into the box.
    Bounds bounds(Vertices.front(), Vector3::Zero());
    for (const Vector3& v : Vertices)
        bounds.Encapsulate(v);
    return bounds;
}

} // namespace Engine
