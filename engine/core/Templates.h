#pragma once
// Object templates by name ("SuccessPopupView"): a registry from name to a builder of the object
// tree. Instantiating a missing name, or one whose root lacks the asked component, gives nothing.
#include "engine/core/GameObject.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Templates {
public:
    // The builder makes the root under parent (which may be null) and returns it.
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Unregister(const std::string& name);
    static void Clear(); // tests only

    // A room's own table of templates, each a name with its building function.
    struct Entry {
        std::string_view Name;
        GameObject* (*Build)(GameObject* parent);
    };
    // Registers every entry of a table; with onlyMissing, keeps names registered already.
    static void RegisterAll(std::span<const Entry> entries, bool onlyMissing = false);
    static std::vector<std::string_view> NamesOf(std::span<const Entry> entries);

    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    template <class T> static T* Instantiate(const std::string& name, GameObject* parent = nullptr) {
        GameObject* root = Instantiate(name, parent);
        if (!root) return nullptr;
        if (T* component = root->GetComponent<T>()) return component;
        DestroyImmediate(root);
        return nullptr;
    }
};

} // namespace Engine
