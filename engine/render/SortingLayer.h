#pragma once
// The project's sorting layers, drawn in list order: everything on a later layer is drawn over
// everything on an earlier one, whatever their orders within the layer. "Default" (id 0) is
// always first; the game adds its own layers at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
public:
    static constexpr int DefaultID = 0;
    static constexpr std::string_view DefaultName = "Default";

    // Appends a layer above all others and returns its id (the existing id for a known name).
    static int Add(std::string_view name);
    // The id of a layer name, or -1 for a name that is no layer.
    static int NameToID(std::string_view name);
    // The layer's name, or "" for an unknown id.
    static std::string IDToName(int id);
    // The layer's position in the drawing order (Default is 0); unknown ids sort as Default.
    static int GetLayerValueFromID(int id);
    static std::vector<std::string> Names();
};

} // namespace Engine
