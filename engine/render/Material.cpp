/*
 * Hands out shared materials from one process-wide registry, built on first use. A world reset
 * empties the names and whitens the default, so a material loaded before the reset lives on with
 * its holders, but the next Load of its name makes a different object.
 */
#include "engine/render/Material.h"

#include "engine/core/World.h"

#include <map>

namespace Engine {

namespace {

struct Materials {
    std::shared_ptr<Material> defaultMaterial = Material::Create("Default");
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
    Materials() {
        // The hook holds this, which stays valid because the only Materials is the static in M().
        World::AddResetHook([this] {
            byName.clear();
            defaultMaterial->SetColor(Color::White());
        });
    }
};

Materials& M() {
    static Materials materials;
    return materials;
}

} // namespace

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    return std::shared_ptr<Material>(new Material(std::move(name), color));
}

std::shared_ptr<Material> Material::Default() {
    return M().defaultMaterial;
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    auto& byName = M().byName;
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    auto material = Create(std::string(name));
    byName.emplace(std::string(name), material);
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    return Create(_name + " (Instance)", _color);
}

} // namespace Engine
