/*
 * Draws the mesh held by the MeshFilter on the same object, looking it up on each call so that a
 * swapped mesh shows at the next draw. Vertices go through the object's transform into a
 * GeometryBatch, tinted by the renderer's colour, the material's and their own.
 */
#include "engine/anim/MeshRenderer.h"

#include "engine/anim/GeometryBatch.h"
#include "engine/anim/MeshFilter.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Null falls back to the default material, since GetMaterial and Draw dereference the pointer
    // unchecked.
    _material = material ? std::move(material) : Material::Default();
    _ownMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    // The first call swaps the shared material for a private clone, so changes stay with this
    // renderer; later calls return that clone until SetSharedMaterial replaces it.
    if (!_ownMaterial) {
        _material = _material->Clone();
        _ownMaterial = true;
    }
    return *_material;
}

void MeshRenderer::Draw(const RenderView& view, const Affine2D& toWorld) {
    const auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetMesh().get() : nullptr;
    if (!mesh || mesh->Triangles.empty()) return;
    // Must come before the loops below, which index Colors and UV by vertex without checks.
    if (std::string problem = mesh->Problem(); !problem.empty()) {
        // Draw runs repeatedly, so a bad mesh is reported once until a different bad one turns up.
        if (_reportedMesh != mesh) {
            _reportedMesh = mesh;
            Log::Warning(Format("The mesh of \"{0}\" cannot be drawn: {1}", GetGameObject().Name(), problem));
        }
        return;
    }
    const Color tint = _color * _material->GetColor();
    GeometryBatch batch(view);
    for (size_t i = 0; i < mesh->Vertices.size(); ++i) {
        const Color color = mesh->Colors.empty() ? tint : tint * mesh->Colors[i];
        const Vector2 uv = mesh->UV.empty() ? Vector2{} : mesh->UV[i];
        // Every vertex is added in mesh order, so the mesh's triangle indices fit the batch
        // unchanged.
        batch.AddVertex(toWorld.Apply(mesh->Vertices[i]).XY(), color, uv);
    }
    for (size_t i = 0; i + 2 < mesh->Triangles.size(); i += 3)
        batch.AddTriangle(mesh->Triangles[i], mesh->Triangles[i + 1], mesh->Triangles[i + 2]);
    if (_sprite && _sprite->GetTexture()) batch.SetRegion(_sprite->Rect());
    batch.Draw(_sprite ? _sprite->GetTexture().get() : nullptr);
}

Bounds MeshRenderer::GetBounds() const {
    const Affine2D m = GetTransform().LocalToWorld();
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetMesh() || filter->GetMesh()->Vertices.empty())
        return Bounds(m.Apply(Vector3::Zero()), Vector3::Zero());
    const auto& vertices = filter->GetMesh()->Vertices;
    Bounds bounds(m.Apply(vertices.front()), Vector3::Zero());
    // Transforms each vertex rather than a local box, which keeps the result tight when the object
    // is rotated.
    for (const Vector3& v : vertices)
        bounds.Encapsulate(m.Apply(v));
    return bounds;
}

} // namespace Engine
