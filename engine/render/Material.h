#pragma once
// How renderers tint what they draw. Renderers share a material unless given their own, so
// changing a shared material's colour recolours every renderer that uses it (the tile material
// takes the level's tile colour this way). The drawn colour is the renderer's colour times the
// material's.
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Material {
public:
    static std::shared_ptr<Material> Create(std::string name = "Material", Color color = Color::White());
    // The material of every renderer that was given none.
    static std::shared_ptr<Material> Default();
    // The shared material of that name, made white on first use and the same object afterwards.
    static std::shared_ptr<Material> Load(std::string_view name);

    // A copy of its own, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Material(std::string name, Color color) : _name(std::move(name)), _color(color) {}
    std::string _name;
    Color _color;
};

} // namespace Engine
