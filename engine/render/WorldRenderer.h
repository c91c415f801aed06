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
//
// On the software renderer the first camera's clear and the longest run of its first draws that
// stayed the same from one frame to the next (the backdrop, the board's checkerboard, tiles at
// rest) are kept in a texture of the frame's size and copied over the frame, which gives exactly
// the pixels drawing them again would. Any change among them (sprite, colour, transform, sorting,
// a renderer enabled or disabled, the camera) shows in the draws compared and redraws them.
// Renderers that cannot tell what their draw depends on (GetRenderKey) end the run. When only the
// world changed since the last frame and only in a few draws after the kept run (a dragged block),
// just the pixels those draws covered before and cover now are drawn again, the canvases on top
// of them included (RenderPipeline::SetPartial); the rest of the frame already holds them.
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
    // Whether the pass would draw just what it drew last time (RenderPipeline asks).
    static bool Unchanged(const RenderContext& context);
    // Whether the pass clears the whole frame itself (its first camera clears to a colour).
    static bool ClearsFrame();
    // The kept layer and the scaled copies (on by default); off, everything is drawn afresh, as
    // tests compare.
    static void SetCachesEnabled(bool enabled);
    static bool CachesEnabled();
    // How many of the last pass's draws came from the kept layer.
    static size_t CachedDrawCount();
    // How many renderer draws the last world pass made, over all cameras.
    static size_t LastDrawCount();
};

} // namespace Engine
