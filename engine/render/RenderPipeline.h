#pragma once
// The passes that draw one frame, in rising order. The world (every camera's view) is the built-in
// pass at WorldOrder; the UI toolkit adds its screen-space canvases at CanvasOrder and the debug
// console (ImGui) goes last at DebugOrder, all into the same frame:
//
//   int token = RenderPipeline::AddPass("Canvases", RenderPipeline::CanvasOrder,
//                                       [](const RenderContext& frame) { ... });
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The frame being drawn: the renderer with the frame as its target, and the frame's size in
// screen pixels.
struct RenderContext {
    SDL_Renderer* Renderer = nullptr;
    int Width = 0;
    int Height = 0;
};

class RenderPipeline {
public:
    static constexpr int WorldOrder = 0;
    static constexpr int CanvasOrder = 100;
    static constexpr int DebugOrder = 200;

    using Pass = std::function<void(const RenderContext&)>;
    // Passes of equal order run in the order they were added. Returns a token for RemovePass.
    static int AddPass(std::string name, int order, Pass pass);
    static void RemovePass(int token);
    // Runs every pass; a pass that throws is logged and the frame goes on.
    static void Run(const RenderContext& context);
    // Pass names in running order.
    static std::vector<std::string> PassNames();
};

} // namespace Engine
