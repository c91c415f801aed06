#pragma once
// Scenes in build order, each built by code. Loading one (at the end of the current frame)
// destroys every object not kept across scene loads, then runs the scene's builder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    std::vector<GameObject*> RootObjects() const;

    // Engine internals: the world and the object tree maintain these.
    std::string _name;
    int _buildIndex = -1;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Appends a scene to the build order; returns its build index.
    static int AddScene(std::string name, Builder builder);
    static int SceneCount();
    static Scene* ActiveScene();
    // Requests a load at the end of the frame; false for an unknown index or name.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    static bool LoadSceneImmediate(int buildIndex);
    static void ClearBuildList(); // tests only
};

} // namespace Engine
