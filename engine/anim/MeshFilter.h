#pragma once
// Holds the mesh that the object's MeshRenderer draws.
#include "engine/anim/Mesh.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine
