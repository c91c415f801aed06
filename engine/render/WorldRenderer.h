#pragma once
// The world pass: every enabled camera, in depth order, clears (if it clears) and draws the
// renderers between its clip planes, back to front.
//
// Back to front means, comparing two renderers:
//   1. sorting layer (its place in the layer list), then sorting order: lower first;
//   2. then distance: larger z (farther from a camera looking down +z) first;
//   3. then creation: the earlier created first.
// A renderer below an enabled SortingGroup sorts with the group's layer, order, z and creation
// against everything outside the group, and by its own values against the rest of the group; groups
// nest (up to three deep; deeper ones sort with their third-level ancestor).
#include "engine/render/RenderPipeline.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

class WorldRenderer {
public:
    // Every active renderer, back to front, whatever the cameras see.
    static std::vector<Renderer*> SortedRenderers();
    // The renderers the camera draws (within its clip planes), back to front.
    static std::vector<Renderer*> DrawOrder(const Camera& camera);
    // The world pass itself (RenderPipeline runs it).
    static void Render(const RenderContext& context);
    // How many renderer draws the last world pass made, over all cameras.
    static size_t LastDrawCount();
};

} // namespace Engine
